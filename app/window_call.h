#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>

class QObject;

namespace vormel {

// Lets the worker thread have a task run on the window's thread and wait until it is done:
// the worker keeps the port open while the window shows its message. Unlike a blocking
// queued connection it cannot deadlock a window that is being destroyed: Release() frees a
// waiting worker, and no task runs after it.
class TWindowCall {
  public:
    explicit TWindowCall(QObject* window) : Window_(window) {}

    // Worker side. Returns once `task` has run on the window's thread, or at Release().
    void Run(std::function<void()> task);

    // Window side, before the worker is stopped.
    void Release();

  private:
    QObject* Window_;
    std::mutex Mutex_;
    std::condition_variable Changed_;
    bool Released_ = false;
    unsigned Completed_ = 0;
    unsigned Started_ = 0;
};

} // namespace vormel
