#pragma once
// The status line as a user reads it, for the window tests.

#include "app/status_line.h"

#include <QFontMetrics>
#include <QStatusBar>
#include <QString>

namespace vormel::test {

// The whole status line: the first line of its tooltip, which the bar's accessible description
// begins with too. The bar itself shows a brief form of it; one that does not fit the bar, or a
// description that differs from the tooltip, is returned as what it is, so that the comparison
// fails.
inline QString StatusText(const QStatusBar& bar) {
    const QString shown = bar.currentMessage();
    const QString full = bar.toolTip().section('\n', 0, 0);
    if (bar.fontMetrics().horizontalAdvance(shown) > StatusRoom(bar))
        return "(too wide for the bar: " + shown + ")";
    if (bar.accessibleDescription() != bar.toolTip())
        return "(described as " + bar.accessibleDescription() + ", the tooltip " + bar.toolTip() +
               ")";
    if (shown.isEmpty() != full.isEmpty())
        return "(on screen: " + shown + ", in the tooltip: " + full + ")";
    return full;
}

// What the bar shows.
inline QString ShownStatus(const QStatusBar& bar) {
    return bar.currentMessage();
}

} // namespace vormel::test
