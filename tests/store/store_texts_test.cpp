// What the dump files, the backups and the records of writes tell the user comes in the user's
// language: with the German translation installed each message and its detail are German, with
// the names, numbers and commands filled in as they are; without it they are English again.

#include "store/backup_store.h"
#include "store/dump_file.h"
#include "store/dump_input.h"
#include "store/file_error.h"
#include "store/interrupted_write.h"
#include "store/output_place.h"
#include "store/private_folder.h"
#include "store/write_journal.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_dir.h"
#include "tests/support/translation_text.h"
#include "translations/translations.h"

#include "config/request_refused.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <sys/stat.h>

namespace vormel {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;
using test::TTempDir;

// A fixed time keeps the expected texts constant. It appears as 20261222T105307Z in backup names
// and as 2026-12-22 10:53:07 UTC in the notice of an unfinished write.
const system_clock::time_point Noon = sys_days{2026y / 12 / 22} + 10h + 53min + 7s;

// What the user sees of a failure: the message and its detail, as the window shows them, or
// "no error" when `action` did not fail.
std::string FailureText(const std::function<void()>& action) {
    // EFileError has its own handler because its text is made of message and detail, joined as
    // "message: detail" when there is a detail. Through the general handler only what() would be
    // shown, and the detail would go unchecked.
    try {
        action();
    } catch (const EFileError& error) {
        return FileErrorText(error);
    } catch (const std::exception& error) {
        return error.what();
    }
    return "no error";
}

// An environment variable set for one test, and put back as it was.
class TEnvironment {
  public:
    // The old value is copied before the variable changes, since setenv may invalidate what getenv
    // returned. The name is kept only as a pointer, so it must outlive the object, as the string
    // literals passed here do.
    TEnvironment(const char* name, const char* value) : Name_(name) {
        if (const char* old = std::getenv(name))
            Old_ = old;
        // A null value removes the variable for the test, which is not the same as setting it to
        // an empty string.
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    // An empty Old_ means that the variable did not exist, so it is removed again instead of being
    // left behind as an empty one.
    ~TEnvironment() { Old_ ? ::setenv(Name_, Old_->c_str(), 1) : ::unsetenv(Name_); }
    TEnvironment(const TEnvironment&) = delete;
    TEnvironment& operator=(const TEnvironment&) = delete;

  private:
    const char* Name_;
    std::optional<std::string> Old_;
};

struct TCase {
    const char* Name;
    // This is a function and not a string because the text has to be made after the language is
    // chosen. It is called once in German and once in English, so it must give the same outcome
    // when repeated.
    std::function<std::string()> Text; // what the user is shown
    std::string German;
    std::string English;
};

// The German the user is to see, from the programs' translation.
std::string StoreGerman(const char* source, std::initializer_list<std::string_view> values = {}) {
    return test::German("Store", source, values);
}

// The words for kinds of file, such as "a directory", are looked up under "Config" and not
// "Store", even where a message from "Store" contains them.
std::string ConfigGerman(const char* source) {
    return test::German("Config", source);
}

// The translation is installed and removed anew for each case, so a text that was kept from the
// German call would fail the English check. EXPECT lets the function go on after a mismatch, so
// the translation is removed in that case too.
void ExpectGermanThenEnglish(const std::vector<TCase>& cases) {
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        InstallTranslations(QLocale(QLocale::German, QLocale::Germany));
        EXPECT_EQ(c.Text(), c.German);
        RemoveTranslations();
        EXPECT_EQ(c.Text(), c.English);
    }
}

TEST(StoreTexts, FileErrorsAndTheirDetailsSpeakTheUsersLanguage) {
    const TTempDir dir;
    const std::string d = dir.Path().string();
    test::WriteFile(dir / "file.qcf", "x");
    fs::create_directory(dir / "folder.qcf");
    fs::create_symlink(dir / "folder.qcf", dir / "link.qcf");
    fs::create_symlink(dir / "loop-b.qcf", dir / "loop-a.qcf");
    fs::create_symlink(dir / "loop-a.qcf", dir / "loop-b.qcf");
    test::WriteFile(dir / "read-only.qcf", "earlier");
    ::chmod((dir / "read-only.qcf").c_str(), 0444);
    test::WriteFile(dir / "empty.qcf", "");
    // One byte more than the 128 a dump may hold, the smallest size that must be refused.
    test::WriteFile(dir / "large.qcf", std::string(129, 'x'));
    const std::vector<std::uint8_t> dump(8, 1);
    // The returned function runs later, from the table, when the parameter is gone, so the name is
    // captured by copy. The folder and the dump are captured by reference and live until the end
    // of the test.
    const auto save = [&](const std::string& name) {
        return [&, name] { return FailureText([&] { SaveDump(d + "/" + name, dump); }); };
    };
    const auto load = [&](const std::string& name) {
        return [&, name] { return FailureText([&] { LoadDumpInput(d + "/" + name); }); };
    };
    // Conditions such as a full disk are hard to bring about in a test, so the message for their
    // error code is asked for directly.
    const auto message = [](int code) { return [code] { return FileErrorMessage(code); }; };
    const std::string denied = StoreGerman("File access denied") + ": ";
    const std::string invalid = StoreGerman("Invalid filename") + ": ";
    // The kind of file is translated first and then filled in for %1. The whole sentence is in
    // turn the %2 of the message about a link, so that case checks a text nested two deep.
    const std::string notWritten = StoreGerman("%1, not a regular file; nothing is written there",
                                               {ConfigGerman("a directory")});

    // The paths that cannot be opened for reading give a message alone, while the refused writes
    // add a detail after a colon. LoadDumpInput and LoadDump word the same limit differently,
    // "holds more than" and "larger than", so each has its own case.
    ExpectGermanThenEnglish({
        {"NotFound", load("missing.qcf"), StoreGerman("File not found"), "File not found"},
        {"NotADirectoryOnTheWay", load("file.qcf/x.qcf"), StoreGerman("Invalid filename"),
         "Invalid filename"},
        {"TooManyFiles", message(EMFILE), StoreGerman("Too many open files"),
         "Too many open files"},
        {"AccessDenied", message(EACCES), StoreGerman("File access denied"), "File access denied"},
        {"DiskFull", message(ENOSPC), StoreGerman("Disk full"), "Disk full"},
        {"FileSizeLimit", message(EFBIG), StoreGerman("File size limit reached"),
         "File size limit reached"},
        {"OtherCode", message(EIO), StoreGerman("I/O error %1", {"5"}), "I/O error 5"},
        {"ADirectoryToWriteTo", save("folder.qcf"), denied + notWritten,
         "File access denied: a directory, not a regular file; nothing is written there"},
        {"ALinkToADirectory", save("link.qcf"),
         denied + StoreGerman("it leads to %1, %2", {d + "/folder.qcf", notWritten}),
         "File access denied: it leads to " + d +
             "/folder.qcf, a directory, not a regular file; nothing is written there"},
        {"ADeviceToWriteTo", [&] { return FailureText([&] { SaveDump("/dev/null", dump); }); },
         denied + StoreGerman("%1, not a regular file; nothing is written there",
                              {ConfigGerman("a character device, such as a serial port")}),
         "File access denied: a character device, such as a serial port, not a regular file; "
         "nothing is written there"},
        {"ReadOnly", save("read-only.qcf"), denied + StoreGerman("the file is read-only"),
         "File access denied: the file is read-only"},
        {"MissingFolder", save("missing/new.qcf"),
         invalid + StoreGerman("the folder %1 does not exist", {d + "/missing"}),
         "Invalid filename: the folder " + d + "/missing does not exist"},
        {"AFileAsFolder", save("file.qcf/new.qcf"),
         invalid + StoreGerman("%1 is no folder", {d + "/file.qcf"}),
         "Invalid filename: " + d + "/file.qcf is no folder"},
        {"NoName", [&] { return FailureText([&] { SaveDump("", dump); }); },
         invalid + StoreGerman("no file name was given"),
         "Invalid filename: no file name was given"},
        {"LinkLoop", save("loop-a.qcf"),
         invalid + StoreGerman("the symbolic links lead round in a loop"),
         "Invalid filename: the symbolic links lead round in a loop"},
        {"ADirectoryToRead", load("folder.qcf"),
         denied + StoreGerman("%1, not a dump file", {ConfigGerman("a directory")}),
         "File access denied: a directory, not a dump file"},
        {"EmptyDump", load("empty.qcf"), StoreGerman("is empty, not a dump file"),
         "is empty, not a dump file"},
        {"LargeDump", load("large.qcf"),
         StoreGerman("holds more than 128 bytes, so no dump of the tracker's memory"),
         "holds more than 128 bytes, so no dump of the tracker's memory"},
        {"LargeDumpLoaded", [&] { return FailureText([&] { LoadDump(d + "/large.qcf"); }); },
         StoreGerman("larger than 128 bytes, so no dump of the tracker's memory"),
         "larger than 128 bytes, so no dump of the tracker's memory"},
    });
}

TEST(StoreTexts, PrivateFoldersAndBackupsSpeakTheUsersLanguage) {
    const TTempDir dir;
    const std::string own = (dir / "open/vormel-config").string();
    // The mode is set by a separate chmod because the umask would take write permission away from
    // a folder as it is created.
    fs::create_directories(own);
    ::chmod(own.c_str(), 0777);
    fs::create_directory(dir / "elsewhere");
    fs::create_directory(dir / "linked");
    // The target is an ordinary folder, and it is the link in the path that must be refused.
    fs::create_directory_symlink(dir / "elsewhere", dir / "linked/vormel-config");
    const std::string linked = (dir / "linked/vormel-config").string();

    // Every name of one second taken.
    const std::string full = (dir / "full/vormel-config/backups").string();
    // The first backup of the second gets the plain name without a number, and the returned path
    // supplies the stem for the others.
    const std::string first = KeepBackup(full, std::vector<std::uint8_t>(8, 1), "N0CALL-7", Noon);
    // Cuts off the four characters of ".qcf", so that a number can be put before the ending.
    const std::string stem = first.substr(0, first.size() - 4);
    // Numbering starts at 2, so the loop makes 9,999 files, from "-2.qcf" to "-10000.qcf". That is
    // the 9999 in the expected message, and together with the plain name it uses up the second.
    for (int n = 2; n <= 10000; ++n)
        test::WriteFile(stem + "-" + std::to_string(n) + ".qcf", "x");

    // This text is both the key for looking up the German and the English expected at the end of a
    // message, so it must match the program's wording exactly.
    const std::string why = "The program keeps its records and backups only in a folder that is "
                            "the user's own and that no one else may write to.";
    const std::string warum = StoreGerman(why.c_str());
    const std::string denied = StoreGerman("File access denied") + ": ";
    // The folder asked for is "backups", but the expected error names its parent. The check must
    // therefore cover the folder above and not only the last one in the path.
    const auto make = [](const std::string& folder) {
        return [folder] { return FailureText([&] { MakePrivateFolder(folder + "/backups"); }); };
    };
    ExpectGermanThenEnglish({
        {"OpenToOthers", make(own),
         denied + StoreGerman("%1 may be written to by others", {own}) + ": " + warum,
         "File access denied: " + own + " may be written to by others: " + why},
        {"ALink", make(linked),
         denied + StoreGerman("%1 is a symbolic link, not a folder", {linked}) + ": " + warum,
         "File access denied: " + linked + " is a symbolic link, not a folder: " + why},
        {"EveryNameTaken",
         [&] {
             // The folder, name and second are those of the first call, so the names tried are the
             // very ones taken above.
             return FailureText(
                 [&] { KeepBackup(full, std::vector<std::uint8_t>(8, 2), "N0CALL-7", Noon); });
         },
         StoreGerman("every backup name of this second is taken: %1 and %2 numbered ones",
                     {"20261222T105307Z-N0CALL-7.qcf", "9999"}) +
             ": " + StoreGerman("Wait a second and read again, or clear out %1.", {full}),
         "every backup name of this second is taken: 20261222T105307Z-N0CALL-7.qcf and 9999 "
         "numbered ones: Wait a second and read again, or clear out " +
             full + "."},
        {"NoFolderForBackups",
         [] {
             // Both variables must be absent, since either would supply a folder. They are put
             // back when the function returns, before the texts are compared.
             const TEnvironment data("XDG_DATA_HOME", nullptr);
             const TEnvironment home("HOME", nullptr);
             // This call reports its failure in the result instead of throwing, so the error is
             // read from there and FailureText is not needed.
             const TBackupResult result = KeepReadBackup(std::vector<std::uint8_t>(8, 1), "N0CALL");
             return result.Kept ? std::string("kept") : result.Error;
         },
         StoreGerman("No folder for %1: neither %2 nor HOME is set",
                     {StoreGerman("backups"), "XDG_DATA_HOME"}),
         "No folder for backups: neither XDG_DATA_HOME nor HOME is set"},
        {"NoFolderForTheRecord",
         [] {
             // Records of writes depend on XDG_STATE_HOME where backups depend on XDG_DATA_HOME,
             // and the message must name the right one.
             const TEnvironment state("XDG_STATE_HOME", nullptr);
             const TEnvironment home("HOME", nullptr);
             return FailureText([] { WriteJournalFolder(); });
         },
         StoreGerman("No folder for %1: neither %2 nor HOME is set",
                     {StoreGerman("the write record"), "XDG_STATE_HOME"}),
         "No folder for the write record: neither XDG_STATE_HOME nor HOME is set"},
    });
}

TEST(StoreTexts, TheNoticeOfAnUnfinishedWriteSpeaksTheUsersLanguage) {
    const TTempDir dir;
    // This has to be set before WriteJournalFolder is called, so that the record goes into the
    // temporary folder and the notice is looked for there.
    const TEnvironment state("XDG_STATE_HOME", (dir / "state").c_str());
    const std::string port = (dir / "ttyUSB9").string(); // no such device: taken as named
    // The record is begun and not ended in this test, which is the state the notice reports. Its
    // identity 1, 2, 8 is the same one the notice is asked about below.
    const TWriteRecord record = TWriteJournal(WriteJournalFolder())
                                    .Begin(JournalPort(port), std::vector<std::uint8_t>(9, 1), Noon,
                                           TRecordedIdentity{1, 2, 8});
    const auto notice = [&] {
        const std::optional<TInterruptNotice> said =
            InterruptedWriteNotice(port, TTrackerIdentity{{1, 2, 8}});
        // If no notice comes, the comparison fails with the word "none" instead of reading an
        // empty optional.
        return said ? said->Message + "\n" + said->Detail : std::string("none");
    };
    // The command is something the user types, so the same string is expected inside the German
    // and the English text.
    const std::string command = FinishCommand(JournalPort(port), record.ImagePath);
    ExpectGermanThenEnglish({
        {"Notice", notice,
         StoreGerman("An earlier write to %1 did not end (begun %2); the tracker may hold a mix "
                     "of old and new settings",
                     {JournalPort(port), "2026-12-22 10:53:07 UTC"}) +
             "\n" + StoreGerman("To finish it: %1 (or write the settings again)", {command}),
         "An earlier write to " + JournalPort(port) +
             " did not end (begun 2026-12-22 10:53:07 UTC); the tracker may hold a mix of old "
             "and new settings\nTo finish it: " +
             command + " (or write the settings again)"},
    });
}

TEST(StoreTexts, ABareIoErrorIsKnownByItsCodeInEveryLanguage) {
    // vormelctl adds the system's words to a message that names nothing but the code.
    const TTempDir dir;
    test::WriteFile(dir / "empty.qcf", "");
    // The whole error is returned, not just its text, because IsBareIoError is to be tried with
    // both the message and the code.
    const auto errorOf = [](const std::function<void()>& action) -> EFileError {
        try {
            action();
        } catch (const EFileError& error) {
            return error;
        }
        return EFileError("no error", 0);
    };
    // Each error is made inside the loop, so its message is in the language in force when it is
    // examined. A test on the English words alone would fail in the German round.
    for (const bool german : {true, false}) {
        SCOPED_TRACE(german ? "German" : "English");
        if (german)
            InstallTranslations(QLocale(QLocale::German, QLocale::Germany));
        // EIO has no words of its own and reads "I/O error 5". The next check adds a path after
        // such a message, which must still count as bare.
        EXPECT_TRUE(IsBareIoError(errorOf([] { ThrowFileError(EIO); })));
        EXPECT_TRUE(
            IsBareIoError(EFileError(FileErrorMessage(EBADF) + ": " + dir.Path().string(), EBADF)));
        // ENOENT has a message in words, "File not found", so there is nothing to add to it.
        EXPECT_FALSE(IsBareIoError(errorOf([] { ThrowFileError(ENOENT); })));
        // The text is the same as for a bare error, but the code is 0. The answer must depend on
        // the code as well as on the wording.
        EXPECT_FALSE(IsBareIoError(EFileError(FileErrorMessage(EIO), 0)));
        // A message in words, with a code for which there is no message of its own.
        EXPECT_FALSE(IsBareIoError(errorOf([&] { LoadDumpInput((dir / "empty.qcf").string()); })));
        // The second round needs the English texts, and the language must not carry over into
        // tests that run later.
        RemoveTranslations();
    }
}

} // namespace
} // namespace vormel
