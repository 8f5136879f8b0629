#pragma once
// The status line as a user reads it, for the window tests.

#include <QChar>
#include <QFontMetrics>
#include <QStatusBar>
#include <QString>

namespace vormel::test {

// The status line in full: the line on screen, or where it is too long for the bar, the first
// line of its tooltip with the line on screen an elision of it. A line cut without an elision
// mark, or one that does not fit, is returned as what it is, so that the comparison fails.
inline QString StatusText(const QStatusBar& bar) {
    const QString shown = bar.currentMessage();
    const QString full = bar.toolTip().section('\n', 0, 0);
    if (shown != full && (!shown.contains(QChar(0x2026)) ||
                          bar.fontMetrics().horizontalAdvance(shown) > bar.contentsRect().width()))
        return "(on screen: " + shown + ", in the tooltip: " + full + ")";
    return full;
}

} // namespace vormel::test
