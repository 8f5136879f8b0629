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

constexpr std::uint8_t Last = 8;

// What the user is shown of an error: its message and the detail beside it.
struct TShown {
    std::string Message;
    std::string Detail;
};

TShown ShownBy(const std::function<void()>& fault) {
    try {
        fault();
    } catch (const EVaCommError& error) {
        return {error.what(), error.Detail()};
    } catch (const std::exception& error) {
        return {error.what(), {}};
    }
    return {"(nothing was thrown)", {}};
}

// One exchange with a scripted tracker, its port and clock fresh for every run.
struct TScripted : TLinkFixture {
    const TConfigImage Image = SampleImage();
};

struct TCase {
    const char* Name;
    std::function<void(const std::string& folder)> Fault; // `folder`: the test's own, empty
    // "@" stands for the folder, <EIO> and the like for the system's text of that error
    // number; "*" at the end of a detail: it begins so (the rest is the computer's).
    TShown German;
    TShown English;
};

void PrintTo(const TCase& c, std::ostream* out) {
    *out << c.Name;
}

std::string Replaced(std::string text, std::string_view mark, const std::string& value) {
    for (std::size_t at = text.find(mark); at != std::string::npos;
         at = text.find(mark, at + value.size()))
        text.replace(at, mark.size(), value);
    return text;
}

std::string Expected(std::string text, const std::string& folder) {
    text = Replaced(std::move(text), "@", folder);
    for (const auto& [mark, code] :
         {std::pair<const char*, int>{"<EBADF>", EBADF}, {"<EIO>", EIO}, {"<ENOTTY>", ENOTTY}})
        text = Replaced(std::move(text), mark, SystemMessage(code));
    return text;
}

void ExpectShown(const TShown& shown, const TShown& expected, const std::string& folder) {
    EXPECT_EQ(shown.Message, Expected(expected.Message, folder));
    const std::string detail = Expected(expected.Detail, folder);
    if (detail.ends_with('*'))
        EXPECT_THAT(shown.Detail, ::testing::StartsWith(detail.substr(0, detail.size() - 1)));
    else
        EXPECT_EQ(shown.Detail, detail);
}

// The system's own text for an error number stays as the system gives it: only the link's
// words around it are translated.
const TCase Cases[] = {
    {"RegularFileIsNoSerialDevice",
     [](const std::string& folder) {
         std::ofstream(folder + "/tracker.qcf") << "no line";
         TVaComm().Open(folder + "/tracker.qcf");
     },
     {"Gerät @/tracker.qcf kann nicht geöffnet werden",
      "@/tracker.qcf ist eine reguläre Datei, kein serielles Gerät: Wählen Sie den Port des "
      "Trackers."},
     {"Can't open device @/tracker.qcf",
      "@/tracker.qcf is a regular file, not a serial device: choose the tracker's port."}},
    {"FolderIsNoSerialDevice",
     [](const std::string& folder) { TVaComm().Open(folder); },
     {"Gerät @ kann nicht geöffnet werden",
      "@ ist ein Verzeichnis, kein serielles Gerät: Wählen Sie den Port des Trackers."},
     {"Can't open device @", "@ is a directory, not a serial device: choose the tracker's port."}},
    {"DeviceWithoutLineSettings",
     [](const std::string& folder) {
         const std::string null = DeviceWithoutLineSettings(folder);
         try {
             TVaComm().Open(null);
         } catch (const EVaCommError& error) {
             // The node's name is this process's own: shown as the folder's.
             std::string detail = error.Detail();
             if (detail.starts_with(null))
                 detail.replace(0, null.size(), "NULL");
             throw EVaCommError(error.what(), detail);
         }
     },
     {"Fehler beim Schreiben des DCB (25), <ENOTTY>",
      "NULL ist ein Gerät ohne Leitungseinstellungen, kein serielles Gerät: Wählen Sie den Port "
      "des Trackers."},
     {"Error writing dcb (25), <ENOTTY>",
      "NULL is a device without line settings, not a serial device: choose the tracker's "
      "port."}},
    {"NoSuchDevice",
     [](const std::string& folder) { TVaComm().Open(folder + "/ttyUSB9"); },
     {"Ungültige Portnummer (@/ttyUSB9)", "Kein solches Gerät*"},
     {"Invalid port number (@/ttyUSB9)", "No such device*"}},
    {"PermissionNamesTheGroup",
     [](const std::string&) {
         throw EVaCommError(CantOpenMessage("/dev/ttyUSB0"),
                            PermissionDetail("/dev/ttyUSB0", "uucp"));
     },
     {"Gerät /dev/ttyUSB0 kann nicht geöffnet werden",
      "Zugriff verweigert: Ihr Benutzer darf /dev/ttyUSB0 nicht verwenden. Fügen Sie ihn der "
      "Gruppe uucp hinzu (sudo usermod -aG uucp $USER), melden Sie sich dann ab und wieder an."},
     {"Can't open device /dev/ttyUSB0",
      "Permission denied: your user may not use /dev/ttyUSB0. Add it to the uucp group (sudo "
      "usermod -aG uucp $USER), then log out and in again."}},
    {"HeldByAnotherProgram",
     [](const std::string&) {
         throw EVaCommError(CantOpenMessage("COM3"),
                            HeldDetail("/dev/ttyS2", {"minicom (pid 12)", "screen (pid 40)"}));
     },
     {"Gerät COM3 kann nicht geöffnet werden",
      "/dev/ttyS2 ist von minicom (pid 12), screen (pid 40) belegt: Schließen Sie dieses "
      "Programm und versuchen Sie es dann erneut."},
     {"Can't open device COM3", "/dev/ttyS2 is held by minicom (pid 12), screen (pid 40): close "
                                "that program, then try again."}},
    {"ReadError",
     [](const std::string&) {
         std::uint8_t byte = 0;
         TVaComm().ReadByte(byte);
     },
     {"Lesefehler (9), <EBADF>", ""},
     {"Read error (9), <EBADF>", ""}},
    {"WriteError",
     [](const std::string&) { TVaComm().WriteByte('!'); },
     {"Schreibfehler (9), <EBADF>", ""},
     {"Write error (9), <EBADF>", ""}},
    {"EmptyPortName",
     [](const std::string&) {
         TScripted tracker;
         tracker.Link.Open("");
     },
     {"kein Port angegeben: Der Portname ist leer",
      "Geben Sie die serielle Schnittstelle an, an der der Tracker hängt, etwa /dev/ttyUSB0 oder "
      "COM1."},
     {"no port given: the port name is empty",
      "Name the serial port the tracker is on, such as /dev/ttyUSB0 or COM1."}},
    {"IncompleteIdentity",
     [](const std::string&) {
         TScripted tracker;
         ExpectHello(tracker.Port, {'A', 'T', 1, 2});
         TConfigImage image;
         ReadTracker(tracker.Link, "COM1", image, {});
     },
     {"Unvollständige Kennung vom Tracker", ""},
     {"Incomplete identity from the tracker", ""}},
    {"StrayBytesAfterTheIdentity",
     [](const std::string&) {
         TScripted tracker;
         ExpectHello(tracker.Port, {'A', 'T', 1, 2, Last, 0x55});
         TConfigImage image;
         ReadTracker(tracker.Link, "COM1", image, {});
     },
     {"unerwartete Bytes vom Tracker nach der Kennung",
      "Jede Anfrage hat genau eine Antwort; ein Byte darüber hinaus bedeutet, dass Antworten zu "
      "falschen Adressen verrutscht sein können, daher wurde nichts Gelesenes behalten. Prüfen "
      "Sie das Kabel, den Adapter und was sonst auf der Leitung sendet, und lesen Sie dann "
      "erneut."},
     {"unexpected bytes from the tracker after the identity",
      "Every request has exactly one reply; a byte beyond that means replies may have slipped to "
      "the wrong addresses, so nothing read was kept. Check the cable, the adapter and what else "
      "talks on the line, then read again."}},
    {"StrayBytesDuringTheRead",
     [](const std::string&) {
         TScripted tracker;
         ExpectHello(tracker.Port, HelloAnswer(Last));
         tracker.Port.Expect({'R', 0}).Answer({tracker.Image.At(0), 0x55}, TrackerDelay);
         TConfigImage image;
         ReadTracker(tracker.Link, "COM1", image, {});
     },
     {"unerwartete Bytes vom Tracker während des Lesens", "Jede Anfrage hat genau eine Antwort*"},
     {"unexpected bytes from the tracker during the read", "Every request has exactly one*"}},
    {"IdentityChanged",
     [](const std::string&) {
         TScripted tracker;
         ExpectHello(tracker.Port, HelloAnswer(Last));
         ExpectReads(tracker.Port, tracker.Image, Last);
         ExpectEnd(tracker.Port);
         ExpectHello(tracker.Port, HelloAnswer(5));
         TConfigImage image;
         ReadTracker(tracker.Link, "COM1", image, {});
         WriteTracker(tracker.Link, "COM1", image, {});
     },
     {"die Kennung des Trackers hat sich während des Befehls geändert",
      "Das erste Hallo des Befehls wurde mit der Kennung 1 2 8 beantwortet, dieses mit 1 2 5: ein "
      "anderer Tracker oder eine Leitung, die seine Antworten verfälscht. Nichts von diesem "
      "Austausch wurde behalten; prüfen Sie das Kabel und führen Sie den Befehl erneut aus."},
     {"the tracker's identity changed during the command",
      "Its first hello was answered with the identity 1 2 8, this one with 1 2 5: another "
      "tracker, or a line that garbles its answers. Nothing of this exchange was kept; check the "
      "cable and run the command again."}},
    {"NoReplyAtAnAddress",
     [](const std::string&) {
         TScripted tracker;
         ExpectHello(tracker.Port, HelloAnswer(Last));
         ExpectReads(tracker.Port, tracker.Image, 2);
         tracker.Port.Expect({'R', 3});
         TConfigImage image;
         ReadTracker(tracker.Link, "COM1", image, {});
     },
     {"Keine Antwort des Trackers für Adresse 3", ""},
     {"No reply from the tracker at address 3", ""}},
    {"ReadsDisagree",
     [](const std::string&) {
         throw EUnconfirmedReadError({40, 3, 7, 8, 9, 10, 11, 12});
     },
     {"die Lesevorgänge des Trackers stimmen bei den Adressen 3, 7 bis 12, 40 nicht überein",
      "Es wurden 4 vollständige Lesevorgänge gemacht, und keine zwei aufeinanderfolgenden "
      "stimmten Byte für Byte überein, daher wurde nichts Gelesenes behalten. Prüfen Sie das "
      "Kabel und den Adapter und lesen Sie dann erneut."},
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
         tracker.Link.SetStopCheck([&checks] { return checks++ >= 2; });
         TConfigImage image;
         ReadTracker(tracker.Link, "COM1", image, {});
     },
     {"Lesen unterbrochen; nichts wurde behalten", ""},
     {"Read interrupted; nothing was kept", ""}},
    {"WriteStopped",
     [](const std::string&) {
         TScripted tracker;
         ExpectHello(tracker.Port, HelloAnswer(Last));
         ExpectStores(tracker.Port, tracker.Image, 3);
         ExpectEnd(tracker.Port);
         int checks = 0;
         tracker.Link.SetStopCheck([&checks] { return checks++ >= 4; });
         WriteTracker(tracker.Link, "COM1", tracker.Image, {});
     },
     {"Schreiben unterbrochen: Adressen 0 bis 3 von 0 bis 8 gespeichert; der Tracker enthält "
      "jetzt eine Mischung aus alten und neuen Einstellungen",
      ""},
     {"Write interrupted: stored addresses 0 to 3 of 0 to 8; the tracker now holds a mix of old "
      "and new settings",
      ""}},
    {"WriteStoppedBeforeItsFirstStore",
     [](const std::string&) {
         throw ETransferStopped(TStoreReach(0, 127, {32, 33, 71}));
     },
     {"Schreiben unterbrochen: von den Adressen 32, 33, 71 nichts gespeichert; die "
      "Einstellungen des Trackers sind unverändert",
      ""},
     {"Write interrupted: stored nothing of addresses 32, 33, 71; the tracker's settings are "
      "unchanged",
      ""}},
    {"LineFailedDuringTheStores",
     [](const std::string&) {
         TScripted tracker;
         ExpectHello(tracker.Port, HelloAnswer(Last));
         ExpectStores(tracker.Port, tracker.Image, 2);
         tracker.Port.Expect({'W', 3, tracker.Image.At(3)}).FailWrite(WriteErrorMessage(EIO));
         WriteTracker(tracker.Link, "COM1", tracker.Image, {});
     },
     {"Schreibfehler (5), <EIO>",
      "Speicheranfragen für die Adressen 0 bis 2 von 0 bis 8 gesendet, bevor die Leitung "
      "ausfiel; der Tracker kann jetzt eine Mischung aus alten und neuen Einstellungen "
      "enthalten"},
     {"Write error (5), <EIO>",
      "sent store requests for addresses 0 to 2 of 0 to 8 before the line failed; the tracker "
      "may now hold a mix of old and new settings"}},
    {"StoreBeyondTheTrackersMemory",
     [](const std::string&) {
         TScripted tracker;
         ExpectHello(tracker.Port, HelloAnswer(Last));
         ExpectEnd(tracker.Port);
         StoreTracker(tracker.Link, "COM1", tracker.Image, {2, 20}, {});
     },
     {"die Adresse 20 liegt außerhalb des Speichers des Trackers (Adressen 0 bis 8); nichts "
      "wurde gespeichert",
      ""},
     {"address 20 lies beyond the tracker's memory (addresses 0 to 8); nothing was stored", ""}},
};

class LinkLanguageTest : public ::testing::TestWithParam<TCase> {
  protected:
    void TearDown() override { RemoveTranslations(); }
    const TTempDir Dir;
};

TEST_P(LinkLanguageTest, SaysTheErrorInGermanAndInEnglishAgainOnceTheGermanIsTakenAway) {
    const TCase& c = GetParam();
    const std::string folder = Dir.Path().string();
    InstallTranslations(QLocale(QLocale::German, QLocale::Germany));
    {
        SCOPED_TRACE("German");
        ExpectShown(ShownBy([&] { c.Fault(folder); }), c.German, folder);
    }
    RemoveTranslations();
    {
        SCOPED_TRACE("English");
        ExpectShown(ShownBy([&] { c.Fault(folder); }), c.English, folder);
    }
}

INSTANTIATE_TEST_SUITE_P(Errors, LinkLanguageTest, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace vormel::test
