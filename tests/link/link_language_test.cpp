// The link's errors in the user's language: what the serial component, the diagnosis of a port
// that cannot be opened and the conversation with the tracker throw, in German with their
// values in place once the German translation is installed, and in English again once it is
// taken away.

#include "config/request_refused.h"
#include "link/tracker_session.h"
#include "link/transfer_stopped.h"
#include "link/vacomm.h"
#include "link/vacomm_error.h"
#include "link/vacomm_messages.h"
#include "translations/translations.h"

#include "fake_serial_port.h"
#include "link_fixture.h"
#include "tests/support/serial_lock.h"
#include "tests/support/temp_dir.h"
#include "tests/support/translation_text.h"
#include "tracker_script.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QLocale>

#include <cerrno>
#include <fstream>
#include <functional>
#include <ostream>
#include <string_view>
#include <utility>

namespace vormel::test {
namespace {

// The scripted tracker's highest address, so a whole exchange covers the nine addresses 0 to 8.
// The expected texts spell this number out, as in "1 2 8" and "0 to 8", and must change with it.
constexpr std::uint8_t Last = 8;

// What the user is shown of an error: its message and the detail beside it.
struct TShown {
    std::string Message;
    std::string Detail;
};

// Runs `fault` and turns what it throws into text at once, while the language it was worded in is
// still installed. Handlers are tried in order, so EVaCommError comes first: a std::exception
// handler ahead of it would take any error derived from that class and lose the detail.
TShown ShownBy(const std::function<void()>& fault) {
    try {
        fault();
    } catch (const EVaCommError& error) {
        return {error.what(), error.Detail()};
    } catch (const std::exception& error) {
        return {error.what(), {}};
    }
    // A fault that throws nothing yields a text no case expects, so the comparison fails and says
    // why.
    return {"(nothing was thrown)", {}};
}

// One exchange with a scripted tracker, its port and clock fresh for every run.
struct TScripted : TLinkFixture {
    // The bytes the script answers reads with and expects in stores. Cases that write pass this
    // same image, so script and exchange agree byte for byte.
    const TConfigImage Image = SampleImage();
};

// One error and its two wordings. `Fault` runs twice in a test, first in German and then in
// English, so it must build its port, link and counters afresh and leave nothing behind in the
// folder that would upset the second run.
struct TCase {
    const char* Name;
    std::function<void(const std::string& folder)> Fault; // `folder`: the test's own, empty
    // "@" stands for the folder, <EIO> and the like for the system's text of that error
    // number; "*" at the end of a detail: it begins so (the rest is the computer's). The German
    // comes from the translation, looked up once the test runs.
    std::function<TShown()> German;
    // Spelled out in full instead of looked up, so a changed source text shows up here even if its
    // translation still matches.
    TShown English;
};

// GoogleTest finds this by its name and argument types and prints a failing case by name; without
// it the struct would be dumped as raw bytes.
void PrintTo(const TCase& c, std::ostream* out) {
    *out << c.Name;
}

// The search resumes behind the inserted value, so a value that contains the mark is not replaced
// again and the loop ends. With "@" as mark and "/t" as value, "@/a@" becomes "/t/a@", the search
// goes on at 2, finds 4 and gives "/t/a/t". `mark` must not be empty, since an empty one is found
// at every position.
std::string Replaced(std::string text, std::string_view mark, const std::string& value) {
    for (std::size_t at = text.find(mark); at != std::string::npos;
         at = text.find(mark, at + value.size()))
        text.replace(at, mark.size(), value);
    return text;
}

// Fills in what differs between computers and runs. The folder goes first, so an "@" in a system
// text would stay as it is. The error numbers in parentheses are not marks: the cases write them
// as 9, 5 and 25, the Linux values of EBADF, EIO and ENOTTY.
std::string Expected(std::string text, const std::string& folder) {
    text = Replaced(std::move(text), "@", folder);
    for (const auto& [mark, code] :
         {std::pair<const char*, int>{"<EBADF>", EBADF}, {"<EIO>", EIO}, {"<ENOTTY>", ENOTTY}})
        text = Replaced(std::move(text), mark, SystemMessage(code));
    return text;
}

// The message must match in full; only the detail may be given by its beginning. Both checks are
// EXPECT, so a wrong message does not hide a wrong detail.
void ExpectShown(const TShown& shown, const TShown& expected, const std::string& folder) {
    EXPECT_EQ(shown.Message, Expected(expected.Message, folder));
    const std::string detail = Expected(expected.Detail, folder);
    // Cutting one character is in range because the text ends in "*". A detail of "*" alone would
    // accept any text.
    if (detail.ends_with('*'))
        EXPECT_THAT(shown.Detail, ::testing::StartsWith(detail.substr(0, detail.size() - 1)));
    else
        EXPECT_EQ(shown.Detail, detail);
}

// The link's German for an address range, "0 to 8".
std::string Range(int first, int last) {
    return German("Link", "%1 to %2", {std::to_string(first), std::to_string(last)});
}

// The words `a` and `b` begin with alike, and "*": what a detail chosen between them begins with.
std::string CommonStart(const std::string& a, const std::string& b) {
    // Compares byte by byte up to the first difference or the end of the shorter text. "No such
    // device, and" and "No such device. The" share 14 bytes and give "No such device*", which is
    // what the English of that case has written by hand.
    std::size_t n = 0;
    while (n < a.size() && n < b.size() && a[n] == b[n])
        ++n;
    return a.substr(0, n) + "*";
}

// This is the source text handed to the translation lookup, so it has to stay identical to the
// link's own wording, placeholders included.
const char* const NotSerial = "%1 is %2, not a serial device: choose the tracker's port.";
const char* const Slipped =
    "Every request has exactly one reply; a byte beyond that means replies may have slipped to "
    "the wrong addresses, so nothing read was kept. Check the cable, the adapter and what else "
    "talks on the line, then read again.";

// The system's own text for an error number stays as the system gives it: only the link's
// words around it are translated.
const TCase Cases[] = {
    {"RegularFileIsNoSerialDevice",
     [](const std::string& folder) {
         // The stream is a temporary: it is closed at the end of this statement, before Open looks
         // at the file. The second run simply writes the file anew.
         std::ofstream(folder + "/tracker.qcf") << "no line";
         TVaComm().Open(folder + "/tracker.qcf");
     },
     [] {
         // The kind of file is a translation of its own, from the "Config" context, set into the
         // link's sentence. The "@" passes through the lookup as a value and becomes the folder
         // only in Expected.
         return TShown{
             German("Link", "Can't open device %1", {"@/tracker.qcf"}),
             German("Link", NotSerial, {"@/tracker.qcf", German("Config", "a regular file")})};
     },
     {"Can't open device @/tracker.qcf",
      "@/tracker.qcf is a regular file, not a serial device: choose the tracker's port."}},
    {"FolderIsNoSerialDevice",
     [](const std::string& folder) { TVaComm().Open(folder); },
     [] {
         return TShown{German("Link", "Can't open device %1", {"@"}),
                       German("Link", NotSerial, {"@", German("Config", "a directory")})};
     },
     {"Can't open device @", "@ is a directory, not a serial device: choose the tracker's port."}},
    {"DeviceWithoutLineSettings",
     [](const std::string& folder) {
         const std::string null = DeviceWithoutLineSettings(folder);
         try {
             TVaComm().Open(null);
         } catch (const EVaCommError& error) {
             // The node's name is this process's own: shown as the folder's.
             std::string detail = error.Detail();
             // Only a path at the very start is swapped for the fixed name. A detail that begins
             // otherwise is thrown on unchanged and then fails the comparison.
             if (detail.starts_with(null))
                 detail.replace(0, null.size(), "NULL");
             throw EVaCommError(error.what(), detail);
         }
     },
     [] {
         return TShown{
             German("Link", "Error writing dcb (%1), %2", {"25", "<ENOTTY>"}),
             German("Link", NotSerial, {"NULL", German("Link", "a device without line settings")})};
     },
     {"Error writing dcb (25), <ENOTTY>",
      "NULL is a device without line settings, not a serial device: choose the tracker's "
      "port."}},
    {"NoSuchDevice",
     [](const std::string& folder) { TVaComm().Open(folder + "/ttyUSB9"); },
     [] {
         // The detail depends on whether this computer has serial ports, so only the words both
         // variants share are checked.
         return TShown{
             German("Link", "Invalid port number (%1)", {"@/ttyUSB9"}),
             CommonStart(German("Link", "No such device, and this computer shows no serial port: "
                                        "plug in the tracker's cable or adapter, then choose its "
                                        "port."),
                         German("Link", "No such device. The serial ports of this computer: %1."))};
     },
     {"Invalid port number (@/ttyUSB9)", "No such device*"}},
    {"PermissionNamesTheGroup",
     [](const std::string&) {
         // Thrown by hand from the functions that word it, so the outcome does not depend on the
         // user's rights or on a real port.
         throw EVaCommError(CantOpenMessage("/dev/ttyUSB0"),
                            PermissionDetail("/dev/ttyUSB0", "uucp"));
     },
     [] {
         return TShown{German("Link", "Can't open device %1", {"/dev/ttyUSB0"}),
                       German("Link",
                              "Permission denied: your user may not use %1. Add it to the %2 group "
                              "(sudo usermod -aG %2 $USER), then log out and in again.",
                              {"/dev/ttyUSB0", "uucp"})};
     },
     {"Can't open device /dev/ttyUSB0",
      "Permission denied: your user may not use /dev/ttyUSB0. Add it to the uucp group (sudo "
      "usermod -aG uucp $USER), then log out and in again."}},
    {"HeldByAnotherProgram",
     [](const std::string&) {
         // The message names the port as the user gave it, the detail the device that is held. The
         // two holders are joined with a comma.
         throw EVaCommError(CantOpenMessage("COM3"),
                            HeldDetail("/dev/ttyS2", {"minicom (pid 12)", "screen (pid 40)"}));
     },
     [] {
         return TShown{German("Link", "Can't open device %1", {"COM3"}),
                       German("Link", "%1 is held by %2: close that program, then try again.",
                              {"/dev/ttyS2", "minicom (pid 12), screen (pid 40)"})};
     },
     {"Can't open device COM3", "/dev/ttyS2 is held by minicom (pid 12), screen (pid 40): close "
                                "that program, then try again."}},
    {"ReadError",
     [](const std::string&) {
         // The port was never opened, hence the EBADF; no device is needed.
         std::uint8_t byte = 0;
         TVaComm().ReadByte(byte);
     },
     [] {
         return TShown{German("Link", "Read error (%1), %2", {"9", "<EBADF>"}), ""};
     },
     {"Read error (9), <EBADF>", ""}},
    {"WriteError",
     [](const std::string&) { TVaComm().WriteByte('!'); },
     [] {
         return TShown{German("Link", "Write error (%1), %2", {"9", "<EBADF>"}), ""};
     },
     {"Write error (9), <EBADF>", ""}},
    {"EmptyPortName",
     [](const std::string&) {
         TScripted tracker;
         tracker.Link.Open("");
     },
     [] {
         return TShown{German("Link", "no port given: the port name is empty"),
                       German("Link", "Name the serial port the tracker is on, such as "
                                      "/dev/ttyUSB0 or COM1.")};
     },
     {"no port given: the port name is empty",
      "Name the serial port the tracker is on, such as /dev/ttyUSB0 or COM1."}},
    {"IncompleteIdentity",
     [](const std::string&) {
         TScripted tracker;
         // The letters and two identity bytes arrive, but the last address that should follow them
         // does not.
         ExpectHello(tracker.Port, {'A', 'T', 1, 2});
         TConfigImage image;
         ReadTracker(tracker.Link, "COM1", image, {});
     },
     [] {
         return TShown{German("Link", "Incomplete identity from the tracker"), ""};
     },
     {"Incomplete identity from the tracker", ""}},
    {"StrayBytesAfterTheIdentity",
     [](const std::string&) {
         TScripted tracker;
         // A complete identity, then one byte too many.
         ExpectHello(tracker.Port, {'A', 'T', 1, 2, Last, 0x55});
         TConfigImage image;
         ReadTracker(tracker.Link, "COM1", image, {});
     },
     [] {
         return TShown{German("Link", "unexpected bytes from the tracker after the identity"),
                       German("Link", Slipped)};
     },
     {"unexpected bytes from the tracker after the identity",
      "Every request has exactly one reply; a byte beyond that means replies may have slipped to "
      "the wrong addresses, so nothing read was kept. Check the cable, the adapter and what else "
      "talks on the line, then read again."}},
    {"StrayBytesDuringTheRead",
     [](const std::string&) {
         TScripted tracker;
         ExpectHello(tracker.Port, HelloAnswer(Last));
         // One request is answered with two bytes: the right value and a surplus one.
         tracker.Port.Expect({'R', 0}).Answer({tracker.Image.At(0), 0x55}, TrackerDelay);
         TConfigImage image;
         ReadTracker(tracker.Link, "COM1", image, {});
     },
     [] {
         return TShown{German("Link", "unexpected bytes from the tracker during the read"),
                       German("Link", Slipped)};
     },
     {"unexpected bytes from the tracker during the read", "Every request has exactly one*"}},
    {"IdentityChanged",
     [](const std::string&) {
         TScripted tracker;
         ExpectHello(tracker.Port, HelloAnswer(Last));
         ExpectReads(tracker.Port, tracker.Image, Last);
         ExpectEnd(tracker.Port);
         // The same link carries both commands, so the identity 1 2 8 from the read is what this
         // hello's 1 2 5 is held against. No store is scripted after it.
         ExpectHello(tracker.Port, HelloAnswer(5));
         TConfigImage image;
         ReadTracker(tracker.Link, "COM1", image, {});
         WriteTracker(tracker.Link, "COM1", image, {});
     },
     [] {
         return TShown{German("Link", "the tracker's identity changed during the command"),
                       German("Link",
                              "Its first hello was answered with the identity %1, this one with "
                              "%2: another tracker, or a line that garbles its answers. Nothing of "
                              "this exchange was kept; check the cable and run the command again.",
                              {"1 2 8", "1 2 5"})};
     },
     {"the tracker's identity changed during the command",
      "Its first hello was answered with the identity 1 2 8, this one with 1 2 5: another "
      "tracker, or a line that garbles its answers. Nothing of this exchange was kept; check the "
      "cable and run the command again."}},
    {"NoReplyAtAnAddress",
     [](const std::string&) {
         TScripted tracker;
         ExpectHello(tracker.Port, HelloAnswer(Last));
         ExpectReads(tracker.Port, tracker.Image, 2);
         // Addresses 0 to 2 are answered; the request for 3 is expected but gets no answer.
         tracker.Port.Expect({'R', 3});
         TConfigImage image;
         ReadTracker(tracker.Link, "COM1", image, {});
     },
     [] {
         return TShown{German("Link", "No reply from the tracker at address %1", {"3"}), ""};
     },
     {"No reply from the tracker at address 3", ""}},
    {"ReadsDisagree",
     [](const std::string&) {
         // The list is out of order on purpose of the check: the text sorts it and folds the run 7
         // to 12, while 3 and 40 stand alone.
         throw EUnconfirmedReadError({40, 3, 7, 8, 9, 10, 11, 12});
     },
     [] {
         return TShown{German("Link", "reads of the tracker do not agree at addresses %1",
                              {"3, " + Range(7, 12) + ", 40"}),
                       German("Link",
                              "%1 whole reads were made and no two in a row agreed byte for byte, "
                              "so nothing read was kept. Check the cable and the adapter, then "
                              "read again.",
                              {"4"})};
     },
     {"reads of the tracker do not agree at addresses 3, 7 to 12, 40",
      "4 whole reads were made and no two in a row agreed byte for byte, so nothing read was "
      "kept. Check the cable and the adapter, then read again."}},
    {"ReadStopped",
     [](const std::string&) {
         TScripted tracker;
         ExpectHello(tracker.Port, HelloAnswer(Last));
         ExpectReads(tracker.Port, tracker.Image, 1);
         ExpectEnd(tracker.Port);
         int checks = 0;
         // The first two checks see 0 and 1 and let the read go on, the third sees 2 and stops it,
         // so just addresses 0 and 1 are read. The end byte is still expected after that. The
         // counter is local because a shared one would stop the second run at once.
         tracker.Link.SetStopCheck([&checks] { return checks++ >= 2; });
         TConfigImage image;
         ReadTracker(tracker.Link, "COM1", image, {});
     },
     [] {
         return TShown{German("Link", "Read interrupted; nothing was kept"), ""};
     },
     {"Read interrupted; nothing was kept", ""}},
    {"WriteStopped",
     [](const std::string&) {
         TScripted tracker;
         ExpectHello(tracker.Port, HelloAnswer(Last));
         ExpectStores(tracker.Port, tracker.Image, 3);
         ExpectEnd(tracker.Port);
         int checks = 0;
         // Checks 0 to 3 pass and the fifth stops the write, which leaves addresses 0 to 3 stored.
         tracker.Link.SetStopCheck([&checks] { return checks++ >= 4; });
         WriteTracker(tracker.Link, "COM1", tracker.Image, {});
     },
     [] {
         return TShown{German("Link", "Write interrupted: %1",
                              {German("Link",
                                      "stored addresses %1 of %2; the tracker now holds a mix of "
                                      "old and new settings",
                                      {Range(0, 3), Range(0, 8)})}),
                       ""};
     },
     {"Write interrupted: stored addresses 0 to 3 of 0 to 8; the tracker now holds a mix of old "
      "and new settings",
      ""}},
    {"WriteStoppedBeforeItsFirstStore",
     [](const std::string&) {
         // The neighbours 32 and 33 are listed singly here, unlike the longer run 7 to 12 in
         // ReadsDisagree.
         throw ETransferStopped(TStoreReach(0, 127, {32, 33, 71}));
     },
     [] {
         return TShown{German("Link", "Write interrupted: %1",
                              {German("Link",
                                      "stored nothing of addresses %1; the tracker's settings are "
                                      "unchanged",
                                      {"32, 33, 71"})}),
                       ""};
     },
     {"Write interrupted: stored nothing of addresses 32, 33, 71; the tracker's settings are "
      "unchanged",
      ""}},
    {"LineFailedDuringTheStores",
     [](const std::string&) {
         TScripted tracker;
         ExpectHello(tracker.Port, HelloAnswer(Last));
         ExpectStores(tracker.Port, tracker.Image, 2);
         // The store at 3 fails in the port, so the reach in the detail ends at 2. The error text
         // is made inside the fault and is therefore worded in the language of that run.
         tracker.Port.Expect({'W', 3, tracker.Image.At(3)}).FailWrite(WriteErrorMessage(EIO));
         WriteTracker(tracker.Link, "COM1", tracker.Image, {});
     },
     [] {
         return TShown{German("Link", "Write error (%1), %2", {"5", "<EIO>"}),
                       German("Link",
                              "sent store requests for addresses %1 of %2 before the line failed; "
                              "the tracker may now hold a mix of old and new settings",
                              {Range(0, 2), Range(0, 8)})};
     },
     {"Write error (5), <EIO>",
      "sent store requests for addresses 0 to 2 of 0 to 8 before the line failed; the tracker "
      "may now hold a mix of old and new settings"}},
    {"StoreBeyondTheTrackersMemory",
     [](const std::string&) {
         TScripted tracker;
         ExpectHello(tracker.Port, HelloAnswer(Last));
         ExpectEnd(tracker.Port);
         // Address 2 would fit, yet the script holds no store for it: one address out of range
         // refuses the whole list before anything is stored.
         StoreTracker(tracker.Link, "COM1", tracker.Image, {2, 20}, {});
     },
     [] {
         return TShown{German("Link",
                              "address %1 lies beyond the tracker's memory (addresses 0 to %2); "
                              "nothing was stored",
                              {"20", "8"}),
                       ""};
     },
     {"address 20 lies beyond the tracker's memory (addresses 0 to 8); nothing was stored", ""}},
};

class LinkLanguageTest : public ::testing::TestWithParam<TCase> {
  protected:
    // Also runs when a check failed or the body threw, so German does not leak into the tests that
    // follow in this process. After a normal run it removes the translations a second time.
    void TearDown() override { RemoveTranslations(); }
    const TTempDir Dir;
};

TEST_P(LinkLanguageTest, SaysTheErrorInGermanAndInEnglishAgainOnceTheGermanIsTakenAway) {
    const TCase& c = GetParam();
    const std::string folder = Dir.Path().string();
    // Must come before both the fault and `c.German()`, since each takes its words from the
    // translation installed at that moment.
    InstallTranslations(QLocale(QLocale::German, QLocale::Germany));
    {
        SCOPED_TRACE("German");
        ExpectShown(ShownBy([&] { c.Fault(folder); }), c.German(), folder);
    }
    RemoveTranslations();
    {
        SCOPED_TRACE("English");
        // The fault is run again instead of reusing the first error, whose text was already fixed
        // in German.
        ExpectShown(ShownBy([&] { c.Fault(folder); }), c.English, folder);
    }
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Errors, LinkLanguageTest, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace vormel::test
