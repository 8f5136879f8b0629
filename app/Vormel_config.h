#pragma once
// The tool's one window: the fields of the tracker's configuration, the port box, the
// "Read" and "Write" buttons and the progress bar. The design (places, sizes, texts, focus
// order) is Vormel_config.ui; this class holds the behaviour.

#include "app/message_boxes.h"
#include "app/window_call.h"
#include "config/config_fields.h"
#include "link/vacomm_messages.h" // NoTrackerMessage, shown when no tracker answers

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>

namespace Ui {
class TForm1;
}

namespace vormel {

class TCommandThread;
struct TCommandOutcome;
struct TSessionHooks;
class TTrackerLink;

class TForm1 : public QWidget {
    Q_OBJECT

  public:
    // `boxes` shows the two standard boxes and must outlive the window.
    explicit TForm1(IMessageBoxes& boxes, QWidget* parent = nullptr);
    ~TForm1() override;

    // Puts every member into its control; a text ends at its first code 0.
    void ShowFields(const TConfigFields& fields);
    // The text of each field control as it stands and the state of the two check boxes.
    TConfigFields GatherFields() const;

    // The text of the port box, e.g. a port given on the command line.
    void SetPortName(const QString& name);

    // True while a command runs: the fields, the port box and the buttons take no input.
    bool IsBusy() const { return Busy_; }

  signals:
    // Emitted at the end of every command, after its box (if any) has been closed.
    void CommandEnded();

  protected:
    // A close request during a command is held until the command has ended.
    void closeEvent(QCloseEvent* event) override;

  private slots:
    void Button2Click(); // Read
    void Button1Click(); // Write

  private:
    using TExchange = std::function<TCommandOutcome(TTrackerLink&, const TSessionHooks&)>;

    void AddSystemPorts();
    void StartExchange(TExchange exchange);
    void EndCommand(const TCommandOutcome& outcome);
    void SetBusy(bool busy);
    void ShowError(const QString& message);
    std::string PortName() const;
    QList<QWidget*> InputControls() const;

    IMessageBoxes& Boxes_;
    std::unique_ptr<Ui::TForm1> Ui_;
    bool Busy_ = false;
    bool ClosePending_ = false;
    QPointer<QWidget> FocusBeforeCommand_;
    TWindowCall NoTrackerCall_;
    std::unique_ptr<TCommandThread> Worker_;
};

} // namespace vormel
