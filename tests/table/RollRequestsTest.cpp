#include "RollRequests.h"

#include <Qt>

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// One thing the window hands over: when it was made (window-system milliseconds) and when it
// is handled (pacing clock, here in milliseconds).
struct Step {
    enum Kind { Press, Repeat, Release, Click, RollEnds } What;
    uint64_t MadeMs;
    double HandledMs;
    int Key = Qt::Key_Space;
};

struct RequestCase {
    const char* Name;
    std::vector<Step> Steps;
    std::string Rolls; // per press, repeat and click in turn: 1 starts a roll, 0 nothing
};

const RequestCase Cases[] = {
    // Space held for one second of a three-second roll: the repeats (releases and presses of one
    // time) and the last release were made during the roll and come after it.
    {"HeldKeyDuringARollRollsOnce",
     {{Step::Press, 1000, 1000},
      {Step::RollEnds, 0, 4000},
      {Step::Release, 1500, 4000},
      {Step::Press, 1500, 4000},
      {Step::Release, 1540, 4000},
      {Step::Press, 1540, 4000},
      {Step::Release, 2000, 4000}},
     "100"},
    {"PressesDuringARollAreDropped",
     {{Step::Press, 1000, 1000},
      {Step::Release, 1080, 1080},
      {Step::RollEnds, 0, 4000},
      {Step::Press, 2000, 4000},
      {Step::Release, 2070, 4000},
      {Step::Press, 3900, 4000}},
     "100"},
    {"ATapAfterTheRollRolls",
     {{Step::Press, 1000, 1000}, {Step::RollEnds, 0, 4000}, {Step::Press, 4200, 4200}},
     "11"},
    {"ClicksAreJudgedLikeKeys",
     {{Step::Click, 1000, 1000},
      {Step::RollEnds, 0, 4000},
      {Step::Click, 2500, 4000},
      {Step::Click, 6000, 6000}},
     "101"},
    // Held past the roll's end: the repeats after it are the same press, not new ones.
    {"RepeatsAfterTheRollStartNothing",
     {{Step::Press, 1000, 1000},
      {Step::RollEnds, 0, 2000},
      {Step::Release, 3000, 3000},
      {Step::Press, 3000, 3000},
      {Step::Repeat, 3040, 3040}},
     "100"},
    {"AnotherKeysReleaseDoesNotCount",
     {{Step::Press, 1000, 1000},
      {Step::RollEnds, 0, 1500},
      {Step::Release, 3000, 3000, Qt::Key_Return},
      {Step::Press, 3000, 3000}},
     "11"},
    // The best match of the two clocks is the event handled soonest after it was made: here the
    // release, handled at once; the press that started the roll waited 30 ms.
    {"TheSoonestHandledEventMatchesTheClocks",
     {{Step::Press, 1000, 1030},
      {Step::Release, 1080, 1080},
      {Step::RollEnds, 0, 4000},
      {Step::Press, 3990, 4000},
      {Step::Press, 4001, 4001}},
     "101"},
    // Window-system time is 32 bits of milliseconds: after 49 days it starts over near zero.
    {"WindowSystemTimeStartingOver",
     {{Step::Press, 4'294'967'000, 1000}, {Step::RollEnds, 0, 2000}, {Step::Press, 500, 3000}},
     "11"},
    // Synthesized events carry no time: nothing to judge, taken as made when handled.
    {"EventsWithoutATimeAreTakenAsNew",
     {{Step::Press, 0, 1000},
      {Step::Release, 0, 1000},
      {Step::RollEnds, 0, 2000},
      {Step::Press, 0, 2000},
      {Step::Click, 0, 2000}},
     "111"},
};

class RollRequestsTest : public ::testing::TestWithParam<RequestCase> {};

TEST_P(RollRequestsTest, StartsRollsOnlyForRequestsMadeAfterTheLastRoll) {
    const RequestCase& c = GetParam();
    RollRequests requests;
    std::string rolls;
    for (const Step& s : c.Steps) {
        const double now = s.HandledMs * 1000.0;
        switch (s.What) {
        case Step::Press:
        case Step::Repeat:
            rolls +=
                requests.KeyPressStarts(s.Key, s.MadeMs, s.What == Step::Repeat, now) ? '1' : '0';
            break;
        case Step::Release:
            requests.KeyReleased(s.Key, s.MadeMs, now);
            break;
        case Step::Click:
            rolls += requests.ClickStarts(s.MadeMs, now) ? '1' : '0';
            break;
        case Step::RollEnds:
            requests.RollEnded(now);
            break;
        }
    }
    EXPECT_EQ(rolls, c.Rolls);
}

INSTANTIATE_TEST_SUITE_P(Sequences, RollRequestsTest, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
