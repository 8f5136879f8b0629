#include "app/command_thread.h"

#include "app/error_brief.h"
#include "app/message_boxes.h"
#include "link/cut_off_request.h"
#include "link/link_clock.h"
#include "link/stop_request.h"
#include "link/vacomm.h"
#include "store/request_notes_file.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <exception>

namespace vormel {

namespace {

// The exchanges close the port on every path; this only makes sure of it after an error.
void ReleasePort(TTrackerLink& link) noexcept {
    try {
        link.Close();
    } catch (...) {
    }
}

} // namespace

TCommandThread::TCommandThread(QObject* window, TPortFactory makePort)
    : Window_(window), MakePort_(std::move(makePort)) {}

TCommandThread::~TCommandThread() {
    {
        const std::lock_guard guard(Mutex_);
        Stopping_ = true;
        Jobs_.clear();
    }
    Wake_.notify_all();
    wait();
}

void TCommandThread::Post(TExchange exchange, TDone done) {
    {
        const std::lock_guard guard(Mutex_);
        Jobs_.push_back({std::move(exchange), std::move(done)});
    }
    Wake_.notify_all();
}

void TCommandThread::run() {
    const std::unique_ptr<ISerialPort> VaComm1 =
        MakePort_ ? MakePort_() : std::make_unique<TVaComm>();
    TSystemClock clock;
    TTrackerLink link(*VaComm1, clock);
    TRequestNotesFile notes; // a store request a killed write cut off is completed first
    link.SetRequestNotes(&notes);
    // A stop request (SIGTERM from the desktop session) ends a transfer after its current
    // request, with the end byte.
    link.SetStopCheck(StopRequested);
    for (;;) {
        TJob job;
        {
            std::unique_lock lock(Mutex_);
            Wake_.wait(lock, [this] { return Stopping_ || !Jobs_.empty(); });
            if (Stopping_)
                return;
            job = std::move(Jobs_.front());
            Jobs_.pop_front();
        }
        TCommandOutcome outcome;
        try {
            outcome = job.Exchange(link);
        } catch (const ETrackerMidRequest& error) {
            ReleasePort(link);
            outcome = FailedOutcome(ErrorText(error), ErrorDetail(error));
            outcome.TrackerMidRequest = true;
        } catch (const std::exception& error) {
            ReleasePort(link);
            outcome = FailedOutcome(ErrorText(error), ErrorDetail(error), ErrorBrief(error));
        } catch (...) {
            ReleasePort(link);
            outcome =
                FailedOutcome(QCoreApplication::translate("TrackerCommands", "Unexpected error"));
        }
        QMetaObject::invokeMethod(
            Window_, [done = std::move(job.Done), outcome] { done(outcome); },
            Qt::QueuedConnection);
    }
}

} // namespace vormel
