// vormel-config's command line: --help and --version print and exit without a display, a
// wrong command line is refused, and the one argument is a port or a dump file.

#include "app/program_options.h"
#include "tests/support/temp_dir.h"
#include "tests/support/translation_text.h"

#include <QProcess>
#include <QTest>

#include <fstream>

using namespace vormel;

namespace {

// Runs the built program as a child process and checks its exit code and what it printed; the last
// test instead calls the argument parser in this process. RunProgram prepares the environment,
// waits for the end and hands back a TRun, which the process tests compare with the row at hand.
// Rows come from the slot whose name ends in _data, and Qt Test calls the test of the same name
// once per row. The tests share no state, so their order does not matter.
struct TRun {
    // -1 marks a run that crashed or was killed, so it can equal neither the 0 nor the 2 that the
    // tests expect.
    int ExitCode = -1;
    QString Out, Err;
};

// Runs the program with no display at all (a window it tried to open would fail it), or on
// the offscreen platform; in the language of `lang` where one is given: a LANG value, or
// assignments of the language's variables ("LC_ALL=C LANGUAGE=de").
TRun RunProgram(const QStringList& arguments, bool offscreen = false, const QString& lang = {}) {
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!lang.isEmpty()) {
        // An inherited variable could outrank the one a row sets: LC_ALL beats LC_MESSAGES, which
        // beats LANG. All four go first, so that only the row's own assignments decide.
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE", "LANG"})
            environment.remove(name);
        for (const QString& assignment : lang.split(u' ')) {
            // "LC_ALL=C" has its equals sign at 6 and becomes LC_ALL with the value C;
            // "de_DE.UTF-8" has none and goes to LANG whole.
            const qsizetype equals = assignment.indexOf(u'=');
            if (equals < 0)
                environment.insert("LANG", assignment);
            else
                environment.insert(assignment.left(equals), assignment.mid(equals + 1));
        }
    }
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    // With both display variables gone, the xcb platform cannot start and Qt aborts the program,
    // which shows as -1; offscreen needs no display and lets it run.
    environment.insert("QT_QPA_PLATFORM", offscreen ? "offscreen" : "xcb");
    program.setProcessEnvironment(environment);
    program.start(VORMEL_CONFIG_PATH, arguments);
    // A program that stays open, such as one showing its window, is killed after 60 seconds. The
    // second wait lets the kill take effect, so that the exit status below reads as a crash.
    if (!program.waitForFinished(60000)) {
        program.kill();
        program.waitForFinished();
    }
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            QString::fromUtf8(program.readAllStandardOutput()),
            QString::fromUtf8(program.readAllStandardError())};
}

} // namespace

class TProgramOptionsTest : public QObject {
    Q_OBJECT

  private slots:
    void HelpAndVersionPrintAndExit_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("printed");
        QTest::newRow("--help") << "--help"
                                << "[PORT | FILE.qcf]";
        QTest::newRow("-h") << "-h"
                            << "Ctrl+O";
        QTest::newRow("--version") << "--version"
                                   << "vormel-config " VORMEL_VERSION;
        // HelpAndVersionPrintAndExit compares this row's name to put a port before the option, so
        // the name must change in both places.
        QTest::newRow("-v after a port") << "-v" << VORMEL_VERSION;
    }
    void HelpAndVersionPrintAndExit() {
        QFETCH(QString, option);
        QFETCH(QString, printed);
        const TRun run = RunProgram(QTest::currentDataTag() == QByteArray("-v after a port")
                                        ? QStringList{"/dev/ttyUSB0", option}
                                        : QStringList{option});
        QCOMPARE(run.ExitCode, 0);
        QVERIFY2(run.Out.contains(printed), qPrintable(run.Out + run.Err));
    }

    void HelpSpeaksTheUsersLanguage_data() {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("printed");
        QTest::addColumn<QStringList>("wrapped");
        // The program's own lines and Qt's, in English as they are and in German (the program's
        // from its translation, Qt's as Qt words them); the argument's name leaves a gap before
        // its description, which Qt wraps to the terminal's width.
        const auto german = [](const char* source) {
            // The English source text is the key for the lookup, so the literals below have to
            // match the program's strings to the character, line breaks included.
            return test::GermanText("ProgramOptions", source);
        };
        const char* const argumentText = "A serial port for the port box (COM1, /dev/ttyUSB0), or "
                                         "a dump file (*.qcf) to open into the fields.";
        QTest::newRow("C, --help")
            << "C" << QStringList{"--help"} << 0
            << QStringList{"Usage:",
                           "Reads and writes the configuration of an APRS position "
                           "tracker over a serial line.",
                           "(Ctrl+O)",
                           "Displays help on commandline options.",
                           "(*.qcf) to open into the fields.",
                           "[PORT | FILE.qcf]",
                           "\n  port-or-dump  "}
            << QStringList{argumentText};
        QTest::newRow("German, --help")
            << "de_DE.UTF-8" << QStringList{"--help"} << 0
            << QStringList{"Aufruf:",
                           german("Reads and writes the configuration of an APRS position "
                                  "tracker over a serial line.\nRight-click the window's "
                                  "background to open a dump or a backup (Ctrl+O) or save the "
                                  "fields as a dump (Ctrl+S)."),
                           "Zeigt Hilfe zu den Kommandozeilenoptionen an.",
                           german("[PORT | FILE.qcf]"), "\n  " + german("port-or-dump") + "  "}
            << QStringList{german(argumentText)};
        // A desktop session's LANGUAGE does not override the C locale a script asks for.
        QTest::newRow("LC_ALL=C under LANGUAGE=de, --help")
            << "LC_ALL=C LANGUAGE=de" << QStringList{"--help"} << 0
            << QStringList{"Usage:", "[PORT | FILE.qcf]"} << QStringList{};
        QTest::newRow("LANGUAGE=de under LANG=en_GB, --help")
            << "LANG=en_GB.UTF-8 LANGUAGE=de" << QStringList{"--help"} << 0
            << QStringList{"Aufruf:", german("[PORT | FILE.qcf]")} << QStringList{};
        QTest::newRow("C, two arguments")
            << "C" << QStringList{"COM1", "config.qcf"} << 2
            << QStringList{"Too many arguments: one port or one dump file.", "Usage:"}
            << QStringList{};
        QTest::newRow("German, two arguments")
            << "de_DE.UTF-8" << QStringList{"COM1", "config.qcf"} << 2
            << QStringList{german("Too many arguments: one port or one dump file."), "Aufruf:"}
            << QStringList{};
    }
    void HelpSpeaksTheUsersLanguage() {
        QFETCH(QString, lang);
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QStringList, printed);
        QFETCH(QStringList, wrapped);
        const TRun run = RunProgram(arguments, true, lang);
        QCOMPARE(run.ExitCode, exitCode);
        // Help goes to stdout and the usage after a refusal to stderr; the rows cover both, so the
        // two are searched as one text.
        const QString output = run.Out + run.Err;
        for (const QString& line : printed)
            QVERIFY2(output.contains(line), qPrintable(line + " not in:\n" + output));
        // simplified() turns each run of spaces and line breaks into one space on both sides, so
        // the match does not depend on where Qt broke the description. The texts in printed are
        // matched exactly, because some of them check the indentation.
        for (const QString& text : wrapped)
            QVERIFY2(output.simplified().contains(text.simplified()),
                     qPrintable(text + " not in:\n" + output));
    }

    void WrongCommandLineIsRefused_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("two arguments") << QStringList{"COM1", "config.qcf"};
        QTest::newRow("unknown option") << QStringList{"--speed=9600"};
    }
    void WrongCommandLineIsRefused() {
        QFETCH(QStringList, arguments);
        // Refused before any window opens.
        const TRun run = RunProgram(arguments, true);
        // A window opened on the offscreen platform would keep the program running until the kill,
        // giving -1 here instead of 2.
        QCOMPARE(run.ExitCode, 2);
        QVERIFY2(run.Err.contains("Usage:"), qPrintable(run.Err));
    }

    void OneArgumentIsAPortOrADump_data() {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<bool>("dump");
        QTest::newRow("COM port") << "COM1" << false;
        QTest::newRow("device path") << "/dev/ttyUSB0" << false;
        QTest::newRow("bare device name") << "ttyUSB0" << false;
        QTest::newRow("dump that does not exist yet") << "saved.qcf" << true;
        QTest::newRow("capital extension") << "/home/op/SAVED.QCF" << true;
        // Only a placeholder: the test swaps it for the path of a file it creates.
        QTest::newRow("existing file without the extension") << "existing-file" << true;
        // A folder exists too, so existence alone does not make an argument a dump.
        QTest::newRow("a folder") << "." << false;
    }
    void OneArgumentIsAPortOrADump() {
        QFETCH(QString, argument);
        QFETCH(bool, dump);
        const vormel::test::TTempDir dir;
        if (argument == "existing-file") {
            argument = QString::fromStdString((dir / "existing-file").string());
            // The temporary stream closes at the end of this statement, so the file is on disk
            // before the check looks for it.
            std::ofstream(argument.toStdString()) << "x";
        }
        QCOMPARE(IsDumpFileArgument(argument), dump);
        const TProgramOptions options = ParseProgramOptions({"vormel-config", argument});
        // Just one of the two fields is filled: saved.qcf gives DumpFile and an empty PortName,
        // COM1 the reverse.
        QCOMPARE(options.DumpFile, dump ? argument : QString());
        QCOMPARE(options.PortName, dump ? QString() : argument);
        const TProgramOptions none = ParseProgramOptions({"vormel-config"});
        QVERIFY(none.DumpFile.isEmpty() && none.PortName.isEmpty());
    }
};

// Creates a QCoreApplication only, so the test itself needs no display; a window can be opened
// only in the child process.
QTEST_GUILESS_MAIN(TProgramOptionsTest)
#include "program_options_test.moc"
