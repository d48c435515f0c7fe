#include "DragCanvas.h"
#include "FakeClock.h"
#include "ScriptedDice.h"
#include "WindowFixture.h"
#include "ZoneTable.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Flights over the real table, timed on a fake clock of 600-microsecond steps: every frame
// costs one step of drawing, plus its pause.
class FlightPaceTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        ASSERT_TRUE(OpenWithMedia());
        Pace(Clock, Dice);
    }

    FakeClock Clock;
    ScriptedDice Dice;
};

struct FlightCase {
    const char* Name;
    std::function<void(CalcsModule&, ScriptedDice&)> Fly;
    int64_t Frames;
    int64_t DiceFrames;  // frames of a dice flight before it, paced by the dice speed
    double Microseconds; // clock time the flight takes, the dice flight left out
};

const FlightCase Flights[] = {
    // 5 ms of showing per frame (nine steps of the clock), after its step of drawing.
    {"HouseTakesThePassLine",
     [](CalcsModule& c, ScriptedDice&) { c.ShowRtnToHouse(ZoneTable::PassLine); }, 49, 0,
     49 * 6000.0},
    {"PassLineGoesBackToTheRail",
     [](CalcsModule& c, ScriptedDice&) { c.ShowRtnBet(ZoneTable::PassLine); }, 12, 0, 12 * 6000.0},
    {"ComeBetTravelsToTheSix",
     [](CalcsModule& c, ScriptedDice&) {
         WindowFixture::Bet(ZoneTable::ComeBox, 5);
         c.MoveComeBet("6,42,5");
     },
     48, 0, 48 * 6000.0},
    {"NewChipFromTheRailToThePassLine",
     [](CalcsModule& c, ScriptedDice&) {
         DragChip chip;
         chip.ChipImg = TableLayout::GetChipFace(5);
         chip.ChipX = 342;
         chip.ChipY = 520;
         chip.ChipVal = 5;
         chip.Zone = ZoneTable::PassLine;
         c.MoveFromRail(chip);
     },
     10, 0, 10 * 6000.0},
    // The puck slides to the 6 like a chip after the dice; settlement looks at the event loop
    // once per zone in between.
    {"PuckSlidesAfterTheDice",
     [](CalcsModule&, ScriptedDice& dice) {
         dice.Rolls.push_back({2, 4});
         TableLayout::Window().DoRollDice();
     },
     44 + 51, 44, 59 * 600.0 + 51 * 6000.0},
};

struct SpeedCase {
    FlightCase Flight;
    int32_t Speed;
};

void PrintTo(const SpeedCase& c, std::ostream* os) {
    *os << c.Flight.Name << " at speed " << c.Speed;
}

std::vector<SpeedCase> AtEverySpeed() {
    std::vector<SpeedCase> cases;
    for (const FlightCase& flight : Flights)
        for (const int32_t speed : {1, 5, 10})
            cases.push_back({flight, speed});
    return cases;
}

// A dice frame waits 2 units of 4 ticks per speed step below 10 before its step of drawing.
double DiceFrameMicroseconds(int32_t speed) {
    return (1 + 2 * 4 * (10 - speed)) * 600.0;
}

class FlightFrameTest : public FlightPaceTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(FlightFrameTest, EachFrameShowsForItsWhileWhateverTheDiceSpeed) {
    const FlightCase& c = GetParam().Flight;
    const int32_t speed = GetParam().Speed;
    Calcs().RollSpeed = speed;
    Calcs().AudioOn = false;
    Bet(ZoneTable::PassLine, 10);
    const double start = Clock.Now;
    c.Fly(Calcs(), Dice);
    EXPECT_EQ(Window->Canvas1()->FramesShown(), c.Frames);
    EXPECT_NEAR(Clock.Now - start,
                c.Microseconds + static_cast<double>(c.DiceFrames) * DiceFrameMicroseconds(speed),
                2 * Clock.Step);
}

INSTANTIATE_TEST_SUITE_P(Flights, FlightFrameTest, ::testing::ValuesIn(AtEverySpeed()),
                         [](const auto& info) {
                             return std::string(info.param.Flight.Name) + "AtSpeed" +
                                    std::to_string(info.param.Speed);
                         });

} // namespace
