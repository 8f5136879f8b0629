#pragma once

#include "app/command_outcome.h"
#include "link/tracker_link.h"

#include <QThread>

#include <condition_variable>
#include <deque>
#include <functional>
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

    // `done` runs on the thread of `window`.
    explicit TCommandThread(QObject* window);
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
    std::mutex Mutex_;
    std::condition_variable Wake_;
    std::deque<TJob> Jobs_;
    bool Stopping_ = false;
};

} // namespace vormel
