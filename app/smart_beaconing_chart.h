#pragma once
// A small chart of SmartBeaconing over the speed in km/h, in one of two views: the beacon
// interval in minutes, with the user's four values marked (low and high speed as upright
// lines, slow and fast rate as level lines), or the distance between two beacons in km, which
// is level between the two speeds (the rule's point: a beacon about every same distance) and
// so shows the curve the interval view squeezes against 0 when the slow rate is long.

#include "config/smart_beaconing.h"

#include <QString>
#include <QWidget>

#include <optional>

namespace vormel {

class TSmartBeaconingChart : public QWidget {
    Q_OBJECT

  public:
    enum class EView { Interval, Distance };

    explicit TSmartBeaconingChart(QWidget* parent = nullptr);

    void SetView(EView view);
    EView View() const { return View_; }

    // The rule to draw, or nothing with the reason shown in its place.
    void SetRule(const TSmartBeaconing& rule);
    void ClearRule(const QString& why);
    const std::optional<TSmartBeaconing>& Rule() const { return Rule_; }

    QSize sizeHint() const override { return {420, 220}; }
    QSize minimumSizeHint() const override { return {260, 160}; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::optional<TSmartBeaconing> Rule_;
    EView View_ = EView::Interval;
    QString Why_;
};

} // namespace vormel
