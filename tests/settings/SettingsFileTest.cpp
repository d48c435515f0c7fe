/*
 * Tests of SettingsFile, each in a data folder of its own, for the first start, how each key's
 * text is read, what a save writes back, how writes fail, and the static element helpers. A test
 * shapes the file on disk with WriteRaw or WriteKeys, calls LoadConfig, changes the GameState,
 * then calls UnLoadConfig with the five chip texts, and reads the result back with Elements or
 * DiskText. Failures come from subclasses that override the WriteBytes or Flush hooks, or from
 * DiskAlmostFull, which makes the operating system's own writes fail. A save only counts after a
 * load, as the test of a save without a load shows.
 */
#include "SettingsFile.h"

#include "SettingsFileFixture.h"
#include "TestNames.h"

#include <QDir>
#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <optional>
#include <sys/resource.h>
#include <utility>
#include <vector>

namespace {

using KeyText = std::pair<const char*, const char*>;

// Every key of a new file, in file order, with its text.
const std::vector<KeyText> NewFile{
    {"BankRoll", "1000"},   {"Winnings", "0"},         {"Losses", "0"},
    {"StdFont", "System"},  {"SysFont", "System"},     {"Preset1Amt", "0"},
    {"Preset2Amt", "0"},    {"Preset3_4Amt", "0"},     {"Preset3_5Amt", "0"},
    {"Preset3_6Amt", "0"},  {"Preset3_8Amt", "0"},     {"Preset3_9Amt", "0"},
    {"Preset3_10Amt", "0"}, {"Preset4_4Amt", "0"},     {"Preset4_6Amt", "0"},
    {"Preset4_8Amt", "0"},  {"Preset4_10Amt", "0"},    {"Preset5_1Amt", "0"},
    {"Preset5_2Amt", "0"},  {"Preset5_3Amt", "0"},     {"Preset5_4Amt", "0"},
    {"Preset5_5Amt", "0"},  {"Preset5_6Amt", "0"},     {"Preset5_7Amt", "0"},
    {"PAmt1", "10"},        {"PAmt2", "20"},           {"PAmt3", "30"},
    {"PAmt4", "50"},        {"PAmt5", "60"},           {"RollSpeed", "5"},
    {"StdOdds", "1"},       {"FreeOddsLimit", "0"},    {"ComeBetOddsOn", "0"},
    {"PutBuyAuto", "1"},    {"ComeOutDropPlace", "1"}, {"ComeBetOddsX", "0"},
};

// A save whose write stops half way, as a crash in the middle of writing would.
class HalfWritingFile : public SettingsFile {
public:
    using SettingsFile::SettingsFile;

protected:
    // Writes only the first half of the bytes, so 100 bytes leave 50, then reports failure; the
    // old file must still be whole afterwards and no partial file may stay in the folder.
    bool WriteBytes(QIODevice& out, const QByteArray& bytes) override {
        out.write(bytes.left(bytes.size() / 2));
        return false;
    }
};

// A full disk: the write lands in the buffer, and the flush that should carry it to the disk fails.
class FullDiskFile : public SettingsFile {
public:
    using SettingsFile::SettingsFile;

protected:
    // Refuses without flushing, so the bytes stay in the buffer and the save must report an error
    // even though WriteBytes succeeded.
    bool Flush(QFileDevice&) override { return false; }
};

// A save that leaves the flush to the commit, which replaces the file even when its flush fails.
class CommitFlushingFile : public SettingsFile {
public:
    using SettingsFile::SettingsFile;

protected:
    // Claims success without flushing, so the bytes only reach the disk when the file is
    // committed, and any failure shows up there.
    bool Flush(QFileDevice&) override { return true; }
};

// No file of this process may grow past a few hundred bytes while it lives: the disk is as
// good as full for a settings file, and the write(2) underneath really fails.
class DiskAlmostFull {
public:
    // Keeps the hard limit copied from mOld and lowers only the soft limit to 200 bytes; SIGXFSZ
    // is ignored before the limit is set, so a write past the limit fails with an error and does
    // not stop the process.
    DiskAlmostFull() {
        getrlimit(RLIMIT_FSIZE, &mOld);
        rlimit small = mOld;
        small.rlim_cur = 200;
        mOldSignal = std::signal(SIGXFSZ, SIG_IGN); // a failed write, not the end of the process
        setrlimit(RLIMIT_FSIZE, &small);
    }
    // Restores the old limit and the previous SIGXFSZ handler, so every test after this one writes
    // with the usual room.
    ~DiskAlmostFull() {
        setrlimit(RLIMIT_FSIZE, &mOld);
        std::signal(SIGXFSZ, mOldSignal);
    }
    // A copy would restore the limit and the handler a second time, possibly while another copy
    // still expects the small limit.
    DiskAlmostFull(const DiskAlmostFull&) = delete;
    DiskAlmostFull& operator=(const DiskAlmostFull&) = delete;

private:
    // Filled by getrlimit in the constructor and written back by the destructor.
    rlimit mOld{};
    void (*mOldSignal)(int) = nullptr;
};

// ---------------------------------------------------------------- first start

class FirstStart : public SettingsFileTest, public ::testing::WithParamInterface<bool> {};

// With the parameter true the folder already exists; with it false LoadConfig must create it.
// Either way the new file must list every key of NewFile, in order and with its text, and no
// message may be given.
TEST_P(FirstStart, WritesTheNewFileInOrderAndLoadsItsDefaults) {
    if (GetParam()) {
        ASSERT_TRUE(QDir().mkpath(Folder()));
    }

    EXPECT_TRUE(File.LoadConfig());

    std::vector<std::pair<QString, QString>> expected;
    for (const auto& [key, text] : NewFile)
        expected.emplace_back(key, text);
    EXPECT_EQ(Elements(), expected);
    ExpectDefaults(State);
    EXPECT_TRUE(Notes.Messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(FolderPresentOrNot, FirstStart, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "FolderPresent" : "FolderMissing");
                         });

// ---------------------------------------------------------------- read rules

struct NumberCase {
    // Looked up with firstChildElement in WriteKeys, so it must be a key of the new file.
    const char* Key;
    std::optional<QString> Text; // none: the key is missing from the file
    // Applied as State.*c.Field, so one test body covers every integer field of GameState.
    int32_t GameState::*Field;
    // Set before the load: a case in which the key leaves the value alone expects Expected equal
    // to Before.
    int32_t Before;
    int32_t Expected;
};

class NumberRead : public SettingsFileTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(NumberRead, FollowsTheKeysRule) {
    const NumberCase& c = GetParam();
    WriteKeys({{c.Key, c.Text}});
    State.*c.Field = c.Before;
    File.LoadConfig();
    EXPECT_EQ(State.*c.Field, c.Expected);
    EXPECT_TRUE(Notes.Messages.isEmpty());
}

constexpr int32_t Max32 = std::numeric_limits<int32_t>::max();
constexpr int32_t Min32 = std::numeric_limits<int32_t>::min();

// The read rules differ by key. A missing or empty BankRoll keeps the value it had (77 stays 77),
// while RollSpeed falls back to 5 and FreeOddsLimit and ComeBetOddsX fall back to 0. Otherwise the
// leading integer is taken ("12.7" gives 12, "  7 dollars" gives 7, "abc" gives 0), and values out
// of range are clamped to the int32 limits.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberRead,
    ::testing::Values(NumberCase{"BankRoll", std::nullopt, &GameState::BankRoll, 0, 0},
                      NumberCase{"BankRoll", "", &GameState::BankRoll, 77, 77},
                      NumberCase{"Losses", "-40", &GameState::Losses, 0, -40},
                      NumberCase{"PAmt2", "0", &GameState::PAmt2, 20, 0},
                      NumberCase{"PAmt3", "12.7", &GameState::PAmt3, 30, 12},
                      NumberCase{"Preset1Amt", "  7 dollars", &GameState::Preset1Amt, 0, 7},
                      NumberCase{"Winnings", "abc", &GameState::Winnings, 5, 0},
                      NumberCase{"BankRoll", "99999999999", &GameState::BankRoll, 0, Max32},
                      NumberCase{"Losses", "-99999999999", &GameState::Losses, 0, Min32},
                      NumberCase{"RollSpeed", std::nullopt, &GameState::RollSpeed, 0, 5},
                      NumberCase{"RollSpeed", "", &GameState::RollSpeed, 0, 5},
                      NumberCase{"RollSpeed", "0", &GameState::RollSpeed, 0, 0},
                      NumberCase{"RollSpeed", "12", &GameState::RollSpeed, 0, 12},
                      NumberCase{"FreeOddsLimit", "", &GameState::FreeOddsLimit, 20, 0},
                      NumberCase{"ComeBetOddsX", std::nullopt, &GameState::ComeBetOddsX, 2, 0}),
    [](const ::testing::TestParamInfo<NumberCase>& info) {
        // The row's text, or Missing, becomes part of the name, so every row gets a name of its
        // own.
        const NumberCase& c = info.param;
        return std::string(c.Key) + "_" + (c.Text ? TestNames::Value(*c.Text) : "Missing");
    });

struct FlagCase {
    const char* Key;
    const char* Text;
    bool GameState::*Field;
    bool Expected;
};

class FlagRead : public SettingsFileTest, public ::testing::WithParamInterface<FlagCase> {};

// The field starts opposite to Expected, so a load that never writes it fails the case.
TEST_P(FlagRead, OnlyTheExactTextFlipsTheDefault) {
    const FlagCase& c = GetParam();
    WriteKeys({{c.Key, QString(c.Text)}});
    State.*c.Field = !c.Expected;
    File.LoadConfig();
    EXPECT_EQ(State.*c.Field, c.Expected) << c.Key << " = \"" << c.Text << "\"";
}

// Only the exact text "0" clears StdOdds, PutBuyAuto or ComeOutDropPlace, and only "1" sets
// ComeBetOddsOn; "00", " 0", "false", "off" and "" all give the default.
INSTANTIATE_TEST_SUITE_P(
    Cases, FlagRead,
    ::testing::Values(FlagCase{"StdOdds", "0", &GameState::StdOdds, false},
                      FlagCase{"StdOdds", "false", &GameState::StdOdds, true},
                      FlagCase{"StdOdds", "no", &GameState::StdOdds, true},
                      FlagCase{"StdOdds", "00", &GameState::StdOdds, true},
                      FlagCase{"StdOdds", " 0", &GameState::StdOdds, true},
                      FlagCase{"StdOdds", "", &GameState::StdOdds, true},
                      FlagCase{"ComeBetOddsOn", "1", &GameState::ComeBetOddsOn, true},
                      FlagCase{"ComeBetOddsOn", "true", &GameState::ComeBetOddsOn, false},
                      FlagCase{"ComeBetOddsOn", "yes", &GameState::ComeBetOddsOn, false},
                      FlagCase{"ComeBetOddsOn", "2", &GameState::ComeBetOddsOn, false},
                      FlagCase{"ComeBetOddsOn", "", &GameState::ComeBetOddsOn, false},
                      FlagCase{"PutBuyAuto", "0", &GameState::PutBuyAuto, false},
                      FlagCase{"PutBuyAuto", "off", &GameState::PutBuyAuto, true},
                      FlagCase{"ComeOutDropPlace", "0", &GameState::ComeOutDropPlace, false},
                      FlagCase{"ComeOutDropPlace", "1", &GameState::ComeOutDropPlace, true}),
    [](const ::testing::TestParamInfo<FlagCase>& info) {
        return std::string(info.param.Key) + "_" + TestNames::Value(info.param.Text);
    });

// After the load StdFont is changed to "Something Else", yet the disk still holds "Courier New",
// so the save writes the font texts back as they were read, trailing space included, and not from
// the state.
TEST_F(SettingsFileTest, FontTextIsTakenAsItStandsAndWrittenBackUnchanged) {
    WriteKeys({{"StdFont", QString("Courier New")}, {"SysFont", QString("Geneva ")}});
    File.LoadConfig();
    EXPECT_EQ(State.StdFont, "Courier New");
    State.StdFont = "Something Else";
    ASSERT_TRUE(File.UnLoadConfig(StartChips));
    EXPECT_EQ(DiskText("StdFont"), "Courier New");
    EXPECT_EQ(DiskText("SysFont"), "Geneva ");
}

// The element starts with a comment, Losses is empty and Winnings appears twice. The comment is
// skipped for the value, and only the first Winnings is read.
TEST_F(SettingsFileTest, ValueIsTheFirstTextChildNotAComment) {
    WriteRaw("<root><BankRoll><!-- was 5 -->750</BankRoll><Losses/>"
             "<Winnings>3</Winnings><Winnings>9</Winnings></root>");
    State.Losses = 12;
    File.LoadConfig();
    EXPECT_EQ(State.BankRoll, 750);
    EXPECT_EQ(State.Losses, 12); // an element without text leaves the value alone
    EXPECT_EQ(State.Winnings, 3);

    State.BankRoll = 800;
    State.Losses = 60;
    State.Winnings = 4;
    // On the save the text after the comment is replaced, the empty element gets text, and the
    // second Winnings keeps 9.
    ASSERT_TRUE(File.UnLoadConfig(StartChips));
    const QByteArray saved = ReadRaw(Path());
    EXPECT_TRUE(saved.contains("<!-- was 5 -->800")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("<Losses>60</Losses>")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("<Winnings>4</Winnings>")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("<Winnings>9</Winnings>")) << "a second element is not touched";
}

// ---------------------------------------------------------------- saving

TEST_F(SettingsFileTest, UnknownElementsAndTheirOrderSurviveASave) {
    // A raw file with an unknown element, an attribute and a comment, and only two of the keys,
    // stored out of order.
    WriteRaw("<?xml version=\"1.0\"?>\n<root>\n  <Losses>5</Losses>\n"
             "  <Mystery colour=\"red\">keep me</Mystery>\n  <!-- a note -->\n"
             "  <BankRoll>700</BankRoll>\n</root>\n");
    File.LoadConfig();
    ASSERT_EQ(State.BankRoll, 700);
    State.BankRoll = 900; // bought at the cashier
    State.Losses = 40;
    ASSERT_TRUE(File.UnLoadConfig(StartChips));

    const auto elements = Elements();
    // There are 36 keys in NewFile. The file's 3 elements (Losses, Mystery, BankRoll) are followed
    // by the 34 keys it lacked, giving 37 elements, which is 2 + 36 - 1.
    ASSERT_EQ(elements.size(), 2u + NewFile.size() - 1u); // Mystery kept, no key twice
    EXPECT_EQ(elements[0], std::make_pair(QString("Losses"), QString("40")));
    EXPECT_EQ(elements[1], std::make_pair(QString("Mystery"), QString("keep me")));
    EXPECT_EQ(elements[2], std::make_pair(QString("BankRoll"), QString("900")));
    // The keys the file lacked follow, in file order.
    EXPECT_EQ(elements[3].first, "Winnings");
    EXPECT_EQ(elements.back().first, "ComeBetOddsX");
    const QByteArray saved = ReadRaw(Path());
    EXPECT_TRUE(saved.contains("colour=\"red\""));
    EXPECT_TRUE(saved.contains("<!-- a note -->"));

    // A second SettingsFile reading into a fresh GameState shows that the saved values are read
    // back on the next start.
    GameState next;
    SettingsFile again(next, &Notes);
    again.LoadConfig();
    EXPECT_EQ(next.BankRoll, 900);
    EXPECT_EQ(next.Losses, 40);
    EXPECT_TRUE(Notes.Messages.isEmpty());
}

// With BankRoll missing, the load leaves 0. The save must add the key, or the 5000 added
// afterwards would be lost at the next start.
TEST_F(SettingsFileTest, KeyMissingFromTheFileIsAddedSoCashierMoneyIsKept) {
    WriteKeys({{"BankRoll", std::nullopt}});
    File.LoadConfig();
    EXPECT_EQ(State.BankRoll, 0);
    State.BankRoll += 5000;
    ASSERT_TRUE(File.UnLoadConfig(StartChips));

    GameState next;
    SettingsFile again(next);
    again.LoadConfig();
    EXPECT_EQ(next.BankRoll, 5000);
}

struct OddsCase {
    bool StdOdds;
    int32_t Limit;
    const char* StdText;
    const char* LimitText;
    int32_t LimitNextStart;
};

class OddsSave : public SettingsFileTest, public ::testing::WithParamInterface<OddsCase> {};

// While standard odds are on, FreeOddsLimit is written as "0" even though the running game keeps
// 10; the next start then reads 0.
TEST_P(OddsSave, FreeOddsLimitIsZeroWhileStandardOddsAreOn) {
    const OddsCase& c = GetParam();
    File.LoadConfig();
    State.StdOdds = c.StdOdds;
    State.FreeOddsLimit = c.Limit;
    ASSERT_TRUE(File.UnLoadConfig(StartChips));
    EXPECT_EQ(DiskText("StdOdds"), c.StdText);
    EXPECT_EQ(DiskText("FreeOddsLimit"), c.LimitText);
    EXPECT_EQ(State.FreeOddsLimit, c.Limit) << "the running game keeps its limit";

    GameState next;
    SettingsFile again(next);
    again.LoadConfig();
    EXPECT_EQ(next.StdOdds, c.StdOdds);
    EXPECT_EQ(next.FreeOddsLimit, c.LimitNextStart);
}

INSTANTIATE_TEST_SUITE_P(Cases, OddsSave,
                         ::testing::Values(OddsCase{true, 10, "1", "0", 0},
                                           OddsCase{false, 20, "0", "20", 20},
                                           OddsCase{false, 100, "0", "100", 100},
                                           OddsCase{false, 0, "0", "0", 0}),
                         [](const ::testing::TestParamInfo<OddsCase>& info) {
                             // The name shows which odds mode the row uses, followed by its limit
                             // as text.
                             return (info.param.StdOdds ? "StandardOddsLimit" : "FreeOddsLimit") +
                                    TestNames::Number(info.param.Limit);
                         });

// Every changed value reaches the disk as decimal text, negative and out-of-range values included,
// and flags are written as "1" or "0".
TEST_F(SettingsFileTest, EveryValueOfTheRunReachesTheFile) {
    File.LoadConfig();
    State.Winnings = 150;
    State.Losses = -40;
    State.Preset3_10Amt = 12;
    State.Preset5_7Amt = 4;
    State.RollSpeed = 12; // out of range, kept as it is
    State.ComeBetOddsOn = true;
    State.PutBuyAuto = false;
    State.ComeOutDropPlace = false;
    State.ComeBetOddsX = 2;
    ASSERT_TRUE(File.UnLoadConfig(StartChips));
    EXPECT_EQ(DiskText("Winnings"), "150");
    EXPECT_EQ(DiskText("Losses"), "-40");
    EXPECT_EQ(DiskText("Preset3_10Amt"), "12");
    EXPECT_EQ(DiskText("Preset5_7Amt"), "4");
    EXPECT_EQ(DiskText("RollSpeed"), "12");
    EXPECT_EQ(DiskText("ComeBetOddsOn"), "1");
    EXPECT_EQ(DiskText("PutBuyAuto"), "0");
    EXPECT_EQ(DiskText("ComeOutDropPlace"), "0");
    EXPECT_EQ(DiskText("ComeBetOddsX"), "2");
}

// The chip texts are read like numbers, with 1 as the lowest value: "0", "" and "-5" give 1, "25"
// gives 25, and "7.9" gives 7. Both the state and the file receive the result.
TEST_F(SettingsFileTest, PresetChipsComeFromTheirFieldsAtLeastOne) {
    File.LoadConfig();
    ASSERT_TRUE(File.UnLoadConfig({"0", "", "-5", "25", "7.9"}));
    EXPECT_EQ(
        std::vector<int32_t>({State.PAmt1, State.PAmt2, State.PAmt3, State.PAmt4, State.PAmt5}),
        std::vector<int32_t>({1, 1, 1, 25, 7}));
    EXPECT_EQ(QStringList({DiskText("PAmt1"), DiskText("PAmt2"), DiskText("PAmt3"),
                           DiskText("PAmt4"), DiskText("PAmt5")}),
              QStringList({"1", "1", "1", "25", "7"}));
}

// Between the load and the save the folder is removed; the save creates it again and reports
// success.
TEST_F(SettingsFileTest, FileOrFolderDeletedDuringTheRunIsWrittenAgain) {
    File.LoadConfig();
    State.BankRoll = 1234;
    ASSERT_TRUE(QDir(Folder()).removeRecursively());
    EXPECT_TRUE(File.UnLoadConfig(StartChips));
    EXPECT_EQ(DiskText("BankRoll"), "1234");
}

// With no LoadConfig before it, UnLoadConfig returns false and the player's file keeps its bytes.
TEST_F(SettingsFileTest, SaveWithoutALoadLeavesThePlayersFileAlone) {
    WriteKeys({{"BankRoll", QString("4321")}});
    const QByteArray before = ReadRaw(Path());
    EXPECT_FALSE(File.UnLoadConfig(StartChips));
    EXPECT_EQ(ReadRaw(Path()), before);
}

// ---------------------------------------------------------------- failures

TEST_F(SettingsFileTest, FailedWriteKeepsTheOldFileWhole) {
    // The file holds BankRoll 700, and the half-writing save must leave it byte for byte as it
    // was.
    WriteKeys({{"BankRoll", QString("700")}});
    GameState state;
    HalfWritingFile file(state, &Notes);
    ExpectFailedSaveKeepsTheOldFile(file, state);
}

struct FullDisk {
    const char* Name;
    // Builds the writer that the row tests, so that each row can choose its own SettingsFile
    // subclass.
    std::function<std::unique_ptr<SettingsFile>(GameState&, Notifier*)> Make;
    bool RealDisk;        // the process's files really cannot grow
    bool OldFileSurvives; // else the check after the commit is the last guard, and only tells
};

// Returns a factory for writers of type File; the template parameter hides nothing outside this
// function.
template <typename File> auto Make() {
    return [](GameState& state, Notifier* notes) { return std::make_unique<File>(state, notes); };
}

class DiskFull : public SettingsFileTest, public ::testing::WithParamInterface<FullDisk> {};

// The small file-size limit is held only around UnLoadConfig: the load before it and the reads
// after it run under the usual limit.
TEST_P(DiskFull, SaveKeepsTheOldFileAndReportsTheWritingError) {
    WriteKeys({{"BankRoll", QString("4321")}});
    const QByteArray before = ReadRaw(Path());
    GameState state;
    const auto file = GetParam().Make(state, &Notes);
    ASSERT_TRUE(file->LoadConfig());
    ASSERT_EQ(state.BankRoll, 4321);
    state.BankRoll = 5;
    {
        // An optional, so the limit is set only for the rows whose RealDisk is true.
        std::optional<DiskAlmostFull> full;
        if (GetParam().RealDisk)
            full.emplace();
        EXPECT_FALSE(file->UnLoadConfig(StartChips));
    }
    EXPECT_EQ(Notes.Messages, QStringList{"Velloran_config.xml File writing error."});
    // For the row whose flush is left to the commit, the old bytes are not compared; that row
    // checks only the message and that no other file is left.
    if (GetParam().OldFileSurvives) {
        EXPECT_EQ(ReadRaw(Path()), before);
    }
    EXPECT_EQ(QDir(Folder()).entryList(QDir::Files | QDir::Hidden),
              QStringList{"Velloran_config.xml"})
        << "no half-written file is left behind";
}

// A first start on a full disk must return false and report the handle error, still load the
// defaults, and leave no empty file behind.
TEST_P(DiskFull, StartLeavesNoEmptyFileAndGoesOnWithTheDefaults) {
    ASSERT_TRUE(QDir().mkpath(Folder()));
    GameState state;
    const auto file = GetParam().Make(state, &Notes);
    {
        std::optional<DiskAlmostFull> full;
        if (GetParam().RealDisk)
            full.emplace();
        EXPECT_FALSE(file->LoadConfig());
    }
    EXPECT_EQ(Notes.Messages, QStringList{"Velloran_config.xml file handle error."});
    ExpectDefaults(state);
    EXPECT_EQ(QDir(Folder()).entryList(QDir::Files | QDir::Hidden), QStringList());

    // The limit ends with the block, so a RealDisk writer has room again by the close;
    // FullDiskFile's Flush fails every time, so its save could never succeed.
    if (!GetParam().RealDisk)
        return; // this writer's disk stays full
    // Room again by the close: the run's values are saved.
    state.BankRoll = 1500;
    EXPECT_TRUE(file->UnLoadConfig(StartChips));
    EXPECT_EQ(DiskText("BankRoll"), "1500");
}

// The first row fails only through the hook, and the other two fail through the small file-size
// limit.
INSTANTIATE_TEST_SUITE_P(
    Writers, DiskFull,
    ::testing::Values(FullDisk{"FlushRefused", Make<FullDiskFile>(), false, true},
                      FullDisk{"FileCannotGrow", Make<SettingsFile>(), true, true},
                      FullDisk{"FileCannotGrowFlushLeftToTheCommit", Make<CommitFlushingFile>(),
                               true, false}),
    [](const auto& info) { return std::string(info.param.Name); });

// A folder now stands at the file's path, so the save cannot replace it and reports the writing
// error.
TEST_F(SettingsFileTest, SaveOverAFolderInTheFilesPlaceReportsTheError) {
    File.LoadConfig();
    ASSERT_TRUE(QFile::remove(Path()));
    ASSERT_TRUE(QDir().mkpath(Path()));
    EXPECT_FALSE(File.UnLoadConfig(StartChips));
    EXPECT_EQ(Notes.Messages, QStringList{"Velloran_config.xml File writing error."});
}

// On a first start the new file cannot be written, so LoadConfig returns false and the defaults
// still apply. No file may remain at the path.
TEST_F(SettingsFileTest, NewFileThatCannotBeWrittenStillStartsWithTheDefaults) {
    GameState state;
    HalfWritingFile file(state, &Notes);
    EXPECT_FALSE(file.LoadConfig());
    EXPECT_EQ(Notes.Messages, QStringList{"Velloran_config.xml file handle error."});
    ExpectDefaults(state);
    EXPECT_FALSE(QFile::exists(Path()));
}

// A plain file stands where the folder should be, so both the load and the save fail, each with
// its own message, in that order.
TEST_F(SettingsFileTest, FolderThatCannotBeMadeGivesDefaultsAndBothMessages) {
    QFile blocker(Folder()); // a plain file where the folder should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    EXPECT_FALSE(File.LoadConfig());
    ExpectDefaults(State);
    EXPECT_FALSE(File.UnLoadConfig(StartChips));
    EXPECT_EQ(Notes.Messages, QStringList({"Velloran_config.xml file handle error.",
                                           "Velloran_config.xml File writing error."}));
}

// ---------------------------------------------------------------- element operations

TEST(SettingsDocument, XlocateAndXUpdateUseTheDocumentElementWhateverItsName) {
    // The helpers are static and work under any root name. The key lookup is case-sensitive, so
    // "rollspeed" finds nothing and gives "".
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(QByteArray("<prefs><RollSpeed>3</RollSpeed></prefs>")));
    EXPECT_EQ(SettingsFile::Xlocate(doc, "RollSpeed"), "3");
    EXPECT_EQ(SettingsFile::Xlocate(doc, "rollspeed"), "");

    // The text "8 and more" reads back as "8".
    SettingsFile::XUpdate(doc, "RollSpeed", "8 and more");
    EXPECT_EQ(SettingsFile::Xlocate(doc, "RollSpeed"), "8");
    // A key that is not yet present is added, and it can then be found.
    SettingsFile::XUpdate(doc, "PAmt1", "15");
    EXPECT_EQ(SettingsFile::Xlocate(doc, "PAmt1"), "15");

    QDomDocument empty;
    // A document without a root element has nowhere to add the key, so it stays without a root.
    SettingsFile::XUpdate(empty, "PAmt1", "15"); // no document element: nothing to do
    EXPECT_TRUE(empty.documentElement().isNull());
}

} // namespace
