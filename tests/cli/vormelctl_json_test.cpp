// read --json and set --json as a script runs them against the tracker emulator: one JSON
// object on standard output with what the user asked for, never a success that did not happen.

#include "vormelctl_fixture.h"

#include "config/decode_image.h"
#include "config/encode_image.h"
#include "tests/support/sample_settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace vormel::test {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The one object on standard output; a failure names what was printed instead.
QJsonObject ParsedObject(const TCommandResult& result) {
    QJsonParseError error{};
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromStdString(result.Out), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << result.Out;
    EXPECT_TRUE(document.isObject()) << result.Out;
    return document.object();
}

std::vector<int> Numbers(const QJsonValue& array) {
    std::vector<int> numbers;
    for (const QJsonValue& value : array.toArray())
        numbers.push_back(value.toInt(-1));
    return numbers;
}

TConfigImage Settings(const char* beaconText, const char* beaconInterval,
                      const char* fastBeaconRate) {
    TConfigFields fields = SampleSettings();
    fields.BeaconText = beaconText;
    fields.BeaconInterval = beaconInterval;
    fields.FastBeaconRate = fastBeaconRate;
    return EncodeImage(fields);
}

TEST_F(VormelctlTrackerTest, ReadJsonGivesTheSettingsAsShowDoesAndWhereTheDumpAndBackupWent) {
    TEmulatedTracker tracker({"--last-address", "63", "--no-pacing"}, SampleImage());
    const TCommandResult read = Run({"read", "--json", tracker.Device(), "-o", "a.qcf"});
    ASSERT_EQ(read.ExitCode, 0) << read.Err;
    const QJsonObject object = ParsedObject(read);
    EXPECT_EQ(object.value("settings"), ParsedObject(Run({"show", "--json", "a.qcf"})))
        << "the settings of the dump it wrote, as show --json gives them";
    EXPECT_EQ(FileBytes(Work / "a.qcf"), Prefix(SampleImage(), 64));
    EXPECT_EQ(object.value("dump").toString().toStdString(), "a.qcf");
    const std::vector<std::filesystem::path> backups = KeptBackups();
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(object.value("backup").toString().toStdString(), backups.front().string());
    EXPECT_THAT(read.Err, HasSubstr("the dump is in a.qcf; its backup is"));

    // A backup that cannot be kept fails nothing and is null; the dump is still named.
    std::filesystem::remove_all(Work / "data");
    WriteFile(Work / "data", TBytes{'x'}); // no folder can be made there
    const TCommandResult unkept = Run({"read", "--json", tracker.Device()});
    ASSERT_EQ(unkept.ExitCode, 0) << unkept.Err;
    EXPECT_TRUE(ParsedObject(unkept).value("backup").isNull()) << unkept.Out;
    EXPECT_EQ(ParsedObject(unkept).value("dump").toString().toStdString(), "config.qcf");
}

// Errors keep their exit status and their message, and put nothing on standard output that a
// script could take for the settings.
TEST_F(VormelctlTrackerTest, ReadJsonThatFailsPrintsNoObject) {
    TEmulatedTracker silent({"--no-pacing", "--fault", "silent"}, SampleImage());
    const TCommandResult none = Run({"read", "--json", silent.Device()});
    EXPECT_EQ(none.ExitCode, 3) << none.Err;
    EXPECT_THAT(none.Out, IsEmpty());

    TEmulatedTracker tracker({"--last-address", "31", "--no-pacing"}, SampleImage());
    const TCommandResult dash = Run({"read", "--json", tracker.Device(), "-o", "-"});
    EXPECT_EQ(dash.ExitCode, 2);
    EXPECT_THAT(dash.Err, HasSubstr("--json and -o - would both write to standard output"));
    EXPECT_THAT(dash.Out, IsEmpty());
    EXPECT_THAT(OtherFiles(Work.Path(), {}), IsEmpty());
}

TEST_F(VormelctlTrackerTest, SetJsonSaysWhatChangedWhereItWasStoredAndThatItVerified) {
    const TConfigImage before = Settings("on the road", "10", "90");
    TEmulatedTracker tracker({"--last-address", "71", "--no-pacing"}, before);
    const TCommandResult set = Run({"set", "--json", tracker.Device(), "BeaconInterval=20",
                                    "FastBeaconRate=60", "BeaconText=QRV \"145.500\""});
    ASSERT_EQ(set.ExitCode, 0) << set.Err;
    const QJsonObject object = ParsedObject(set);
    EXPECT_EQ(object.value("verification").toString().toStdString(), "verified");

    const QJsonArray changes = object.value("changes").toArray();
    ASSERT_EQ(changes.size(), 3) << set.Out;
    std::map<std::string, QJsonObject> byName;
    for (const QJsonValue& change : changes)
        byName[change["name"].toString().toStdString()] = change.toObject();
    // Numbers as numbers, texts as strings, each with the addresses of it that were stored.
    EXPECT_EQ(byName["BeaconInterval"]["old"], QJsonValue(10));
    EXPECT_EQ(byName["BeaconInterval"]["new"], QJsonValue(20));
    EXPECT_EQ(Numbers(byName["BeaconInterval"]["addresses"]), std::vector<int>{28});
    EXPECT_EQ(byName["FastBeaconRate"]["old"], QJsonValue(90));
    EXPECT_EQ(byName["FastBeaconRate"]["new"], QJsonValue(60));
    EXPECT_EQ(Numbers(byName["FastBeaconRate"]["addresses"]), std::vector<int>{23});
    EXPECT_EQ(byName["BeaconText"]["old"], QJsonValue("on the road"));
    EXPECT_EQ(byName["BeaconText"]["new"], QJsonValue("QRV \"145.500\""));

    // Only the addresses whose bytes changed were stored, and the object names them all.
    const TConfigImage after = tracker.Memory();
    std::vector<int> changed;
    for (std::size_t a = 0; a < 72; ++a)
        if (after.At(a) != before.At(a))
            changed.push_back(int(a));
    EXPECT_EQ(Numbers(object.value("stored_addresses")), changed);
    EXPECT_EQ(Numbers(byName["BeaconText"]["addresses"]).size() + 2, changed.size());
    EXPECT_EQ(object.value("differences"),
              QJsonObject({{"members", QJsonArray()}, {"bytes", QJsonArray()}}));

    // The dump is the Read before the change.
    EXPECT_EQ(object.value("dump").toString().toStdString(), "config.qcf");
    EXPECT_EQ(FileBytes(Work / "config.qcf"), Prefix(before, 72));
    const std::vector<std::filesystem::path> backups = KeptBackups();
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(object.value("backup").toString().toStdString(), backups.front().string());

    // The same again stores nothing, and says so.
    const TCommandResult again = Run({"set", "--json", tracker.Device(), "BeaconInterval=20"});
    ASSERT_EQ(again.ExitCode, 0) << again.Err;
    const QJsonObject same = ParsedObject(again);
    EXPECT_EQ(same.value("verification").toString().toStdString(), "nothing stored");
    EXPECT_TRUE(same.value("changes").toArray().isEmpty()) << again.Out;
    EXPECT_TRUE(same.value("stored_addresses").toArray().isEmpty()) << again.Out;
}

// A set that did not take hold never reads as a success: a read-back that differs says
// "differs" with what the tracker holds, exit 1; a line lost after the stores prints no object.
TEST_F(VormelctlTrackerTest, SetJsonThatFailsDoesNotClaimSuccess) {
    const TConfigImage before = Settings("on the road", "10", "90");
    TEmulatedTracker ignoring({"--last-address", "31", "--no-pacing", "--fault", "ignore-store=28"},
                              before);
    const TCommandResult ignored =
        Run({"set", "--json", ignoring.Device(), "BeaconInterval=20", "FastBeaconRate=60"});
    EXPECT_EQ(ignored.ExitCode, 1) << ignored.Err;
    EXPECT_THAT(ignored.Err, HasSubstr("the tracker does not hold what was stored"));
    const QJsonObject object = ParsedObject(ignored);
    EXPECT_EQ(object.value("verification").toString().toStdString(), "differs");
    const QJsonObject differences = object.value("differences").toObject();
    EXPECT_EQ(
        differences.value("members"),
        QJsonArray({QJsonObject({{"name", "BeaconInterval"}, {"stored", 20}, {"held", 10}})}));
    EXPECT_EQ(differences.value("bytes"),
              QJsonArray({QJsonObject({{"address", 28}, {"stored", 20}, {"held", 10}})}));
    // What the tracker holds now: the one store that took hold.
    const QJsonArray changes = object.value("changes").toArray();
    ASSERT_EQ(changes.size(), 1) << ignored.Out;
    EXPECT_EQ(changes[0]["name"], QJsonValue("FastBeaconRate"));
    EXPECT_EQ(Numbers(object.value("stored_addresses")), (std::vector<int>{23, 28}));

    // The hello, the confirmed read (32 addresses twice), 1 store; the line is gone before the
    // read-back.
    TEmulatedTracker lost({"--last-address", "31", "--no-pacing", "--fault", "lose-line-after=66"},
                          before);
    const TCommandResult cut = Run({"set", "--json", lost.Device(), "BeaconInterval=20"});
    EXPECT_EQ(cut.ExitCode, 1) << cut.Err;
    EXPECT_THAT(cut.Err, HasSubstr("the read-back failed"));
    EXPECT_THAT(cut.Out, IsEmpty());

    // Refused before the port opens: no object, the usage error's status.
    const TCommandResult refused = Run({"set", "--json", lost.Device(), "Colour=red"});
    EXPECT_EQ(refused.ExitCode, 2);
    EXPECT_THAT(refused.Out, IsEmpty());
}

} // namespace
} // namespace vormel::test
