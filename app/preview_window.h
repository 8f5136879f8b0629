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

    ~TPreviewWindow() override;

    // Takes the fields again and shows what they give.
    void Refresh();

    // Shows the window, the first time where the user left it in an earlier run, else beside
    // `main` on its screen, covering none of it where there is room (PlaceBeside); later
    // where it was.
    void ShowBeside(const QWidget* main);

  protected:
    // Where the user moved or sized the window is remembered (transfer_settings.h).
    void hideEvent(QHideEvent* event) override;

  private:
    void Place(const QWidget* main);
    void RememberPlace();

    void Follow(QWidget* form);
    void ShowPicture(const TConfigFields& fields);

    TGather Gather_;
    QLabel* SymbolPicture_; // empty without xastir-data
    QLabel* Symbol_;
    QPlainTextEdit* Frames_;
    QSpinBox* Trackers_;
    QComboBox* ChartView_;
    TSmartBeaconingChart* Chart_;
    bool Placed_ = false;
    QRect PlacedFrame_; // where the window was put: pos() and size()
};

} // namespace vormel
