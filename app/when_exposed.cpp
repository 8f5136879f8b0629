#include "app/when_exposed.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace vormel {

namespace {

// Watches the native window for its first expose, then queues the action and goes.
class TFirstExposeWatch final : public QObject {
  public:
    TFirstExposeWatch(QWidget* widget, std::function<void()> action)
        : QObject(widget), Widget_(widget), Action_(std::move(action)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = qobject_cast<QWindow*>(watched);
        if (event->type() == QEvent::Expose && window && window->isExposed() && !Queued_) {
            Queued_ = true;
            // After the expose has been handled: the widgets paint on it.
            QTimer::singleShot(0, Widget_, [action = Action_] { action(); });
            window->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

  private:
    QPointer<QWidget> Widget_;
    std::function<void()> Action_;
    bool Queued_ = false;
};

} // namespace

void RunWhenFirstExposed(QWidget* widget, std::function<void()> action) {
    QWindow* window = widget->windowHandle();
    if (!window)
        return;
    if (window->isExposed()) {
        QTimer::singleShot(0, widget, std::move(action));
        return;
    }
    window->installEventFilter(new TFirstExposeWatch(widget, std::move(action)));
}

} // namespace vormel
