// The texts the window derives: its application title, the texts of its two boxes and
// the messages of the errors that end a command.

#include "app/application_title.h"
#include "app/backup_label.h"
#include "app/error_brief.h"
#include "app/message_boxes.h"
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

// Compares the functions that build texts with literal expected strings, without a window or a
// tracker; the paths and device names are only text. Each slot ending in _data fills a table, and
// the slot of the same name runs once for each row, fetching the columns by name. Command results
// go from a TCommandOutcome through CommandStatusLine into a TStatusLine, whose long text, tooltip
// and short form are checked in two separate slots. Declaring the metatype lets a whole
// TStatusLine be a column, and it has to stand at global scope.
Q_DECLARE_METATYPE(vormel::TStatusLine)

using namespace vormel;

// Holds no state between slots, so each can be run alone or in any order.
class TWindowTextsTest : public QObject {
    Q_OBJECT

  private slots:
    // The rows fix the rule: drop the folder, cut at the first dot, keep the first letter as it is
    // and put the rest in lower case.
    void TitleFromProgramFile_data() {
        QTest::addColumn<QString>("programFile");
        QTest::addColumn<QString>("title");
        // clang-format off
        QTest::newRow("Linux program") << "/usr/bin/vormel-config" << "vormel-config";
        QTest::newRow("upper case with extension") << "/opt/TRACKCFG.EXE" << "Trackcfg";
        QTest::newRow("cut at the first dot") << "/opt/tool/Vormel.Config.bin" << "Vormel";
        // The folder has to go before the cut at the dot; the other way round, the dot in v1.2
        // would end the title.
        QTest::newRow("dots in the folder only") << "/opt/v1.2/MyTool" << "Mytool";
        QTest::newRow("first keeps lower case") << "/x/aBC" << "abc";
        // Lower-casing covers letters beyond ASCII: the Ä in first place is kept, Ö and Ü become ö
        // and ü.
        QTest::newRow("letters beyond ASCII") << "/x/ÄÖÜ" << "Äöü";
        QTest::newRow("no folder") << "PROG" << "Prog";
        // The first dot is at position 0, so nothing is left in front of it and the title is
        // empty.
        QTest::newRow("name begins with a dot") << "/x/.hidden" << "";
        QTest::newRow("empty") << "" << "";
        // clang-format on
    }
    void TitleFromProgramFile() {
        QFETCH(QString, programFile);
        QFETCH(QString, title);
        QCOMPARE(ApplicationTitle(programFile), title);
    }

    // The last character decides: a full stop is added when its code is above that of the full
    // stop itself, 46. So a slash, 47, gets one and a dash, 45, does not.
    void ErrorBoxFullStop_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        // clang-format off
        QTest::newRow("letter") << "File access denied" << "File access denied.";
        QTest::newRow("digit") << "I/O error 5" << "I/O error 5.";
        // The question mark has code 63, so a full stop follows even this punctuation.
        QTest::newRow("question mark") << "device not connected ?!?" << "device not connected ?!?.";
        QTest::newRow("colon") << "failed:" << "failed:.";
        QTest::newRow("slash, code 47") << "a/" << "a/.";
        QTest::newRow("beyond ASCII") << "café" << "café.";
        QTest::newRow("full stop") << "Done." << "Done.";
        QTest::newRow("exclamation mark") << "Stop!" << "Stop!";
        QTest::newRow("parenthesis") << "(5)" << "(5)";
        QTest::newRow("blank") << "end " << "end ";
        QTest::newRow("dash, code 45") << "a-" << "a-";
        // There is no last character to look at, and the text stays empty instead of becoming a
        // lone full stop.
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

    // The counterpart of the error box: the same text that gets a full stop there passes through
    // here as it is.
    void MessageBoxKeepsTextUnchanged() {
        const TBoxRequest box = MessageBoxRequest("Trackcfg", "device not connected ?!?");
        QCOMPARE(box.Kind, EBoxKind::Message);
        QCOMPARE(box.Title, QString("Trackcfg"));
        QCOMPARE(box.Text, QString("device not connected ?!?"));
    }

    // The type of the exception decides how its bytes are decoded. 0x80 is the euro sign in
    // Windows-1252 but a control character in Latin-1, and the two bytes are not valid UTF-8, so a
    // single decoder for all errors would garble one of these messages.
    void ErrorTextReadsEachKindOfMessage() {
        // A conversion error quotes 8-bit field text: 0xE9 is "é", 0x80 the euro sign.
        QCOMPARE(ErrorText(EConvertError("\xE9\x80")),
                 QString("'é€' is not a valid integer value"));
        // Port names and system texts are UTF-8.
        QCOMPARE(ErrorText(EVaCommError("Can't open device /dev/ttyÄ")),
                 QString("Can't open device /dev/ttyÄ"));
        // The error code travels with the exception but adds nothing to the text.
        QCOMPARE(ErrorText(EFileError("File access denied", EACCES)),
                 QString("File access denied"));
    }

    void ErrorDetailIsTheSerialErrorsReason() {
        QCOMPARE(ErrorDetail(EVaCommError("Can't open device /dev/ttyUSB0",
                                          "Permission denied: join the dialout group")),
                 QString("Permission denied: join the dialout group"));
        // Without a reason the detail is empty, and a file error has none either, although it
        // carries an error code.
        QCOMPARE(ErrorDetail(EVaCommError("Can't open device COM4")), QString());
        QCOMPARE(ErrorDetail(EFileError("File access denied", EACCES)), QString());
    }

    // The two enums travel as int and are cast back in StatusLines. Its outcome has a byte count
    // and a dump path in every row, so the rows also show which kinds of line leave them out.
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
        // A failed backup does not make the Read a failure: only the end of the text changes, and
        // the reason takes the place of the backup's path in the tooltip.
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
        // The outcome holds a dump path and a backup path here too, but the tooltip of a Write
        // names neither.
        QTest::newRow("write") << write << done << ""
                               << "Wrote 128 bytes to /dev/ttyUSB0 at 14:02 — verified"
                               << "Transfers: paced by the fixed pauses";
        QTest::newRow("write, values stored otherwise")
            << write << done << "stored otherwise"
            << "Wrote 128 bytes to /dev/ttyUSB0 at 14:02 — verified — Beacon interval stored as "
               "255, Text stored as the first 40 characters"
            << "Transfers: paced by the fixed pauses";
        // The message goes into the line and the detail becomes the whole tooltip; the byte count
        // is not shown.
        QTest::newRow("read failed") << read << failed << ""
                                     << "Read failed: Can't open device /dev/ttyUSB0"
                                     << "in use by another program";
        // The outcome brings no message of its own for this end; the wording comes from
        // CommandStatusLine, and the tooltip is empty.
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
        // A failure needs its message and detail, so the outcome is built anew before the shared
        // values below are set.
        if (outcome.End == ECommandEnd::Failed)
            outcome = FailedOutcome("Can't open device /dev/ttyUSB0", "in use by another program");
        outcome.Bytes = 128;
        outcome.DumpPath = "/home/op/config.qcf";
        // Two rows use the column for what else the outcome holds.
        outcome.Fast = backupError == "fast";
        if (backupError == "stored otherwise")
            outcome.StoredOtherwise = {"Beacon interval stored as 255",
                                       "Text stored as the first 40 characters"};
        // The two marker words are not backup errors. They have to be cleared before the next
        // test, or the fast row would get no backup path and would report a failed backup.
        if (outcome.Fast || !outcome.StoredOtherwise.isEmpty())
            backupError.clear();
        if (backupError.isEmpty())
            outcome.BackupPath = "/home/op/b/20261222T130200Z-N0CALL.qcf";
        outcome.BackupError = backupError;
        // 14:02:59 is expected as 14:02: the seconds are cut off, not rounded.
        const TStatusLine line =
            CommandStatusLine(ECommandKind(kind), "/dev/ttyUSB0", outcome, QTime(14, 2, 59));
        QCOMPARE(line.Text, text);
        QCOMPARE(line.ToolTip, toolTip);
    }

    // Each line is built while its row is added, so read and write can be changed between rows
    // without touching the earlier ones. The changes add up: the row without a backup is still a
    // fast one.
    void StatusLineBriefs_data() {
        QTest::addColumn<TStatusLine>("line");
        QTest::addColumn<QString>("brief");
        TCommandOutcome read = EndedOutcome(ECommandEnd::Done);
        read.Bytes = 128;
        read.BackupPath = "/home/op/b/20261222T130200Z-N0CALL.qcf";
        const QTime at(14, 2, 59);
        const auto command = [&](ECommandKind kind, const TCommandOutcome& outcome) {
            return CommandStatusLine(kind, "/dev/ttyUSB0", outcome, at);
        };
        QTest::newRow("read") << command(ECommandKind::Read, read) << "Read 14:02 — confirmed";
        read.Fast = true;
        // The short form leaves out that the transfer was fast; only the long text and the tooltip
        // say so.
        QTest::newRow("read, fast")
            << command(ECommandKind::Read, read) << "Read 14:02 — confirmed";
        // The backup path set above is still there, so this row also shows that an error counts
        // for more than a path.
        read.BackupError = "/home/op/b: Disk full";
        QTest::newRow("read, no backup")
            << command(ECommandKind::Read, read) << "Read 14:02 — confirmed, no backup";
        TCommandOutcome write = EndedOutcome(ECommandEnd::Done);
        write.Bytes = 128;
        QTest::newRow("write") << command(ECommandKind::Write, write) << "Wrote 14:02 — verified";
        write.StoredOtherwise = {"Beacon interval stored as 255"};
        // The count replaces the word verified. With one value the noun is written out, with two
        // or more it is left out, as the next row shows.
        QTest::newRow("write, one value stored otherwise")
            << command(ECommandKind::Write, write) << "Wrote 14:02; 1 value stored otherwise";
        write.StoredOtherwise << "Text stored as the first 40 characters";
        QTest::newRow("write, two values stored otherwise")
            << command(ECommandKind::Write, write) << "Wrote 14:02; 2 stored otherwise";
        QTest::newRow("no tracker")
            << command(ECommandKind::Read, EndedOutcome(ECommandEnd::NoTracker))
            << "Read failed: no tracker answered";
        // The third argument is the short form of the error, and it is shown in place of the
        // longer message. The row after this one has none and falls back to the whole message.
        QTest::newRow("no reply") << command(ECommandKind::Read,
                                             FailedOutcome("No reply from the tracker at address "
                                                           "39",
                                                           {}, ErrorBrief(ENoReplyError("", 39))))
                                  << "Read failed: no reply at address 39";
        QTest::newRow("error without a brief form")
            << command(ECommandKind::Write, FailedOutcome("Can't open device /dev/ttyUSB0"))
            << "Write failed: Can't open device /dev/ttyUSB0";
        // Only the file name is kept; the folder is dropped.
        QTest::newRow("saved") << SavedStatusLine("/home/op/N0CALL.qcf", 128, at)
                               << "Saved 14:02 — N0CALL.qcf";
        QTest::newRow("record discarded")
            << RecordDiscardedStatusLine("/dev/ttyUSB0") << "Record of the earlier write discarded";
    }
    void StatusLineBriefs() {
        // What the bar shows; the whole line stays the tooltip's (StatusLines).
        QFETCH(TStatusLine, line);
        QFETCH(QString, brief);
        QCOMPARE(line.Shown(), brief);
    }

    // A name is read as 16 characters of UTC time, a dash, the call sign and .qcf. The time is
    // converted to the given zone; a name that does not fit comes back whole, extension included.
    void BackupLabels_data() {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("label");
        auto row = [](const char* what, const char* zone, const char* name, const char* label) {
            QTest::newRow(what) << QString(zone) << QString(name) << QString(label);
        };
        // Only the first dash separates: the one inside N0CALL-7 belongs to the call sign.
        row("UTC", "UTC", "20261222T105307Z-N0CALL-7.qcf", "N0CALL-7 — 2026-12-22 10:53:07");
        row("Central European winter", "Europe/Berlin", "20261222T105307Z-N0CALL-7.qcf",
            "N0CALL-7 — 2026-12-22 11:53:07");
        row("Central European summer", "Europe/Berlin", "20260701T105307Z-N0CALL-7.qcf",
            "N0CALL-7 — 2026-07-01 12:53:07");
        // The clocks go forward at 01:00 UTC: the second before and the second after.
        row("before the change to summer", "Europe/Berlin", "20260329T005959Z-DL1ABC.qcf",
            "DL1ABC — 2026-03-29 01:59:59");
        // 01:00 UTC plus two hours is 03:00, one second after 01:59:59; the local hour from 02:00
        // is skipped.
        row("after the change to summer", "Europe/Berlin", "20260329T010000Z-DL1ABC.qcf",
            "DL1ABC — 2026-03-29 03:00:00");
        // And back at 01:00 UTC: 02:30 local comes twice.
        row("first 02:30 in autumn", "Europe/Berlin", "20261025T003000Z-DL1ABC.qcf",
            "DL1ABC — 2026-10-25 02:30:00");
        // 00:30 UTC plus two hours and 01:30 UTC plus one hour both give 02:30, so two backups can
        // have the same label. The file name, not the label, tells them apart.
        row("second 02:30 in autumn", "Europe/Berlin", "20261025T013000Z-DL1ABC.qcf",
            "DL1ABC — 2026-10-25 02:30:00");
        // The date moves with the time: 03:00 UTC less five hours is 22:00 on the day before.
        row("the day before west of UTC", "America/New_York", "20261222T030000Z-W1AW-9.qcf",
            "W1AW-9 — 2026-12-21 22:00:00");
        row("half an hour", "Asia/Kolkata", "20261222T105307Z-VU2ABC.qcf",
            "VU2ABC — 2026-12-22 16:23:07");
        // 10:53:07 plus 13:45 is 24:38:07, which is 00:38:07 on the next day.
        row("the next day at +13:45", "Pacific/Chatham", "20261222T105307Z-ZL7AA.qcf",
            "ZL7AA — 2026-12-23 00:38:07");
        row("the last second of a year", "Europe/Berlin", "20261231T225959Z-N0CALL.qcf",
            "N0CALL — 2026-12-31 23:59:59");
        row("no call sign", "UTC", "20261222T105307Z-nocall.qcf", "nocall — 2026-12-22 10:53:07");
        row("another name", "Europe/Berlin", "kept-by-hand.qcf", "kept-by-hand.qcf");
        row("no time", "Europe/Berlin", "2026122XT105307Z-N0CALL.qcf",
            "2026122XT105307Z-N0CALL.qcf");
        // Eight digits are not enough; they also have to form a real date, and no rolling over
        // into the next month is expected.
        row("no day 32", "Europe/Berlin", "20261232T105307Z-N0CALL.qcf",
            "20261232T105307Z-N0CALL.qcf");
        row("no hour 24", "Europe/Berlin", "20261222T245307Z-N0CALL.qcf",
            "20261222T245307Z-N0CALL.qcf");
        row("no UTC mark", "Europe/Berlin", "20261222T105307X-N0CALL.qcf",
            "20261222T105307X-N0CALL.qcf");
        // The time is valid, but no call sign stands between the dash and the extension.
        row("too short", "Europe/Berlin", "20261222T105307Z-.qcf", "20261222T105307Z-.qcf");
    }
    void BackupLabels() {
        QFETCH(QString, zone);
        QFETCH(QString, name);
        QFETCH(QString, label);
        // The zone is passed in, so the expected labels do not depend on the local zone of the
        // machine.
        const QTimeZone timeZone(zone.toUtf8());
        // A zone that the system does not know is reported by its name here, before it could show
        // up as a wrong label.
        QVERIFY2(timeZone.isValid(), qPrintable(zone));
        QCOMPARE(BackupLabel(name, timeZone), label);
    }
};

// The slots make no widgets, so an application object without a GUI is enough and the test needs
// no display.
QTEST_GUILESS_MAIN(TWindowTextsTest)
#include "window_texts_test.moc"
