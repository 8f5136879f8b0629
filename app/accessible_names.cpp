#include "app/accessible_names.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <QWidget>

namespace vormel {

namespace {

// A list named as every other control is (its accessible name), with its text as the value.
class TNamedListAccessible final : public QAccessibleWidget {
  public:
    explicit TNamedListAccessible(QComboBox* list)
        : QAccessibleWidget(list, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override {
        const auto* list = static_cast<const QComboBox*>(widget());
        if (kind == QAccessible::Value)
            return list->currentText();
        return QAccessibleWidget::text(kind);
    }
};

// The main window, busy while a command runs (its "busy" property).
class TWindowAccessible final : public QAccessibleWidget {
  public:
    explicit TWindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.busy = widget()->property("busy").toBool();
        return state;
    }
};

QAccessibleInterface* NamedInterface(const QString& className, QObject* object) {
    if (className == QLatin1String("vormel::TForm1") && object->isWidgetType())
        return new TWindowAccessible(static_cast<QWidget*>(object));
    if (className == QLatin1String("QComboBox")) {
        // The lists of the main window only: Qt's own dialogs keep Qt's interface.
        auto* list = qobject_cast<QComboBox*>(object);
        if (list && list->window()->inherits("vormel::TForm1"))
            return new TNamedListAccessible(list);
    }
    // The popup's text is its name (NameWhatsThisPopup): it reads as a text, not a filler.
    if (className == QLatin1String("QWhatsThat") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StaticText);
    return nullptr;
}

} // namespace

void InstallAccessibleNames() {
    static const bool installed = [] {
        QAccessible::installFactory(&NamedInterface);
        return true;
    }();
    (void)installed;
}

void NameWhatsThisPopup(const QString& text) {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->inherits("QWhatsThat") && window->isVisible()) {
            window->setAccessibleName(text);
            window->setAccessibleDescription({});
        }
}

} // namespace vormel
