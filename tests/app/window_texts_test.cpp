// The texts the window derives: its application title, the texts of its two boxes and
// the messages of the errors that end a command.

#include "app/application_title.h"
#include "app/backup_label.h"
#include "app/box_request.h"
#include "app/conversion_field.h"
#include "app/error_detail.h"
#include "app/error_text.h"
#include "app/status_line.h"
#include "config/config_fields.h"
#include "config/convert_error.h"
#include "config/encode_image.h"
#include "link/vacomm_error.h"
#include "store/dump_file.h"

#include <QDateTime>
#include <QTest>
#include <QTimeZone>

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

    void ErrorDetailIsTheSerialErrorsReason() {
        QCOMPARE(ErrorDetail(EVaCommError("Can't open device /dev/ttyUSB0",
                                          "Permission denied: join the dialout group")),
                 QString("Permission denied: join the dialout group"));
        QCOMPARE(ErrorDetail(EVaCommError("Can't open device COM4")), QString());
        QCOMPARE(ErrorDetail(EFileError("File access denied", EACCES)), QString());
    }

    void StatusLines_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("backupError");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("toolTip");
        const int read = int(ECommandKind::Read), write = int(ECommandKind::Write);
        const int done = int(ECommandEnd::Done), failed = int(ECommandEnd::Failed),
                  none = int(ECommandEnd::NoTracker);
        QTest::newRow("read, backup kept")
            << read << done << ""
            << "Read 128 bytes from /dev/ttyUSB0 at 14:02 — confirmed, backup kept"
            << "Dump: /home/op/config.qcf\nBackup: /home/op/b/20261222T130200Z-N0CALL.qcf\n"
               "Transfers: paced by the fixed pauses";
        QTest::newRow("read, no backup")
            << read << done << "/home/op/b: Disk full"
            << "Read 128 bytes from /dev/ttyUSB0 at 14:02 — confirmed, no backup kept"
            << "Dump: /home/op/config.qcf\nNo backup kept: /home/op/b: Disk full\n"
               "Transfers: paced by the fixed pauses";
        QTest::newRow("read, fast") << read << done << "fast"
                                    << "Read 128 bytes from /dev/ttyUSB0 at 14:02 (fast) — "
                                       "confirmed, backup kept"
                                    << "Dump: /home/op/config.qcf\nBackup: "
                                       "/home/op/b/20261222T130200Z-N0CALL.qcf\n"
                                       "Transfers: fast (reply-paced)";
        QTest::newRow("write") << write << done << ""
                               << "Wrote 128 bytes to /dev/ttyUSB0 at 14:02 — verified"
                               << "Transfers: paced by the fixed pauses";
        QTest::newRow("write, values stored otherwise")
            << write << done << "stored otherwise"
            << "Wrote 128 bytes to /dev/ttyUSB0 at 14:02 — verified — Beacon interval stored as "
               "255, Text stored as the first 40 characters"
            << "Transfers: paced by the fixed pauses";
        QTest::newRow("read failed") << read << failed << ""
                                     << "Read failed: Can't open device /dev/ttyUSB0"
                                     << "in use by another program";
        QTest::newRow("no tracker") << write << none << ""
                                    << "Write failed: device not connected ?!?"
                                    << "";
    }
    void StatusLines() {
        QFETCH(int, kind);
        QFETCH(int, end);
        QFETCH(QString, backupError);
        QFETCH(QString, text);
        QFETCH(QString, toolTip);
        TCommandOutcome outcome = EndedOutcome(ECommandEnd(end));
        if (outcome.End == ECommandEnd::Failed)
            outcome = FailedOutcome("Can't open device /dev/ttyUSB0", "in use by another program");
        outcome.Bytes = 128;
        outcome.DumpPath = "/home/op/config.qcf";
        // Two rows use the column for what else the outcome holds.
        outcome.Fast = backupError == "fast";
        if (backupError == "stored otherwise")
            outcome.StoredOtherwise = {"Beacon interval stored as 255",
                                       "Text stored as the first 40 characters"};
        if (outcome.Fast || !outcome.StoredOtherwise.isEmpty())
            backupError.clear();
        if (backupError.isEmpty())
            outcome.BackupPath = "/home/op/b/20261222T130200Z-N0CALL.qcf";
        outcome.BackupError = backupError;
        const TStatusLine line =
            CommandStatusLine(ECommandKind(kind), "/dev/ttyUSB0", outcome, QTime(14, 2, 59));
        QCOMPARE(line.Text, text);
        QCOMPARE(line.ToolTip, toolTip);
    }

    void BackupLabels_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("label");
        const QString local = QDateTime(QDate(2026, 12, 22), QTime(10, 53, 7), QTimeZone::utc())
                                  .toLocalTime()
                                  .toString("yyyy-MM-dd HH:mm:ss");
        QTest::newRow("call sign with SSID") << "20261222T105307Z-N0CALL-7.qcf"
                                             << "N0CALL-7 — " + local;
        QTest::newRow("second backup of the second") << "20261222T105307Z-N0CALL-2.qcf"
                                                     << "N0CALL-2 — " + local;
        QTest::newRow("no call sign") << "20261222T105307Z-nocall.qcf"
                                      << "nocall — " + local;
        QTest::newRow("another name") << "kept-by-hand.qcf"
                                      << "kept-by-hand.qcf";
        QTest::newRow("no time") << "2026122XT105307Z-N0CALL.qcf"
                                 << "2026122XT105307Z-N0CALL.qcf";
        QTest::newRow("too short") << "20261222T105307Z-.qcf"
                                   << "20261222T105307Z-.qcf";
    }
    void BackupLabels() {
        QFETCH(QString, name);
        QFETCH(QString, label);
        QCOMPARE(BackupLabel(name), label);
    }

    void FieldThatFailsToConvert_data() {
        QTest::addColumn<QStringList>("bad");  // member=text pairs put into valid fields
        QTest::addColumn<QString>("expected"); // the member the error came from, or empty
        auto row = [](const char* name, QStringList bad, const char* expected) {
            QTest::newRow(name) << bad << QString(expected);
        };
        row("nothing bad", {}, "");
        row("one bad number", {"BeaconInterval=12x"}, "BeaconInterval");
        row("the call sign's SSID", {"CallSign=N0CALL-x"}, "CallSign");
        row("the pathing rate box", {"PathingRate=two"}, "PathingRate");
        // With two bad fields the encoder's first wins, also when both hold the same text.
        row("two bad, same text", {"HighSpeed=x", "FastBeaconRate=x"}, "FastBeaconRate");
        row("two bad, tx delay and low speed", {"TxDelay=", "LowSpeed=-"}, "LowSpeed");
        row("empty number", {"BeaconTextInterval="}, "BeaconTextInterval");
    }
    void FieldThatFailsToConvert() {
        QFETCH(QStringList, bad);
        QFETCH(QString, expected);
        TConfigFields fields = StartFields();
        fields.CallSign = "N0CALL-7";
        for (std::string* number :
             {&fields.BeaconInterval, &fields.BeaconTextInterval, &fields.LowSpeed,
              &fields.HighSpeed, &fields.SlowBeaconRate, &fields.FastBeaconRate})
            *number = "5";
        const std::pair<const char*, TTextMember> members[] = {
            {"CallSign", &TConfigFields::CallSign},
            {"BeaconInterval", &TConfigFields::BeaconInterval},
            {"TxDelay", &TConfigFields::TxDelay},
            {"PathingRate", &TConfigFields::PathingRate},
            {"BeaconTextInterval", &TConfigFields::BeaconTextInterval},
            {"LowSpeed", &TConfigFields::LowSpeed},
            {"HighSpeed", &TConfigFields::HighSpeed},
            {"FastBeaconRate", &TConfigFields::FastBeaconRate},
        };
        auto member = [&](const QString& name) -> TTextMember {
            for (const auto& [candidate, pointer] : members)
                if (name == candidate)
                    return pointer;
            return nullptr;
        };
        for (const QString& pair : bad)
            fields.*member(pair.section('=', 0, 0)) = pair.section('=', 1).toStdString();
        const TTextMember found = vormel::FieldThatFailsToConvert(fields);
        QCOMPARE(found, expected.isEmpty() ? nullptr : member(expected));
        // It is the field whose text the error quotes.
        if (found) {
            try {
                EncodeImage(fields);
                QFAIL("the fields converted");
            } catch (const EConvertError& error) {
                // (The call sign is converted in upper case.)
                QVERIFY(QString::fromStdString(fields.*found)
                            .endsWith(QString::fromStdString(error.Text()), Qt::CaseInsensitive));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TWindowTextsTest)
#include "window_texts_test.moc"
