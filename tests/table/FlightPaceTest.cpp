#include "DragCanvas.h"
#include "FakeClock.h"
#include "ScriptedDice.h"
#include "WindowFixture.h"
#include "ZoneTable.h"

#include <functional>
#include <ostream>
#include <string>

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
    int32_t Speed;
    std::function<void(CalcsModule&, ScriptedDice&)> Fly;
    int64_t Frames;
    double Microseconds; // clock time the flight takes
};

const FlightCase Flights[] = {
    // 5 ms of showing per frame at speed 5 (nine steps of the clock), after its step of drawing.
    {"HouseTakesThePassLine", 5,
     [](CalcsModule& c, ScriptedDice&) { c.ShowRtnToHouse(ZoneTable::PassLine); }, 49, 49 * 6000.0},
    {"PassLineGoesBackToTheRail", 5,
     [](CalcsModule& c, ScriptedDice&) { c.ShowRtnBet(ZoneTable::PassLine); }, 12, 12 * 6000.0},
    {"ComeBetTravelsToTheSix", 5,
     [](CalcsModule& c, ScriptedDice&) {
         WindowFixture::Bet(ZoneTable::ComeBox, 5);
         c.MoveComeBet("6,42,5");
     },
     48, 48 * 6000.0},
    {"NewChipFromTheRailToThePassLine", 5,
     [](CalcsModule& c, ScriptedDice&) {
         DragChip chip;
         chip.ChipImg = TableLayout::GetChipFace(5);
         chip.ChipX = 342;
         chip.ChipY = 520;
         chip.ChipVal = 5;
         chip.Zone = 1;
         c.MoveFromRail(chip);
     },
     10, 10 * 6000.0},
    // The dice keep their 24 ms before each frame and the puck slides to the 6 like a chip;
    // settlement looks at the event loop once per zone in between.
    {"PuckSlidesAfterTheDice", 5,
     [](CalcsModule&, ScriptedDice& dice) {
         dice.Rolls.push_back({2, 4});
         TableLayout::Window().DoRollDice();
     },
     44 + 51, 44 * 24'600.0 + 59 * 600.0 + 51 * 6000.0},
    // 9 ms at the slowest, nothing but the drawing at speed 10.
    {"HouseAtTheSlowest", 1,
     [](CalcsModule& c, ScriptedDice&) { c.ShowRtnToHouse(ZoneTable::PassLine); }, 49, 49 * 9600.0},
    {"HouseAtFullSpeed", 10,
     [](CalcsModule& c, ScriptedDice&) { c.ShowRtnToHouse(ZoneTable::PassLine); }, 49, 49 * 600.0},
};

void PrintTo(const FlightCase& c, std::ostream* os) {
    *os << c.Name;
}

class FlightFrameTest : public FlightPaceTest, public ::testing::WithParamInterface<FlightCase> {};

TEST_P(FlightFrameTest, EachFrameShowsForItsWhile) {
    const FlightCase& c = GetParam();
    Calcs().RollSpeed = c.Speed;
    Calcs().AudioOn = false;
    Bet(ZoneTable::PassLine, 10);
    const double start = Clock.Now;
    c.Fly(Calcs(), Dice);
    EXPECT_EQ(Window->Canvas1()->FramesShown(), c.Frames);
    EXPECT_NEAR(Clock.Now - start, c.Microseconds, 2 * Clock.Step);
}

INSTANTIATE_TEST_SUITE_P(Flights, FlightFrameTest, ::testing::ValuesIn(Flights),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
