/*
 * Hands a worker's task to the window's thread as a queued call, then blocks the worker until the
 * completed count reaches its ticket or Release() ends the wait.
 */
#include "app/window_call.h"

#include <QMetaObject>
#include <QObject>

namespace vormel {

void TWindowCall::Run(std::function<void()> task) {
    std::unique_lock lock(Mutex_);
    if (Released_)
        return;
    const unsigned ticket = ++Started_;
    lock.unlock();
    QMetaObject::invokeMethod(
        Window_,
        [this, task = std::move(task)] {
            {
                const std::lock_guard guard(Mutex_);
                if (Released_)
                    return;
            }
            // Runs with Mutex_ unlocked, so a task that itself calls Release() does not deadlock.
            task();
            const std::lock_guard guard(Mutex_);
            ++Completed_;
            Changed_.notify_all();
        },
        Qt::QueuedConnection);
    lock.lock();
    Changed_.wait(lock, [&] { return Released_ || Completed_ >= ticket; });
}

void TWindowCall::Release() {
    const std::lock_guard guard(Mutex_);
    Released_ = true;
    Changed_.notify_all();
}

} // namespace vormel
