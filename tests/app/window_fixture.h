#pragma once
// What a window test stands on: the window with recording message boxes, folders of the
// test's own, the tracker emulator on the port box, and the window driven as a user drives it
// (keys to the focused box, clicks on the buttons) and read as a user reads it (the status
// line). A QtTest class derives from it after QObject; its init() makes the window and, where
// the test writes files, enters the folders, and its cleanup() closes the window before it
// leaves them.

#include "app/Vormel_config.h"
#include "tests/app/own_folders.h"
#include "tests/app/recording_boxes.h"
#include "tests/app/status_text.h"
#include "tests/app/window_bytes.h"
#include "tests/app/window_control.h"
#include "tests/support/emulator_process.h"
#include "tests/support/temp_dir.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vormel::test {

class TWindowFixture {
  protected:
    TRecordingBoxes Boxes;
    std::unique_ptr<TTempDir> Dir; // the test's own folder, while it is in it
    std::unique_ptr<TForm1> Form;
    // How long a clicked command may take before the test gives up on it; generous, for a
    // loaded machine: the wait ends as soon as the command does.
    int CommandLimitMs = 60000;

    // A fresh folder as the working folder and the XDG folders below it (see UseOwnFolders);
    // false when the working folder could not be changed.
    bool EnterOwnFolders(const char* state = "state") {
        StartDir_ = QDir::currentPath();
        Dir = std::make_unique<TTempDir>();
        return UseOwnFolders(Dir->Path(), state);
    }
    // Back to the working folder of before; the test's folder goes with all in it.
    void LeaveOwnFolders() {
        QDir::setCurrent(StartDir_);
        Dir.reset();
    }

    // The window, asking `boxes` (the recording ones unless told), not yet shown.
    void MakeWindow(TWindowServices services = {}) { MakeWindow(Boxes, std::move(services)); }
    void MakeWindow(IMessageBoxes& boxes, TWindowServices services = {}) {
        Form = std::make_unique<TForm1>(boxes, nullptr, std::move(services));
    }
    // Shows the window; false when it did not become the active one.
    bool ShowWindow() {
        Form->show();
        return QTest::qWaitForWindowActive(Form.get());
    }

    template <class T> T* Control(const QString& name) { return WindowControl<T>(*Form, name); }

    QString StatusText() { return vormel::test::StatusText(*Control<QStatusBar>("StatusBar1")); }

    // Clicks into the box, selects its text and types `text` over it; Delete drops what
    // completion offered after the last letter.
    void TypeInto(QLineEdit* edit, const QString& text) {
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Delete);
        QCOMPARE(edit->text(), text);
    }
    void TypePortName(const std::string& name) {
        TypeInto(Control<QComboBox>("ComboBox1")->lineEdit(), QString::fromStdString(name));
    }

    // The tracker emulator started with `arguments`, its device typed into the port box.
    std::unique_ptr<TEmulatorProcess> StartEmulator(std::vector<std::string> arguments) {
        auto emulator = std::make_unique<TEmulatorProcess>(std::move(arguments));
        TypePortName(emulator->DevicePath());
        return emulator;
    }
    // The same with `memory` as the tracker's memory, written to memory.bin in the test's
    // folder.
    std::unique_ptr<TEmulatorProcess> StartEmulator(const TConfigImage& memory,
                                                    std::vector<std::string> arguments) {
        const std::filesystem::path file = *Dir / "memory.bin";
        WriteBytes(file, ImageBytes(memory));
        arguments.insert(arguments.begin(), {"--memory", file.string()});
        return StartEmulator(std::move(arguments));
    }

    // Right-clicks `widget` at `at` and returns the menu that opens, or null.
    static QMenu* RightClick(QWidget* widget, QPoint at) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
        QApplication::sendEvent(widget, &event);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }
    // Right-clicks the window's background (left of the call-sign box, where no control is)
    // and returns the menu that opens, or null.
    QMenu* OpenBackgroundMenu() {
        const QPoint background(4, 4);
        QContextMenuEvent event(QContextMenuEvent::Mouse, background,
                                Form->mapToGlobal(background));
        QApplication::sendEvent(Form->childAt(background) ? Form->childAt(background) : Form.get(),
                                &event);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }

    // The menu's item whose text, without its & marks, begins with `text`; null when none does.
    static QAction* ActionNamed(QMenu* menu, const QString& text) {
        for (QAction* action : menu->actions())
            if (action->text().remove('&').startsWith(text))
                return action;
        return nullptr;
    }

    // Clicks the button and waits for the command to end; false when it has not within
    // CommandLimitMs.
    bool Click(const char* button) {
        QSignalSpy ended(Form.get(), &TForm1::CommandEnded);
        QTest::mouseClick(Control<QPushButton>(button), Qt::LeftButton);
        return !ended.isEmpty() || ended.wait(CommandLimitMs);
    }

  private:
    QString StartDir_;
};

} // namespace vormel::test
