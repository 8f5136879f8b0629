#pragma once
// "What the tracker sends": a window beside the main one that shows the frames the tracker
// sends with the fields as they stand, their airtime, the symbol by name, SmartBeaconing as a
// table and a chart (of the interval or of the distance between beacons), the channel time of
// a group of trackers the user sets, and check's warnings. It follows the fields as the user types;
// values that do not convert say so in place of the frames.

#include "config/config_fields.h"

#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QSpinBox;

namespace vormel {

class TSmartBeaconingChart;

class TPreviewWindow : public QWidget {
    Q_OBJECT

  public:
    using TGather = std::function<TConfigFields()>;

    // `gather` gives the fields as they stand. Every line edit, combo box and check box of
    // `form` is followed; the window is a window of its own, owned by `form`.
    TPreviewWindow(QWidget* form, TGather gather);

    // Takes the fields again and shows what they give.
    void Refresh();

  private:
    void Follow(QWidget* form);
    void ShowPicture(const TConfigFields& fields);

    TGather Gather_;
    QLabel* SymbolPicture_; // empty without xastir-data
    QLabel* Symbol_;
    QPlainTextEdit* Frames_;
    QSpinBox* Trackers_;
    QComboBox* ChartView_;
    TSmartBeaconingChart* Chart_;
};

} // namespace vormel
