#include "ZoneTable.h"

#include "CalcsModule.h"
#include "TableFixture.h"
#include "TestNames.h"

#include <gtest/gtest.h>

namespace {

struct PointCase {
    int32_t X;
    int32_t Y;
    int32_t Zone;
};

class HitTest : public ::testing::TestWithParam<PointCase> {};

TEST_P(HitTest, PointMapsToZone) {
    const PointCase c = GetParam();
    EXPECT_EQ(CalcsModule::GetZone(c.X, c.Y), c.Zone) << "at (" << c.X << ", " << c.Y << ")";
}

INSTANTIATE_TEST_SUITE_P(EdgesAndCorners, HitTest,
                         ::testing::Values(
                             // corners belong to their rectangle
                             PointCase{312, 436, 1}, PointCase{796, 474, 1}, PointCase{311, 436, 0},
                             PointCase{312, 435, 0}, PointCase{797, 474, 0},
                             // the come box takes the shared line y = 206
                             PointCase{442, 206, 4}, PointCase{442, 205, 7}, PointCase{262, 206, 5},
                             PointCase{844, 206, 4}, PointCase{845, 206, 11},
                             PointCase{800, 205, 11},
                             // gaps and the rail
                             PointCase{400, 510, 52}, PointCase{400, 511, 0},
                             PointCase{400, 477, 0}, PointCase{780, 350, 3}, PointCase{790, 350, 0},
                             PointCase{221, 174, 0}, PointCase{221, 128, 27}, PointCase{-5, -5, 0},
                             PointCase{847, 100, 0}, PointCase{400, 13, 0},
                             // the upper C&E areas are hit though they never hold money
                             PointCase{232, 365, 23}, PointCase{273, 375, 25}),
                         [](const ::testing::TestParamInfo<PointCase>& info) {
                             const PointCase& c = info.param;
                             return "X" + TestNames::Number(c.X) + "Y" + TestNames::Number(c.Y) +
                                    "Zone" + TestNames::Number(c.Zone);
                         });

// Where a zone's own chip spot leads: most zones to themselves, the number bets to their odds.
int32_t ExpectedZoneAtSpot(int32_t zone) {
    if (zone == 23 || zone == 24)
        return 24;
    if (zone == 25 || zone == 26)
        return 26;
    if (zone >= 40 && zone <= 51)
        return zone - ZoneTable::OddsOffset;
    if (zone == 53)
        return 2;
    if (zone == 39)
        return 0;
    return zone;
}

TEST(ZoneTable, EveryChipSpotHitsItsZoneOrTheZoneThatStandsForIt) {
    for (int32_t zone = 1; zone <= 59; ++zone) {
        const auto& spec = ZoneTable::Zones[zone];
        EXPECT_EQ(CalcsModule::GetZone(spec.SpotX, spec.SpotY), ExpectedZoneAtSpot(zone))
            << "spot of zone " << zone;
    }
}

TEST(ZoneTable, NoPointOfTheTableMapsToAZoneWithoutRectangle) {
    for (int32_t y = -2; y <= 572; ++y) {
        for (int32_t x = -2; x <= 896; ++x) {
            const int32_t zone = CalcsModule::GetZone(x, y);
            ASSERT_FALSE((zone >= 39 && zone <= 51) || zone == 53) << x << "," << y;
            ASSERT_TRUE(zone >= 0 && zone <= 59);
        }
    }
}

class ZoneRecords : public TableFixture {};

TEST_F(ZoneRecords, LoadZonesBuildsFiftyNineDistinctRecords) {
    EXPECT_FALSE(Calcs.Zones[0].has_value());
    EXPECT_FALSE(Calcs.Zones[60].has_value());
    for (int32_t i = 1; i <= 59; ++i) {
        ASSERT_TRUE(Calcs.Zones[i].has_value()) << i;
        EXPECT_EQ(Calcs.Zone(i).Value, 0);
        EXPECT_TRUE(Calcs.Zone(i).Type.isEmpty());
        EXPECT_TRUE(Calcs.Zone(i).LastChip.isNull());
    }
    EXPECT_TRUE(Calcs.Zone(39).Desc.isEmpty());
    EXPECT_EQ(Calcs.Zone(39).SpotX, 0);
    EXPECT_EQ(Calcs.Zone(23), Calcs.Zone(24));
    EXPECT_NE(&Calcs.Zone(23), &Calcs.Zone(24));
    EXPECT_EQ(Calcs.Zone(1).Desc, "Pass Line");
    EXPECT_EQ(Calcs.Zone(11).Desc, "Dont Come bar");
    EXPECT_EQ(Calcs.Zone(53).SpotX, 446);
}

TEST_F(ZoneRecords, GetZoneDollarsRemembersTheLastLookupAndReadsStrayIndexesAsEmpty) {
    Bet(22, 12);
    EXPECT_EQ(Calcs.GetZoneDollars(22), 12);
    EXPECT_EQ(Calcs.ZoneDollars, 12);
    EXPECT_EQ(Calcs.GetZoneDollars(39), 0);
    for (int32_t stray : {0, 60, -1, 1000}) {
        Calcs.ZoneDollars = 7;
        EXPECT_EQ(Calcs.GetZoneDollars(stray), 0) << stray;
        EXPECT_EQ(Calcs.ZoneDollars, 0);
    }
}

TEST_F(ZoneRecords, ResetToStartRestoresTheStartValues) {
    Calcs.Rail = 5;
    Calcs.PAmt3 = 99;
    Calcs.StdOdds = false;
    Calcs.ComeBetToken = "x";
    Calcs.ResetToStart();
    EXPECT_EQ(Calcs.Rail, 1000);
    EXPECT_EQ(Calcs.BankRoll, 0);
    EXPECT_EQ(Calcs.PAmt3, 30);
    EXPECT_TRUE(Calcs.StdOdds);
    EXPECT_TRUE(Calcs.PutBuyAuto);
    EXPECT_TRUE(Calcs.ComeOutDropPlace);
    EXPECT_FALSE(Calcs.ComeBetOddsOn);
    EXPECT_EQ(Calcs.StdFont, "Arial");
    EXPECT_TRUE(Calcs.ComeBetToken.isEmpty());
    EXPECT_FALSE(Calcs.Zones[1].has_value());
    EXPECT_TRUE(Calcs.Images.empty());
}

TEST_F(ZoneRecords, OverlaySlotsStartWithOnlyTheOffPuckShown) {
    ASSERT_EQ(Calcs.Images.size(), 8u);
    EXPECT_EQ(Calcs.Images[0].ImgX, 206);
    EXPECT_EQ(Calcs.Images[0].ImgY, 208);
    EXPECT_FALSE(Calcs.Images[0].Active);
    EXPECT_TRUE(Calcs.Images[1].Active);
    EXPECT_EQ(Calcs.Images[1].ImgX, 828);
    for (int slot = 2; slot <= 7; ++slot) {
        EXPECT_FALSE(Calcs.Images[slot].Active);
        EXPECT_EQ(Calcs.Images[slot].ImgX, 242 + 90 * (slot - 2));
        EXPECT_EQ(Calcs.Images[slot].ImgY, 84);
    }
    const int32_t points[] = {4, 5, 6, 8, 9, 10};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(CalcsModule::PuckSlotFor(points[i]), i + 2);
    EXPECT_EQ(CalcsModule::PuckSlotFor(7), 0);
}

} // namespace
