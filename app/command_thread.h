#pragma once

#include "app/command_outcome.h"
#include "link/serial_port.h"
#include "link/tracker_link.h"

#include <QThread>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace vormel {

// The worker thread of the window. It owns the serial port VaComm1 and the tracker link,
// both created and destroyed on this thread, so LastAddress lives as long as the window.
// Commands run one after another in the blocking style of QSerialPort; every error of a
// command is caught here and reported as a failed outcome, so none reaches an event loop.
class TCommandThread final : public QThread {
  public:
    using TExchange = std::function<TCommandOutcome(TTrackerLink&)>;
    using TDone = std::function<void(const TCommandOutcome&)>;
    // Makes the port on the worker thread; empty for the real serial port.
    using TPortFactory = std::function<std::unique_ptr<ISerialPort>()>;

    // `done` runs on the thread of `window`.
    explicit TCommandThread(QObject* window, TPortFactory makePort = {});
    // Lets the running command finish, then ends the thread.
    ~TCommandThread() override;

    // Queues one command.
    void Post(TExchange exchange, TDone done);

  protected:
    void run() override;

  private:
    struct TJob {
        TExchange Exchange;
        TDone Done;
    };

    QObject* Window_;
    TPortFactory MakePort_;
    std::mutex Mutex_;
    std::condition_variable Wake_;
    std::deque<TJob> Jobs_;
    bool Stopping_ = false;
};

} // namespace vormel
