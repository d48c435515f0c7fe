#include "FlightPath.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

using FlightPath::Frame;

TEST(FlightPath, DiceFlyTheSameFortyFourFramesInThreeLegs) {
    const auto frames = FlightPath::DiceFlight();
    ASSERT_EQ(frames.size(), 44u);
    EXPECT_EQ(frames[0], (Frame{0, 10, 1}));
    EXPECT_EQ(frames[1], (Frame{40, 20, 2}));
    EXPECT_EQ(frames[20], (Frame{800, 210, 1}));
    EXPECT_EQ(frames[21], (Frame{800, 230, 2}));
    EXPECT_EQ(frames[32], (Frame{360, 450, 1}));
    EXPECT_EQ(frames[33], (Frame{350, 432, 2}));
    EXPECT_EQ(frames[43], (Frame{230, 252, 4}));
}

struct PuckCase {
    int32_t TargetX;
    std::size_t Frames;
    int32_t LastX;
};

TEST(FlightPath, PuckSlidesEightPixelsAFrameToEachPoint) {
    const PuckCase cases[] = {{242, 74, 244}, {332, 63, 332}, {422, 51, 428},
                              {512, 40, 516}, {602, 29, 604}, {692, 18, 692}};
    for (const PuckCase& c : cases) {
        const auto frames = FlightPath::PuckSlide(c.TargetX);
        ASSERT_EQ(frames.size(), c.Frames) << c.TargetX;
        EXPECT_EQ(frames.front(), (Frame{828, 82, 0}));
        EXPECT_EQ(frames.back().X, c.LastX);
    }
}

TEST(FlightPath, ChipFlightsStepAsTheTableExpects) {
    // A pass line bet back to the rail: 12 frames, x step -3.2 cut to whole pixels.
    auto rail = FlightPath::ToRail(378, 430);
    ASSERT_EQ(rail.size(), 12u);
    EXPECT_EQ(rail.front(), (Frame{374, 430, 0}));
    EXPECT_EQ(rail[1].X, 371);
    EXPECT_EQ(rail.back(), (Frame{339, 518, 0}));

    // A losing pass line bet: 49 frames straight up.
    auto house = FlightPath::ToHouse(378, 430);
    ASSERT_EQ(house.size(), 49u);
    EXPECT_EQ(house.back(), (Frame{378, -50, 0}));

    // A preset pass line bet from the rail: 10 frames, x step 4.
    auto preset = FlightPath::FromRail(342, 520, 378, 430);
    ASSERT_EQ(preset.size(), 10u);
    EXPECT_EQ(preset.front(), (Frame{346, 520, 0}));
    EXPECT_EQ(preset.back(), (Frame{382, 430, 0}));

    // Come moves always take 48 frames, don't come moves 37; both end within one x step of
    // the target column (the x step comes before each frame is drawn).
    auto withinOneStep = [](const FlightPath::Frames& f, int32_t target) {
        const int32_t step = std::abs(f[1].X - f[0].X) + 1;
        return std::abs(f.back().X - target) <= step;
    };
    for (int32_t spotX : {240, 330, 420, 510, 600, 690}) {
        auto come = FlightPath::ComeMove(378, 248, spotX - 22, 106);
        ASSERT_EQ(come.size(), 48u);
        EXPECT_EQ(come.back().Y, 107);
        EXPECT_TRUE(withinOneStep(come, spotX - 22)) << spotX;
        auto dontCome = FlightPath::DontComeMove(782, 130, spotX - 22, 58);
        ASSERT_EQ(dontCome.size(), 37u);
        EXPECT_EQ(dontCome.back().Y, 58);
        EXPECT_TRUE(withinOneStep(dontCome, spotX - 22)) << spotX;
    }
}

struct SlideCase {
    const char* Name;
    int32_t SpotX;
    int32_t SpotY;
    std::size_t Frames;
    Frame First; // already one step off the rail column
    Frame Last;
};

class ComeOddsSlideTest : public ::testing::TestWithParam<SlideCase> {};

// Come odds slide from the rail spot in rows of 8, the first frame one step off the rail column;
// they end on the odds zone's corner, within a pixel.
TEST_P(ComeOddsSlideTest, SlidesInRowsOfEightFromTheRailSpot) {
    const SlideCase& c = GetParam();
    const auto frames = FlightPath::ComeOddsSlide(c.SpotX - 22, c.SpotY - 22);
    ASSERT_EQ(frames.size(), c.Frames);
    EXPECT_EQ(frames.front(), c.First);
    EXPECT_EQ(frames.back(), c.Last);
    for (std::size_t i = 1; i < frames.size(); ++i)
        EXPECT_EQ(frames[i].Y, frames[i - 1].Y - 8);
}

INSTANTIATE_TEST_SUITE_P(
    OddsZones, ComeOddsSlideTest,
    ::testing::Values(SlideCase{"ComeFourOdds", 286, 128, 52, {340, 520, 0}, {263, 112, 0}},
                      SlideCase{"ComeFiveOdds", 376, 128, 52, {342, 520, 0}, {354, 112, 0}},
                      SlideCase{"ComeTenOdds", 736, 128, 52, {349, 520, 0}, {715, 112, 0}},
                      SlideCase{"DontComeFourOdds", 286, 80, 58, {340, 520, 0}, {263, 64, 0}},
                      SlideCase{"DontComeTenOdds", 736, 80, 58, {348, 520, 0}, {715, 64, 0}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(FlightPath, EqualStartAndEndRowsMoveWithoutASidewaysStep) {
    auto frames = FlightPath::FromRail(342, 520, 600, 520);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames.front(), (Frame{342, 520, 0}));
    EXPECT_EQ(FlightPath::ComeMove(378, 106, 200, 106).front().X, 378);
}

} // namespace
