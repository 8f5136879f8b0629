// Verbs over several files at once, and the lists that say when they are empty.

#include "tests/support/command_runner.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdlib>
#include <filesystem>

namespace vormel {
namespace {

namespace fs = std::filesystem;

// Runs the vormelctl binary in a temporary folder and compares its exit status, standard output
// and standard error with what is expected. The fixture's constructor makes three dumps there
// through the tool's own encode verb and a byte patch, and the tests then name them relative to
// that folder. Text output for several files is checked against the output of single-file runs,
// and JSON output is parsed first. The backup tests point XDG_DATA_HOME into the same folder while
// the tool runs.
class VormelctlManyFiles : public testing::Test {
  protected:
    VormelctlManyFiles() {
        // A dump without warnings, one with a warning (pathing rate 9), and one that is no dump.
        Encode("good.qcf", "PathingRate=2");
        Encode("warned.qcf", "PathingRate=2");
        // The dump is encoded with a rate of 2 and its byte patched afterwards, so the 9 reaches
        // the file without passing through encode. It is the number 9, not the character '9'.
        std::string warned = test::ReadFile(Dir_ / "warned.qcf");
        warned[21] = 9; // the pathing rate's address
        test::WriteFile(Dir_ / "warned.qcf", warned);
        test::WriteFile(Dir_ / "empty.qcf", "");
    }
    test::TCommandResult Run(const std::vector<std::string>& args) {
        return test::RunCommand(VORMELCTL_PATH, args, Dir_.string());
    }
    // Returns void because ASSERT_EQ needs that. A failed assertion leaves only this function, so
    // the constructor that called it goes on.
    void Encode(const std::string& name, const std::string& setting) {
        const auto result =
            Run({"encode", "CallSign=N0CALL-7", "BeaconInterval=10", "BeaconTextInterval=5",
                 "LowSpeed=9", "HighSpeed=93", "SlowBeaconRate=30", "FastBeaconRate=60",
                 "SymbolTable=/", "SymbolCode=>", "TxDelay=100", setting, "-o", name});
        ASSERT_EQ(result.ExitCode, 0) << result.Err;
    }
    test::TTempDir Folder_;
    // Must stay declared after Folder_: members are initialised in declaration order, and this
    // initialiser calls Folder_.Path().
    const fs::path& Dir_ = Folder_.Path();
};

// Bad JSON is a non-fatal failure, and the caller then gets an empty object. A document that is an
// array gives an empty object too, so this suits only output whose top level is an object.
QJsonObject Parsed(const std::string& json) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(json), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << json;
    return document.object();
}

TEST_F(VormelctlManyFiles, EachFileIsHeadedByItsNameAndTheExitStatusIsTheWorst) {
    const std::string good = Run({"show", "good.qcf"}).Out;
    const std::string goodChecked = Run({"check", "good.qcf"}).Out;
    const std::string warnedChecked = Run({"check", "warned.qcf"}).Out;
    ASSERT_NE(warnedChecked, "");
    // Several files checked end with one verdict over them all, the warnings one a line.
    const auto lines = std::count(warnedChecked.begin(), warnedChecked.end(), '\n');
    // Each warning takes one line, so the newline count is the number of warnings: one line gives
    // "1 warning in one of them", two give "2 warnings in 1 of them".
    const std::string warned =
        lines == 1 ? "1 warning in one of them" : std::to_string(lines) + " warnings in 1 of them";
    // A single file gets no heading; with several, a blank line comes before each heading but the
    // first. A file that cannot be read keeps its heading with nothing under it, and the files
    // after it are still handled. In the last case the statuses 1, 2 and 0 combine to 2.
    const struct {
        std::vector<std::string> Args;
        int Exit;
        std::string Out;
    } cases[] = {
        {{"show", "good.qcf"}, 0, good},
        {{"show", "good.qcf", "good.qcf"}, 0, "# good.qcf\n" + good + "\n# good.qcf\n" + good},
        {{"show", "good.qcf", "missing.qcf", "good.qcf"},
         1,
         "# good.qcf\n" + good + "\n# missing.qcf\n\n# good.qcf\n" + good},
        {{"check", "good.qcf", "good.qcf"},
         0,
         "# good.qcf\n\n# good.qcf\n\n2 files, no warnings\n"},
        {{"check", "good.qcf", "warned.qcf"},
         1,
         "# good.qcf\n\n# warned.qcf\n" + warnedChecked + "\n2 files, " + warned + "\n"},
        {{"check", "warned.qcf", "empty.qcf", "good.qcf"},
         2,
         "# warned.qcf\n" + warnedChecked + "\n# empty.qcf\n\n# good.qcf\n" + goodChecked +
             "\n3 files, " + warned + "; 1 not checked\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.Args));
        const auto result = Run(c.Args);
        EXPECT_EQ(result.ExitCode, c.Exit) << result.Err;
        EXPECT_EQ(result.Out, c.Out);
    }
    // What is wrong with a file is said on standard error, named.
    const auto failed = Run({"show", "good.qcf", "missing.qcf"});
    EXPECT_EQ(failed.Err, "vormelctl: missing.qcf: File not found\n");
    // Naming a port along with a file ends with 2, although good.qcf has nothing to warn of.
    EXPECT_EQ(Run({"check", "--port", "COM1", "good.qcf"}).ExitCode, 2);
}

TEST_F(VormelctlManyFiles, JsonOfSeveralFilesIsOneObjectWithAMemberForEach) {
    const auto shown = Run({"show", "--json", "good.qcf", "missing.qcf", "warned.qcf"});
    EXPECT_EQ(shown.ExitCode, 1);
    const QJsonObject settings = Parsed(shown.Out);
    // QJsonObject gives its keys sorted, so the expected list is alphabetical whatever the
    // argument order. The missing file has no member at all, not a null one.
    EXPECT_EQ(settings.keys(), QStringList({"good.qcf", "warned.qcf"}));
    EXPECT_EQ(settings["good.qcf"].toObject()["PathingRate"].toInt(), 2);
    EXPECT_EQ(settings["warned.qcf"].toObject()["PathingRate"].toInt(), 9);

    const auto checked = Run({"check", "--json", "good.qcf", "warned.qcf"});
    EXPECT_EQ(checked.ExitCode, 1);
    const QJsonObject warnings = Parsed(checked.Out);
    EXPECT_TRUE(warnings["good.qcf"].toObject()["warnings"].toArray().isEmpty());
    const QJsonArray warned = warnings["warned.qcf"].toObject()["warnings"].toArray();
    ASSERT_FALSE(warned.isEmpty());
    EXPECT_EQ(warned[0].toObject()["member"].toString(), "PathingRate");
}

TEST_F(VormelctlManyFiles, BackupsSaysWhenThereAreNoneAndListsThemAsJson) {
    const fs::path folder = Dir_ / "data/vormel-config/backups";
    ::setenv("XDG_DATA_HOME", (Dir_ / "data").c_str(), 1);
    // These two runs come before the folder is created. All runs finish and the variable is unset
    // before the first assertion, so an ASSERT that returns early cannot leave it set for later
    // tests in this process.
    const auto none = Run({"backups"});
    const auto noneJson = Run({"backups", "--json"});
    fs::create_directories(folder);
    test::WriteFile(folder / "20261222T105307Z-N0CALL-7.qcf", "a");
    test::WriteFile(folder / "20261223T080000Z-N0CALL-7@ttyUSB0.qcf", "bb");
    // Both files are written within moments of each other. Setting this time to now makes the
    // second file the newer one by modification time as well as by the stamp in its name.
    fs::last_write_time(folder / "20261223T080000Z-N0CALL-7@ttyUSB0.qcf",
                        fs::file_time_type::clock::now());
    const auto listed = Run({"backups", "--json"});
    ::unsetenv("XDG_DATA_HOME");

    EXPECT_EQ(none.ExitCode, 0);
    EXPECT_EQ(none.Out, "");
    // The notice goes to standard error, so a script reading standard output sees an empty list.
    // With --json the empty array says it instead, and standard error stays silent.
    EXPECT_EQ(none.Err, "vormelctl: no backups kept yet in " + folder.string() + "\n");
    EXPECT_EQ(noneJson.ExitCode, 0);
    EXPECT_EQ(noneJson.Err, "");
    EXPECT_EQ(Parsed(noneJson.Out)["folder"].toString().toStdString(), folder.string());
    EXPECT_TRUE(Parsed(noneJson.Out)["backups"].toArray().isEmpty());

    ASSERT_EQ(listed.ExitCode, 0) << listed.Err;
    const QJsonArray backups = Parsed(listed.Out)["backups"].toArray();
    ASSERT_EQ(backups.size(), 2);
    const QJsonObject newest = backups[0].toObject();
    EXPECT_EQ(newest["path"].toString().toStdString(),
              (folder / "20261223T080000Z-N0CALL-7@ttyUSB0.qcf").string());
    EXPECT_EQ(newest["size"].toInt(), 2);
    // The call sign holds a dash itself: in 20261223T080000Z-N0CALL-7@ttyUSB0 it is everything
    // between the first dash and the @.
    EXPECT_EQ(newest["call_sign"].toString(), "N0CALL-7");
    EXPECT_EQ(newest["port"].toString(), "ttyUSB0");
    // A backup kept before ports were named names none.
    const QJsonObject older = backups[1].toObject();
    EXPECT_EQ(older["call_sign"].toString(), "N0CALL-7");
    EXPECT_TRUE(older["port"].isNull()) << listed.Out;
    EXPECT_TRUE(QDateTime::fromString(newest["modified"].toString(), Qt::ISODate).isValid())
        << newest["modified"].toString().toStdString();
}

// A file name is bytes: quotes, backslashes and control characters are escaped, and a byte
// that is no UTF-8 becomes U+FFFD, so that --json stays JSON whatever the folder holds.
TEST_F(VormelctlManyFiles, JsonStaysValidWhateverTheFileNamesHold) {
    // Each stray byte becomes its own U+FFFD, so \xff\xfe gives two, while the valid pair \xc3\xa4
    // stays one letter.
    const struct {
        std::string Name;
        QString Shown;
    } names[] = {
        {"say \"hi\".qcf", QStringLiteral("say \"hi\".qcf")},
        {"back\\slash.qcf", QStringLiteral("back\\slash.qcf")},
        {"tab\tand\x01.qcf", QStringLiteral("tab\tand\x01.qcf")},
        {"latin1 \xe4.qcf", QStringLiteral("latin1 \uFFFD.qcf")},
        {"cut \xc3.qcf", QStringLiteral("cut \uFFFD.qcf")},
        {"\xff\xfe.qcf", QStringLiteral("\uFFFD\uFFFD.qcf")},
        {"umlaut \xc3\xa4.qcf", QStringLiteral("umlaut \u00e4.qcf")},
    };
    for (const auto& n : names) {
        SCOPED_TRACE(n.Shown.toStdString());
        fs::copy_file(Dir_ / "good.qcf", Dir_ / n.Name);
        for (const std::string verb : {"show", "check"}) {
            // With two files the object is keyed by file name, which puts the name under test into
            // the output. The copy of good.qcf brings no warnings, so check ends with 0 as well.
            const auto result = Run({verb, "--json", "good.qcf", n.Name});
            EXPECT_EQ(result.ExitCode, 0) << verb << ": " << result.Err;
            EXPECT_TRUE(Parsed(result.Out).contains(n.Shown)) << result.Out;
        }
        // preview gives an array of one object a file, each naming its file.
        const auto previewed = Run({"preview", "--json", "good.qcf", n.Name});
        EXPECT_EQ(previewed.ExitCode, 0) << previewed.Err;
        QJsonParseError error;
        // Parsed would return an empty object for this array, so it is parsed here. Index 1 is the
        // second file named.
        const QJsonDocument frames =
            QJsonDocument::fromJson(QByteArray::fromStdString(previewed.Out), &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << previewed.Out;
        EXPECT_EQ(frames.array().at(1)["file"].toString(), n.Shown);
    }

    // The backup folder's own name, and the names of the backups in it.
    const fs::path data = Dir_ / "d\xff\"ata";
    const fs::path folder = data / "vormel-config/backups";
    fs::create_directories(folder);
    test::WriteFile(folder / "20261222T105307Z-N0\xe4\\CALL.qcf", "a");
    ::setenv("XDG_DATA_HOME", data.c_str(), 1);
    const auto listed = Run({"backups", "--json"});
    ::unsetenv("XDG_DATA_HOME");
    ASSERT_EQ(listed.ExitCode, 0) << listed.Err;
    const QJsonObject backups = Parsed(listed.Out);
    // Only part of the path is compared, since the temporary folder's own path comes before it.
    EXPECT_TRUE(backups["folder"].toString().contains(QStringLiteral("d\uFFFD\"ata")));
    ASSERT_EQ(backups["backups"].toArray().size(), 1) << listed.Out;
    EXPECT_TRUE(
        backups["backups"][0]["path"].toString().endsWith(QStringLiteral("-N0\uFFFD\\CALL.qcf")));
}

} // namespace
} // namespace vormel
