#pragma once
// A small chart of the beacon interval SmartBeaconing gives over the speed: speed in km/h
// across, interval in minutes up, the user's four values marked (low and high speed as
// upright lines, slow and fast rate as level lines), each with its value.

#include "config/smart_beaconing.h"

#include <QString>
#include <QWidget>

#include <optional>

namespace vormel {

class TSmartBeaconingChart : public QWidget {
    Q_OBJECT

  public:
    explicit TSmartBeaconingChart(QWidget* parent = nullptr);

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
    QString Why_;
};

} // namespace vormel
