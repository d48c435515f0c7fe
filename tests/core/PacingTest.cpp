/*
 * Tests the game's pacing. WaitFor turns a count of units into a wait on the fixture's clock
 * according to RollSpeed, and WaitChipFrame waits a fixed frame. The Qt clock rests toward a
 * deadline in slices of at most EventCheckMicroseconds. ShowWinner flashes winning zones with
 * sound. Waits are counted as yields of 600-microsecond ticks, and each wait aims at one deadline
 * counted from the tick it starts in. Later tests cover AddToWinList, the flashing done by
 * ShowWinner, and LeadingNumber.
 */
#include "QtPacingClock.h"
#include "TableFixture.h"
#include "TestNames.h"
#include "ZoneTable.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

// Expected ticks are 4 × Units × (10 − Speed), and zero once Speed reaches 10 or Units is not
// positive. For example, speed 5 with 12 units gives 4·12·5 = 240 ticks, or 144 ms.
struct WaitCase {
    int32_t Speed;
    int32_t Units;
    long long Ticks; // ticks of 600 microseconds the wait lasts
};

class WaitForTest : public TableFixture, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WaitForTest, WaitsFourTicksPerUnitPerStepBelowTen) {
    const WaitCase c = GetParam();
    Calcs.RollSpeed = c.Speed;
    Calcs.WaitFor(c.Units);
    EXPECT_EQ(Clock.Yields, c.Ticks);
}

INSTANTIATE_TEST_SUITE_P(Speeds, WaitForTest,
                         ::testing::Values(WaitCase{5, 12, 240}, // a flash frame: 144 ms
                                           WaitCase{1, 2, 72},   // a dice frame at the slowest
                                           WaitCase{5, 4, 80},   // after a seven-out call
                                           WaitCase{9, 4, 16},   // 9.6 ms
                                           WaitCase{10, 12, 0},  // no pause at all
                                           WaitCase{12, 4, 0}, WaitCase{5, 0, 0},
                                           WaitCase{5, -3, 0}),
                         [](const ::testing::TestParamInfo<WaitCase>& info) {
                             // Builds names such as Speed5Units12 from the case.
                             return "Speed" + TestNames::Number(info.param.Speed) + "Units" +
                                    TestNames::Number(info.param.Units);
                         });

// Five weeks is 3.024e12 µs, about 5.04e9 ticks, which is past 2^32. The wait must still be 4·2·5
// = 40 ticks.
TEST_F(WaitForTest, StartTickDoesNotOverflowAfterWeeksOfClockTime) {
    // Five weeks of microseconds is more ticks than 32 bits hold.
    Clock.Now = 5.0 * 7 * 24 * 3600 * 1e6;
    Calcs.RollSpeed = 5;
    Calcs.WaitFor(2);
    EXPECT_EQ(Clock.Yields, 40);
}

TEST_F(WaitForTest, ASpeedBelowTheSlowestWaitsAsTheSlowest) {
    // Speeds at 0 and below, down to int32 min, wait as speed 1 does: 4·2·9 = 72 ticks.
    for (int32_t speed : {0, -7, std::numeric_limits<int32_t>::min()}) {
        Clock.Yields = 0;
        Calcs.RollSpeed = speed;
        Calcs.WaitFor(2);
        EXPECT_EQ(Clock.Yields, 72) << speed;
    }
}

// Speed 10 zeroes the wait even for int32 max units; the huge count produces no ticks.
TEST_F(WaitForTest, AbsurdUnitsStillEndAtRollSpeedTen) {
    Calcs.RollSpeed = 10;
    Calcs.WaitFor(std::numeric_limits<int32_t>::max());
    EXPECT_EQ(Clock.Yields, 0);
}

struct DeadlineCase {
    const char* Name;
    double Start; // clock reading when the wait begins, in microseconds
    int32_t Speed;
    int32_t Units;
    // Equal to (floor(Start / 600) + ticks) × 600.
    double Deadline; // the start tick plus the wait's ticks, in microseconds
};

class WaitDeadlineTest : public TableFixture, public ::testing::WithParamInterface<DeadlineCase> {};

TEST_P(WaitDeadlineTest, RestsAimAtTheEndOfTheirOwnWait) {
    const DeadlineCase c = GetParam();
    Clock.Now = c.Start;
    Calcs.RollSpeed = c.Speed;
    Calcs.WaitFor(c.Units);
    // The clock may rest until then: one deadline for the whole wait, and the wait ends there.
    EXPECT_EQ(Clock.Deadlines, std::vector<double>{c.Deadline});
    EXPECT_GE(Clock.Now, c.Deadline);
    // The fake clock moves in Step increments, so the wait stops within one Step past the
    // deadline.
    EXPECT_LT(Clock.Now, c.Deadline + Clock.Step);
}

// 1000 µs falls in tick 1, and 40 ticks more gives 41. Speed 1 with 12 units from 0 gives 432.
// 601200 µs is tick 1002, and 16 ticks at speed 9 gives 1018.
INSTANTIATE_TEST_SUITE_P(
    Waits, WaitDeadlineTest,
    ::testing::Values(DeadlineCase{"DiceFrameFromTickOne", 1000, 5, 2, 41 * 600.0},
                      DeadlineCase{"FlashFrameAtTheSlowest", 0, 1, 12, 432 * 600.0},
                      DeadlineCase{"SevenOutCallMidTick", 601'200, 9, 4, 1018 * 600.0}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(WaitDeadlineTest, EachWaitCountsFromItsOwnStart) {
    Calcs.RollSpeed = 5;
    // This first wait starts in tick 0, so its deadline is 40 × 600 = 24000 µs.
    Calcs.WaitFor(2);
    Clock.Now += 7000; // the drawing of a frame between two waits
    Calcs.WaitFor(2);
    // The second starts at 31 ms, in tick 51, and ends 40 ticks later: not 40 after the first.
    EXPECT_EQ(Clock.Deadlines, (std::vector<double>{24'000, 91 * 600.0}));
}

class ChipFrameTest : public TableFixture, public ::testing::WithParamInterface<int32_t> {};

TEST_P(ChipFrameTest, ShowsAFrameFiveMillisecondsWhateverTheDiceSpeed) {
    const int32_t speed = GetParam();
    Clock.Step = 100;
    Clock.Now = 1234;
    Calcs.RollSpeed = speed;
    // With Step at 100 the clock lands exactly 5000 µs later, and RollSpeed must come back as it
    // was set.
    Calcs.WaitChipFrame();
    EXPECT_EQ(Clock.Now - 1234, 5000);
    EXPECT_EQ(Clock.Deadlines, std::vector<double>{1234 + 5000});
    EXPECT_EQ(Calcs.RollSpeed, speed);
}

INSTANTIATE_TEST_SUITE_P(Speeds, ChipFrameTest,
                         ::testing::Values(5, 1, 9, 10, 12, 0, std::numeric_limits<int32_t>::min()),
                         [](const auto& info) {
                             const int32_t speed = info.param;
                             // Negative speeds are named "Negative" because a minus sign is not
                             // allowed in a gtest name.
                             return speed < 0 ? std::string("Negative")
                                              : "Speed" + std::to_string(speed);
                         });

// The real clock with its time held still and its rests written down instead of slept.
class StillQtClock : public QtPacingClock {
public:
    // Held still, so every look inside YieldUntil sees the same time.
    double NowMicroseconds() override { return Now; }
    double Now = 50'000;
    std::vector<double> Rests;

protected:
    // Records each rest in place of sleeping.
    void Rest(double microseconds) override { Rests.push_back(microseconds); }
};

struct RestCase {
    const char* Name;
    double Ahead; // deadline minus now, in microseconds
    std::vector<double> Rests;
};

class QtClockRestTest : public ::testing::TestWithParam<RestCase> {};

// Time never moves here, so each expected list shows one call resting at most once. It rests the
// lesser of the time ahead and EventCheckMicroseconds, and not at all once the deadline is reached
// or passed.
TEST_P(QtClockRestTest, RestsUntilTheNextLookOrTheDeadlineWhicheverIsFirst) {
    const RestCase c = GetParam();
    StillQtClock clock;
    clock.YieldUntil(clock.Now + c.Ahead);
    EXPECT_EQ(clock.Rests, c.Rests);
}

INSTANTIATE_TEST_SUITE_P(
    Deadlines, QtClockRestTest,
    ::testing::Values(RestCase{"FarAhead", 1e9, {QtPacingClock::EventCheckMicroseconds}},
                      RestCase{"WithinOneLook", 300, {300}}, RestCase{"Reached", 0, {}},
                      RestCase{"Passed", -50, {}}),
    [](const auto& info) { return std::string(info.param.Name); });

class WinnerTest : public TableFixture {
protected:
    // Gives ShowWinner a cash sound to play and a 46×46 image to flash.
    void SetUp() override {
        TableFixture::SetUp();
        Calcs.Snd_Cash = std::make_shared<SoundClip>("Cash.wav");
        Calcs.Gold1 = QImage(46, 46, QImage::Format_ARGB32);
    }
};

// Each zone is appended as a decimal number, with a comma only between entries.
TEST_F(WinnerTest, AddToWinListJoinsZonesWithSingleCommas) {
    Calcs.AddToWinList(ZoneTable::Place6);
    EXPECT_EQ(Calcs.WinList, "7");
    Calcs.AddToWinList(ZoneTable::PassLineOdds);
    EXPECT_EQ(Calcs.WinList, "7,52");
}

// Zone 1 is listed twice, so there are two cash sounds and 2 × 10 flashes alternating lit and
// unlit, starting lit, each drawn 22 left of and above 400,452.
TEST_F(WinnerTest, EachListedZoneFlashesFiveTimesAtItsSpotWithOneCashSound) {
    Calcs.RollSpeed = 1;
    Calcs.ShowWinner("1,1");
    EXPECT_EQ(Screen.Sounds, (QStringList{"Cash.wav", "Cash.wav"}));
    ASSERT_EQ(Screen.Flashes.size(), 20u);
    for (std::size_t i = 0; i < Screen.Flashes.size(); ++i) {
        EXPECT_EQ(Screen.Flashes[i].X, 400 - 22);
        EXPECT_EQ(Screen.Flashes[i].Y, 452 - 22);
        EXPECT_EQ(Screen.Flashes[i].Lit, i % 2 == 0) << i;
    }
    // Every frame waits 12 units at speed 5, whatever the option; the option comes back.
    EXPECT_EQ(Clock.Yields, 20 * 240);
    EXPECT_EQ(Calcs.RollSpeed, 1);
}

// Only 7 names a zone. 0, 60, the empty item, x and -3 give no sound and no flash.
TEST_F(WinnerTest, ItemsThatAreNoZoneAreSkippedSilently) {
    Calcs.ShowWinner("0,60,,x,7,-3");
    EXPECT_EQ(Screen.Sounds.size(), 1);
    ASSERT_EQ(Screen.Flashes.size(), 10u);
    EXPECT_EQ(Screen.Flashes.front().X, 442 - 22);
}

// Silence comes from either AudioOn being false or a missing clip, and each call still shows its
// 10 flashes.
TEST_F(WinnerTest, SoundOffOrNeverLoadedFlashesTheSameInSilence) {
    Calcs.AudioOn = false;
    Calcs.ShowWinner("3");
    Calcs.AudioOn = true;
    Calcs.Snd_Cash.reset();
    Calcs.ShowWinner("3");
    EXPECT_TRUE(Screen.Sounds.isEmpty());
    EXPECT_EQ(Screen.Flashes.size(), 20u);
}

TEST(LeadingNumber, ReadsTheLeadingWholeNumberLikeTheListsNeed) {
    // The expectations show an optional minus, the leading digits, 0 when no digit leads, and
    // saturation at int32 max.
    EXPECT_EQ(CalcsModule::LeadingNumber("52*10"), 52);
    EXPECT_EQ(CalcsModule::LeadingNumber(""), 0);
    EXPECT_EQ(CalcsModule::LeadingNumber("x7"), 0);
    EXPECT_EQ(CalcsModule::LeadingNumber("-3"), -3);
    EXPECT_EQ(CalcsModule::LeadingNumber("99999999999999999999"),
              std::numeric_limits<int32_t>::max());
}

} // namespace
