/*
 * Tests the static zone table, the hit test that turns a table point into a zone number, and the
 * zone records the module builds from the table. Parameterised cases pin rectangle edges, shared
 * lines and gaps. Further tests walk every chip spot, scan every point of an area a little larger
 * than the table, and check each named constant against its description. Fixture tests cover the
 * loaded records, GetZoneDollars, ResetToStart and the overlay image slots with PuckSlotFor.
 */
#include "ZoneTable.h"

#include "CalcsModule.h"
#include "TableFixture.h"
#include "TestNames.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

struct PointCase {
    int32_t X;
    int32_t Y;
    int32_t Zone;
};

class HitTest : public ::testing::TestWithParam<PointCase> {};

// GetZone needs no module instance; a point inside no rectangle gives 0.
TEST_P(HitTest, PointMapsToZone) {
    const PointCase c = GetParam();
    EXPECT_EQ(CalcsModule::GetZone(c.X, c.Y), c.Zone) << "at (" << c.X << ", " << c.Y << ")";
}

// Rectangles include both edges: (312,436) and (796,474) are zone 1, and one pixel outside either
// is 0. Where the come box meets the area above at y = 206, the come box wins.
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
                             // Each test name is built from the point and its expected zone, so a
                             // failure names the case.
                             const PointCase& c = info.param;
                             return "X" + TestNames::Number(c.X) + "Y" + TestNames::Number(c.Y) +
                                    "Zone" + TestNames::Number(c.Zone);
                         });

// Where a zone's own chip spot leads: most zones to themselves, the number bets to their odds.
int32_t ExpectedZoneAtSpot(int32_t zone) {
    if (zone == ZoneTable::CAndECrapsUpper || zone == ZoneTable::CAndECraps)
        return 24;
    if (zone == ZoneTable::CAndEElevenUpper || zone == ZoneTable::CAndEEleven)
        return 26;
    // Come and don't come number zones have no rectangle of their own; their spot lands on the
    // odds zone OddsOffset below them.
    if (zone >= ZoneTable::Come4 && zone <= ZoneTable::DontCome10)
        return zone - ZoneTable::OddsOffset;
    if (zone == ZoneTable::DontPassOdds)
        return 2;
    // Blank's spot is (0,0), which is outside every rectangle.
    if (zone == ZoneTable::Blank)
        return 0;
    return zone;
}

TEST(ZoneTable, EveryChipSpotHitsItsZoneOrTheZoneThatStandsForIt) {
    for (int32_t zone = ZoneTable::FirstZone; zone <= ZoneTable::LastZone; ++zone) {
        const auto& record = ZoneTable::Zones[zone];
        EXPECT_EQ(CalcsModule::GetZone(record.SpotX, record.SpotY), ExpectedZoneAtSpot(zone))
            << "spot of zone " << zone;
    }
}

// Scans 899 × 575 points. No zone without a rectangle (Blank through DontCome10, and DontPassOdds)
// may ever be returned, and every result must lie in 0..LastZone. ASSERT stops the scan at the
// first bad point instead of reporting thousands.
TEST(ZoneTable, NoPointOfTheTableMapsToAZoneWithoutRectangle) {
    for (int32_t y = -2; y <= 572; ++y) {
        for (int32_t x = -2; x <= 896; ++x) {
            const int32_t zone = CalcsModule::GetZone(x, y);
            ASSERT_FALSE((zone >= ZoneTable::Blank && zone <= ZoneTable::DontCome10) ||
                         zone == ZoneTable::DontPassOdds)
                << x << "," << y;
            ASSERT_TRUE(zone >= 0 && zone <= ZoneTable::LastZone);
        }
    }
}

struct NamedZone {
    int32_t Zone;
    const char* Desc;
};

// A name that points one zone off would still compile; the descriptions give it away.
TEST(ZoneTable, EveryNameLeadsToTheZoneItNames) {
    using namespace ZoneTable;
    const NamedZone named[] = {
        {PassLine, "Pass Line"},
        {DontPass, "Dont Pass"},
        {Field, "Field Bet"},
        {ComeBox, "Come Bet"},
        {Place4, "Place 4"},
        {Place5, "Place 5"},
        {Place6, "Place 6"},
        {Place8, "Place 8"},
        {Place9, "Place 9"},
        {Place10, "Place 10"},
        {DontComeBar, "Dont Come bar"},
        {Hard6, "Hard 6"},
        {Hard8, "Hard 8"},
        {Hard4, "Hard 4"},
        {Hard10, "Hard 10"},
        {Any7, "Any 7"},
        {AnyCraps, "Any Craps"},
        {Horn2, "Horn 2"},
        {Horn12, "Horn 12"},
        {Horn3, "Horn 3"},
        {Horn11, "Horn 11"},
        {HornBet, "Horn Bet"},
        {CAndECrapsUpper, "C&E Craps"},
        {CAndECraps, "C&E Craps"},
        {CAndEElevenUpper, "C&E Eleven"},
        {CAndEEleven, "C&E Eleven"},
        {ComeOdds4, "Come 4 Odds"},
        {ComeOdds5, "Come 5 Odds"},
        {ComeOdds6, "Come 6 Odds"},
        {ComeOdds8, "Come 8 Odds"},
        {ComeOdds9, "Come 9 Odds"},
        {ComeOdds10, "Come 10 Odds"},
        {DontComeOdds4, "Dont Come 4 Odds"},
        {DontComeOdds5, "Dont Come 5 Odds"},
        {DontComeOdds6, "Dont Come 6 Odds"},
        {DontComeOdds8, "Dont Come 8 Odds"},
        {DontComeOdds9, "Dont Come 9 Odds"},
        {DontComeOdds10, "Dont Come 10 Odds"},
        {Blank, ""},
        {Come4, "Come 4"},
        {Come5, "Come 5"},
        {Come6, "Come 6"},
        {Come8, "Come 8"},
        {Come9, "Come 9"},
        {Come10, "Come 10"},
        {DontCome4, "Dont Come 4"},
        {DontCome5, "Dont Come 5"},
        {DontCome6, "Dont Come 6"},
        {DontCome8, "Dont Come 8"},
        {DontCome9, "Dont Come 9"},
        {DontCome10, "Dont Come 10"},
        {PassLineOdds, "Pass Line Odds"},
        {DontPassOdds, "Dont Pass Odds"},
        {Lay4, "Lay 4"},
        {Lay5, "Lay 5"},
        {Lay6, "Lay 6"},
        {Lay8, "Lay 8"},
        {Lay9, "Lay 9"},
        {Lay10, "Lay 10"},
    };
    // The list must hold exactly LastZone entries, and the insert check below rejects any zone
    // named twice.
    ASSERT_EQ(std::size(named), std::size_t{LastZone});
    std::set<int32_t> seen;
    for (const NamedZone& n : named) {
        ASSERT_GE(n.Zone, FirstZone) << n.Desc;
        ASSERT_LE(n.Zone, LastZone) << n.Desc;
        EXPECT_EQ(Zones[n.Zone].Desc, n.Desc) << "zone " << n.Zone;
        EXPECT_TRUE(seen.insert(n.Zone).second) << "zone " << n.Zone << " named twice";
    }
    // The upper C&E areas lie above the areas that keep their money.
    auto top = [](int32_t zone) {
        for (const HitRect& r : HitRects) {
            if (r.Zone == zone)
                return r.Top;
        }
        return -1;
    };
    EXPECT_LT(top(CAndECrapsUpper), top(CAndECraps));
    EXPECT_LT(top(CAndEElevenUpper), top(CAndEEleven));
    // The groups of six run over the numbers in order.
    for (std::size_t i = 0; i < Numbers.size(); ++i) {
        const std::string number = std::to_string(Numbers[i]);
        const int32_t offset = static_cast<int32_t>(i);
        EXPECT_EQ(Zones[Come4 + offset].Desc, "Come " + number);
        EXPECT_EQ(Zones[DontCome4 + offset].Desc, "Dont Come " + number);
        EXPECT_EQ(Zones[Lay4 + offset].Desc, "Lay " + number);
        EXPECT_EQ(Zones[Come4 + offset - OddsOffset].Desc, "Come " + number + " Odds");
        EXPECT_EQ(Zones[DontCome4 + offset - OddsOffset].Desc, "Dont Come " + number + " Odds");
    }
    // A point off the table gives NoZone, and InHand lies past the last zone so it cannot be
    // mistaken for one.
    EXPECT_EQ(CalcsModule::GetZone(-1, -1), NoZone);
    EXPECT_GT(InHand, LastZone);
}

class ZoneRecords : public TableFixture {};

// Zones is indexed by zone number, so slots 0 and 60 stay empty and 1..59 start with no money,
// type or chip. The two C&E craps records compare equal yet are separate objects.
TEST_F(ZoneRecords, LoadZonesBuildsFiftyNineDistinctRecords) {
    EXPECT_FALSE(Calcs.Zones[0].has_value());
    EXPECT_FALSE(Calcs.Zones[60].has_value());
    for (int32_t i = ZoneTable::FirstZone; i <= ZoneTable::LastZone; ++i) {
        ASSERT_TRUE(Calcs.Zones[i].has_value()) << i;
        EXPECT_EQ(Calcs.Zone(i).Value, 0);
        EXPECT_TRUE(Calcs.Zone(i).Type.isEmpty());
        EXPECT_TRUE(Calcs.Zone(i).LastChip.isNull());
    }
    EXPECT_TRUE(Calcs.Zone(ZoneTable::Blank).Desc.isEmpty());
    EXPECT_EQ(Calcs.Zone(ZoneTable::Blank).SpotX, 0);
    EXPECT_EQ(Calcs.Zone(ZoneTable::CAndECrapsUpper), Calcs.Zone(ZoneTable::CAndECraps));
    EXPECT_NE(&Calcs.Zone(ZoneTable::CAndECrapsUpper), &Calcs.Zone(ZoneTable::CAndECraps));
    EXPECT_EQ(Calcs.Zone(ZoneTable::PassLine).Desc, "Pass Line");
    EXPECT_EQ(Calcs.Zone(ZoneTable::DontComeBar).Desc, "Dont Come bar");
    EXPECT_EQ(Calcs.Zone(ZoneTable::DontPassOdds).SpotX, 446);
}

// GetZoneDollars stores each result in ZoneDollars. Blank gives 0, and out-of-range indexes 0, 60,
// -1 and 1000 also give 0, overwriting the stored 7.
TEST_F(ZoneRecords, GetZoneDollarsRemembersTheLastLookupAndReadsStrayIndexesAsEmpty) {
    Bet(ZoneTable::HornBet, 12);
    EXPECT_EQ(Calcs.GetZoneDollars(ZoneTable::HornBet), 12);
    EXPECT_EQ(Calcs.ZoneDollars, 12);
    EXPECT_EQ(Calcs.GetZoneDollars(ZoneTable::Blank), 0);
    for (int32_t stray : {0, 60, -1, 1000}) {
        Calcs.ZoneDollars = 7;
        EXPECT_EQ(Calcs.GetZoneDollars(stray), 0) << stray;
        EXPECT_EQ(Calcs.ZoneDollars, 0);
    }
}

// Besides restoring the start values, ResetToStart drops the zone records and the overlay images.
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
    EXPECT_FALSE(Calcs.Zones[ZoneTable::PassLine].has_value());
    EXPECT_TRUE(Calcs.Images.empty());
}

// Eight slots: 0 holds the dice at (206,208), hidden, and 1 is the off puck, shown. Slots 2..7 are
// on-puck spots 90 apart along y 84; slot 4 is at 242 + 90 × 2 = 422. PuckSlotFor maps 4, 5, 6, 8,
// 9 and 10 to slots 2..7, and 7 to 0.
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
