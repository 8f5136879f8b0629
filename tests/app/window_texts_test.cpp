// The texts the window derives: its application title, the texts of its two boxes and
// the messages of the errors that end a command.

#include "app/application_title.h"
#include "app/box_request.h"
#include "app/error_text.h"
#include "config/convert_error.h"
#include "link/vacomm_error.h"
#include "store/dump_file.h"

#include <QTest>

#include <cerrno>

using namespace vormel;

class TWindowTextsTest : public QObject {
    Q_OBJECT

  private slots:
    void TitleFromProgramFile_data() {
        QTest::addColumn<QString>("programFile");
        QTest::addColumn<QString>("title");
        // clang-format off
        QTest::newRow("Linux program") << "/usr/bin/vormel-config" << "vormel-config";
        QTest::newRow("upper case with extension") << "/opt/TRACKCFG.EXE" << "Trackcfg";
        QTest::newRow("cut at the first dot") << "/opt/tool/Vormel.Config.bin" << "Vormel";
        QTest::newRow("dots in the folder only") << "/opt/v1.2/MyTool" << "Mytool";
        QTest::newRow("first keeps lower case") << "/x/aBC" << "abc";
        QTest::newRow("letters beyond ASCII") << "/x/ÄÖÜ" << "Äöü";
        QTest::newRow("no folder") << "PROG" << "Prog";
        QTest::newRow("name begins with a dot") << "/x/.hidden" << "";
        QTest::newRow("empty") << "" << "";
        // clang-format on
    }
    void TitleFromProgramFile() {
        QFETCH(QString, programFile);
        QFETCH(QString, title);
        QCOMPARE(ApplicationTitle(programFile), title);
    }

    void ErrorBoxFullStop_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        // clang-format off
        QTest::newRow("letter") << "File access denied" << "File access denied.";
        QTest::newRow("digit") << "I/O error 5" << "I/O error 5.";
        QTest::newRow("question mark") << "device not connected ?!?" << "device not connected ?!?.";
        QTest::newRow("colon") << "failed:" << "failed:.";
        QTest::newRow("slash, code 47") << "a/" << "a/.";
        QTest::newRow("beyond ASCII") << "café" << "café.";
        QTest::newRow("full stop") << "Done." << "Done.";
        QTest::newRow("exclamation mark") << "Stop!" << "Stop!";
        QTest::newRow("parenthesis") << "(5)" << "(5)";
        QTest::newRow("blank") << "end " << "end ";
        QTest::newRow("dash, code 45") << "a-" << "a-";
        QTest::newRow("empty") << "" << "";
        // clang-format on
    }
    void ErrorBoxFullStop() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        const TBoxRequest box = ErrorBoxRequest("Trackcfg", message);
        QCOMPARE(box.Kind, EBoxKind::Error);
        QCOMPARE(box.Title, QString("Trackcfg"));
        QCOMPARE(box.Text, shown);
    }

    void MessageBoxKeepsTextUnchanged() {
        const TBoxRequest box = MessageBoxRequest("Trackcfg", "device not connected ?!?");
        QCOMPARE(box.Kind, EBoxKind::Message);
        QCOMPARE(box.Title, QString("Trackcfg"));
        QCOMPARE(box.Text, QString("device not connected ?!?"));
    }

    void ErrorTextReadsEachKindOfMessage() {
        // A conversion error quotes 8-bit field text: 0xE9 is "é", 0x80 the euro sign.
        QCOMPARE(ErrorText(EConvertError("\xE9\x80")),
                 QString("'é€' is not a valid integer value"));
        // Port names and system texts are UTF-8.
        QCOMPARE(ErrorText(EVaCommError("Can't open device /dev/ttyÄ")),
                 QString("Can't open device /dev/ttyÄ"));
        QCOMPARE(ErrorText(EFileError("File access denied", EACCES)),
                 QString("File access denied"));
    }
};

QTEST_GUILESS_MAIN(TWindowTextsTest)
#include "window_texts_test.moc"
