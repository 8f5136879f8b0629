#pragma once

#include <QProxyStyle>

namespace vormel {

// Hints appear after the pointer has rested 500 ms over a control; how long one stays is
// the control's own toolTipDuration (2500 ms in the window's design).
class THintTimingStyle final : public QProxyStyle {
  public:
    static constexpr int HintPauseMs = 500;

    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};

} // namespace vormel
