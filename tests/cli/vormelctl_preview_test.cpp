// vormelctl preview and symbols, run as a user runs them.

#include "tests/support/command_runner.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <map>

namespace vormel {
namespace {

// Checks preview and symbols by running the vormelctl program itself and comparing its exit
// status, standard output and standard error with the expected text. Encode makes a dump with the
// tool's own encode command, and Run then names that dump in a second command. Both work in the
// fixture's temporary folder, so plain names such as a.qcf are enough, but a dump must exist
// before the command that reads it. Hostile bytes are written to the folder directly.
class VormelctlPreview : public testing::Test {
  protected:
    test::TCommandResult Run(const std::vector<std::string>& args) {
        return test::RunCommand(VORMELCTL_PATH, args, Folder_.Path().string());
    }
    // A dump of the window's start values with these settings, each setting given once.
    void Encode(const std::string& file, const std::vector<std::string>& settings) {
        // A map keeps one value per name, so a caller's setting replaces the start value.
        // Appending it instead would give encode the same setting twice, which it refuses.
        std::map<std::string, std::string> values = {
            {"BeaconInterval", "10"}, {"TxDelay", "200"},       {"LowSpeed", "9"},
            {"HighSpeed", "93"},      {"SlowBeaconRate", "30"}, {"FastBeaconRate", "60"},
            {"SymbolTable", "/"},     {"SymbolCode", ">"},      {"BeaconTextInterval", "1"}};
        // The first "=" splits name from value, so "Path=" sets an empty value. A setting must
        // hold a "=": without one, npos + 1 wraps to 0 and the whole string becomes both name and
        // value.
        for (const std::string& setting : settings)
            values[setting.substr(0, setting.find('='))] = setting.substr(setting.find('=') + 1);
        std::vector<std::string> args = {"encode"};
        for (const auto& [name, value] : values)
            args.push_back(name + "=" + value);
        args.insert(args.end(), {"-o", file});
        const auto encoded = Run(args);
        ASSERT_EQ(encoded.ExitCode, 0) << encoded.Err;
    }
    test::TTempDir Folder_;
};

bool Holds(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST_F(VormelctlPreview, PrintsTheFramesWithTheTextInItsPlace) {
    // The text interval equals the pathing rate of 3, so text and path fall on the same frame and
    // only two kinds of frame remain. The call sign is typed in lower case and expected in
    // capitals.
    Encode("a.qcf", {"CallSign=n0call-7", "Path=WIDE1-1", "BeaconText=Hello", "CseSpd=yes",
                     "Altitude=yes", "BeaconTextInterval=3"});
    // Minutes are the fraction of a degree times 60: 0.8688 * 60 = 52.128 gives 3352.13S, and
    // 0.2093 * 60 = 12.558 gives 15112.56E.
    const auto shown = Run({"preview", "--at", "-33.8688,151.2093", "--course", "271", "--speed",
                            "100", "--altitude", "1000", "a.qcf"});
    ASSERT_EQ(shown.ExitCode, 0) << shown.Err;
    // 100 km/h are 54 knots, 1000 m are 3281 feet.
    // The pathing rate of the start values, 3, sends frame 3 of every 3 via the path: the one
    // with the text.
    const std::string info = ":!3352.13S/15112.56E>271/054/A=003281";
    EXPECT_TRUE(Holds(shown.Out, "Frames (the beacon text in frame 3 of every 3):\n")) << shown.Out;
    EXPECT_TRUE(Holds(shown.Out, "  1-2     direct   N0CALL-7>APVQJM" + info + "\n")) << shown.Out;
    EXPECT_TRUE(Holds(shown.Out, "  3       via path N0CALL-7>APVQJM,WIDE1-1" + info + "Hello\n"))
        << shown.Out;
    EXPECT_TRUE(Holds(shown.Out, "Path: frame 3 of every 3 via WIDE1-1, the others direct"));
    EXPECT_TRUE(Holds(shown.Out, "ms on the air at 1200 bit/s with 200.0 ms Tx delay"));
    EXPECT_TRUE(Holds(shown.Out, "Symbol: /> car\n"));
    EXPECT_TRUE(Holds(shown.Out, "SmartBeaconing (slow rate 30 min below 9 km/h, fast rate 60 s "
                                 "above 93 km/h):"));
    EXPECT_FALSE(Holds(shown.Out, "Warnings:"));
    // The samples are said once, on standard error, not in the frames.
    EXPECT_EQ(shown.Err, "vormelctl: position -33.868800,151.209300, course 271, speed 100 km/h "
                         "and altitude 1000 m are samples; the tracker sends its GPS's (--at, "
                         "--course, --speed, --altitude)\n");
}

TEST_F(VormelctlPreview, SeveralFilesEachUnderItsNameAndTheWorstExitStatus) {
    Encode("a.qcf", {"CallSign=N0CALL", "Path=", "BeaconText="});
    // PathingRate=1 sends every frame via the path, so b has a single row too. D is no symbol of
    // the table "/", which brings the warning.
    Encode("b.qcf",
           {"CallSign=N0CALL-15", "Path=WIDE2", "SymbolCode=D", "BeaconText=", "PathingRate=1"});
    // The missing file stands in the middle to show that b is still previewed after the failure,
    // while the exit status stays 1.
    const auto shown = Run({"preview", "a.qcf", "missing.qcf", "b.qcf"});
    EXPECT_EQ(shown.ExitCode, 1);
    EXPECT_TRUE(Holds(shown.Err, "missing.qcf")) << shown.Err;
    // rfind from position 0 can match only at the very start, so the output must begin with a's
    // heading. Without --at the sample position is 0,0.
    EXPECT_EQ(shown.Out.rfind("a.qcf:\nFrames (no beacon text: every frame alike):\n"
                              "  1       N0CALL>APVQJM:!0000.00N/00000.00E>\n",
                              0),
              0u)
        << shown.Out;
    EXPECT_TRUE(Holds(shown.Out, "\n\nb.qcf:\nFrames (no beacon text: every frame alike):\n"
                                 "  1       N0CALL-15>APVQJM,WIDE2:!0000.00N/00000.00ED\n"))
        << shown.Out;
    // check's warning about the symbol beside b's frames.
    EXPECT_TRUE(Holds(shown.Out, "Symbol: /D (no APRS symbol)\n"));
    EXPECT_TRUE(Holds(shown.Out, "Warnings:\n"));
    EXPECT_TRUE(Holds(shown.Out, "\n  SymbolCode 'D': no APRS symbol of the primary"));

    const auto checked = Run({"check", "b.qcf"});
    EXPECT_EQ(checked.ExitCode, 1);
    EXPECT_TRUE(Holds(checked.Out, "SymbolCode 'D': no APRS symbol")) << checked.Out;
}

TEST_F(VormelctlPreview, JsonGivesTheSame) {
    // With the text in every frame the two entries differ by the path alone. Overlay A takes the
    // place of the table character between latitude and longitude: 0000.00NA00000.00E.
    Encode("a.qcf", {"CallSign=N0CALL-7", "Path=WIDE1-1", "BeaconText=Hi", "BeaconTextInterval=1",
                     "SymbolTable=A", "SymbolCode=>"});
    const auto shown = Run({"preview", "--json", "a.qcf"});
    ASSERT_EQ(shown.ExitCode, 0) << shown.Err;
    QJsonParseError error;
    // On broken JSON fromJson gives a null document whose object() is empty, so the error is
    // tested before any key is read.
    const QJsonObject object =
        QJsonDocument::fromJson(QByteArray::fromStdString(shown.Out), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << shown.Out;
    // The start values' pathing rate 3: frame 3 of every 3 via the path, the others direct.
    const QJsonArray frames = object["frames"].toArray();
    ASSERT_EQ(frames.size(), 2);
    EXPECT_EQ(frames[0]["monitor"].toString(), "N0CALL-7>APVQJM,WIDE1-1:!0000.00NA00000.00E>Hi");
    EXPECT_TRUE(frames[0]["via_path"].toBool());
    EXPECT_EQ(frames[1]["monitor"].toString(), "N0CALL-7>APVQJM:!0000.00NA00000.00E>Hi");
    EXPECT_FALSE(frames[1]["via_path"].toBool());
    EXPECT_TRUE(frames[0]["beacon_text"].toBool());
    EXPECT_GT(frames[0]["bits"].toInt(), 0);
    EXPECT_EQ(object["pathing"]["every"].toInt(), 3);
    EXPECT_EQ(object["pathing"]["copies"].toInt(), 1);
    EXPECT_EQ(object["symbol"]["text"].toString(), "A> car (overlay), overlay A");
    // The slow rate of 30 min is given in seconds: 30 * 60 = 1800.
    EXPECT_EQ(object["smartbeaconing"]["rows"].toArray().first()["interval_s"].toDouble(), 1800);

    Encode("b.qcf", {"CallSign=N0CALL"});
    // Two files change the top level from an object to an array with one object per file, in the
    // order of the arguments.
    const auto both = Run({"preview", "--json", "a.qcf", "b.qcf"});
    ASSERT_EQ(both.ExitCode, 0) << both.Err;
    const QJsonArray files = QJsonDocument::fromJson(QByteArray::fromStdString(both.Out)).array();
    ASSERT_EQ(files.size(), 2) << both.Out;
    EXPECT_EQ(files[1]["file"].toString(), "b.qcf");
}

TEST_F(VormelctlPreview, RefusesSamplesItCannotSend) {
    Encode("a.qcf", {});
    for (const std::vector<std::string>& options :
         std::vector<std::vector<std::string>>{{"--at", "91,0"},
                                               {"--at", "0"},
                                               {"--at", "0,x"},
                                               {"--at", "nan,0"},
                                               {"--course", "361"},
                                               {"--speed", "-1"},
                                               {"--speed", "5.5"},
                                               {"--altitude", "1e9"},
                                               {"--trackers", "0"},
                                               {"--trackers", "1001"},
                                               {"--trackers", "3x"}}) {
        std::vector<std::string> args = {"preview"};
        args.insert(args.end(), options.begin(), options.end());
        args.push_back("a.qcf");
        const auto refused = Run(args);
        EXPECT_EQ(refused.ExitCode, 2) << options[0] << " " << options[1];
        EXPECT_TRUE(Holds(refused.Err, "--" + options[0].substr(2) + " takes")) << refused.Err;
        EXPECT_EQ(refused.Out, "");
    }
    EXPECT_EQ(Run({"preview"}).ExitCode, 2);
    EXPECT_EQ(Run({"preview", "--port", "x", "a.qcf"}).ExitCode, 2);
}

TEST_F(VormelctlPreview, AHostileDumpReachesTheTerminalEscapedAndAFullDiskFails) {
    // Shifted escape characters in the call sign, a tab and an escape in the beacon text, 0
    // bytes for the symbol: the frame shows them as the tracker sends them, each escaped.
    std::string bytes(128, '\0');
    const std::string header = "APVQJM \x1b[2J  ";
    // Address characters are stored shifted left by one bit, as in AX.25: 'A', 0x41, becomes 0x82.
    // Bytes 0 to 6 hold the destination, 7 to 12 the call sign.
    for (std::size_t i = 0; i < 13; ++i)
        bytes[i] = static_cast<char>(static_cast<unsigned char>(header[i]) << 1);
    bytes[13] = '\x40';
    // 0x40 is a shifted blank. Seven of them leave the path empty, so the frame is expected
    // without one.
    for (std::size_t i = 14; i < 21; ++i)
        bytes[i] = '\x40';
    // Six bytes replace six, which keeps the dump at 128 bytes, and the 0 byte left behind them
    // ends the text.
    bytes.replace(32, 6, "a\tb\x1b]0");
    test::WriteFile(Folder_.Path() / "hostile.qcf", bytes);
    const auto shown = Run({"preview", "hostile.qcf"});
    EXPECT_EQ(shown.ExitCode, 0) << shown.Err;
    EXPECT_EQ(shown.Out.find('\x1b'), std::string::npos);
    EXPECT_TRUE(Holds(shown.Out, "  1       \\x1b[2J>APVQJM:!0000.00N\\x0000000.00E\\x00a\\x09b"
                                 "\\x1b]0\n"))
        << shown.Out;

    Encode("a.qcf", {});
    // Writes to /dev/full fail for lack of space, and the command must not report success then.
    // Run cannot redirect output, so the options, the working folder included, are filled in here.
    test::TRunOptions options;
    options.WorkingDirectory = Folder_.Path().string();
    options.OutputFile = "/dev/full";
    EXPECT_EQ(test::RunCommandWith(VORMELCTL_PATH, {"preview", "a.qcf"}, options).ExitCode, 1);
}

TEST_F(VormelctlPreview, SymbolsFilteredByWords) {
    struct TCase {
        std::vector<std::string> Words;
        int ExitCode;
        std::string Out;
    };
    // Words match in any case and at the start of longer ones, so CAR also finds "cargo ship";
    // "/>" is looked up as table and code. Each list begins with the subcommand, so Words[1] is
    // the first search word. Finding nothing is exit status 1 with no output.
    const TCase cases[] = {
        {{"symbols", "fire", "truck"}, 0, "/ f  fire truck\n"},
        {{"symbols", "CAR"},
         0,
         "/ >  car\n\\ >  car (overlay)\nA '  car crash site\nC s  cargo ship\n"},
        {{"symbols", "igate"},
         0,
         "I #  digipeater with IGate\n2 &  TX IGate, two hops\nI &  IGate\nR &  RX-only IGate\nT & "
         " TX IGate, one hop\n"},
        {{"symbols", "/>"}, 0, "/ >  car\n"},
        {{"symbols", "no such thing"}, 1, ""},
    };
    for (const TCase& c : cases) {
        const auto listed = Run(c.Words);
        EXPECT_EQ(listed.ExitCode, c.ExitCode) << c.Words[1];
        EXPECT_EQ(listed.Out, c.Out) << c.Words[1];
    }
    const auto all = Run({"symbols"});
    EXPECT_EQ(all.ExitCode, 0);
    EXPECT_EQ(all.Out.rfind("/ !  police station\n", 0), 0u) << all.Out;
    EXPECT_TRUE(Holds(all.Out, "\\ >  car (overlay)\n"));
}

} // namespace
} // namespace vormel
