/*
 * Answers one style hint itself and passes the others on, so the underlying style keeps its
 * behaviour.
 */
#include "app/hint_timing_style.h"

namespace vormel {

int THintTimingStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                                QStyleHintReturn* returnData) const {
    if (hint == SH_ToolTip_WakeUpDelay)
        return HintPauseMs;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

} // namespace vormel
