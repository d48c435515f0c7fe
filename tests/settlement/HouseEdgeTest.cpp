// The exact house edge of every bet with a fixed payout: each bet is settled against all 36
// outcomes of the dice; the player's net result (winnings less losses) summed over the outcomes
// that decide the bet must equal, as an exact fraction, what the bet's rules give. A wrong
// multiplier, ratio or rounding anywhere shows up here.
#include "SettlementFixture.h"
#include "ZoneTable.h"

#include <ostream>
#include <utility>
#include <vector>

namespace {

struct EdgeCase {
    const char* Name;
    std::vector<std::pair<int32_t, int32_t>> Stakes;
    int32_t Point; // 0: settled on the come-out
    // The player's expected result per dollar staked and per deciding roll: Numerator/Denominator.
    int64_t Numerator;
    int64_t Denominator;
    int32_t Deciding; // how many of the 36 outcomes decide the bet
    bool Bought = false;
};

void PrintTo(const EdgeCase& c, std::ostream* os) {
    *os << c.Name;
}

// clang-format off
const EdgeCase Cases[] = {
    // One-roll bets: every roll decides them.
    // Any 7 pays 4: (6*4 - 30) / 36.
    {"Any7", {{16, 5}}, 0, -1, 6, 36},
    // Any craps pays 7: (4*7 - 32) / 36.
    {"AnyCraps", {{17, 1}}, 0, -1, 9, 36},
    // Horn 2 and Horn 12 pay 30: (30 - 35) / 36.
    {"Horn2", {{18, 1}}, 0, -5, 36, 36},
    {"Horn12", {{19, 3}}, 8, -5, 36, 36},
    // Horn 3 and Horn 11 pay 15: (2*15 - 34) / 36.
    {"Horn3", {{20, 1}}, 0, -1, 9, 36},
    {"Horn11", {{21, 2}}, 6, -1, 9, 36},
    // The horn bet keeps all four quarters: (30 + 30 + 2*15 + 2*15 - 30*4) / (36*4) = 0.
    {"HornBetOfFour", {{22, 4}}, 0, 0, 1, 36},
    // A $10 horn pays on a whole quarter of 2: (2*60 + 4*30 - 30*10) / 360.
    {"HornBetOfTen", {{22, 10}}, 0, -1, 6, 36},
    // C&E craps pays 7, C&E eleven pays 15.
    {"CAndECraps", {{24, 5}}, 0, -1, 9, 36},
    {"CAndEEleven", {{26, 5}}, 0, -1, 9, 36},
    // The field, triple on 12: (2 + 3 + 14 - 20) / 36.
    {"Field", {{3, 10}}, 0, -1, 36, 36},
    {"FieldOnAPoint", {{3, 1}}, 9, -1, 36, 36},

    // Hardways, decided by their number and 7; they work on the come-out.
    // Hard 6 pays 9: (9 - 10) / 11. Hard 4 pays 7: (7 - 8) / 9.
    {"Hard6", {{12, 5}}, 0, -1, 11, 11},
    {"Hard8", {{13, 5}}, 4, -1, 11, 11},
    {"Hard4", {{14, 5}}, 0, -1, 9, 9},
    {"Hard10", {{15, 1}}, 6, -1, 9, 9},

    // Place bets, decided by their number and 7 on point rolls.
    // Place 4 of $5 pays 9: (3*9 - 6*5) / (9*5).
    {"Place4", {{5, 5}}, 8, -1, 15, 9},
    {"Place10", {{10, 10}}, 6, -1, 15, 9},
    // Place 5 of $5 pays 7: (4*7 - 6*5) / (10*5).
    {"Place5", {{6, 5}}, 8, -1, 25, 10},
    {"Place9", {{9, 10}}, 4, -1, 25, 10},
    // Place 6 of $6 pays 7: (5*7 - 6*6) / (11*6).
    {"Place6", {{7, 6}}, 8, -1, 66, 11},
    {"Place8", {{8, 12}}, 8, -1, 66, 11},
    // A place stake that does not pay whole dollars loses its fraction: $5 on 6 pays 5.
    // (5*5 - 6*5) / (11*5).
    {"Place6OfFive", {{7, 5}}, 4, -1, 11, 11},
    // Buy 4 of $25 pays 48: (3*48 - 6*25) / (9*25). Buy 4 of $20 pays 38: (3*38 - 120) / 180.
    {"Buy4", {{5, 25}}, 8, -2, 75, 9, true},
    {"Buy10OfTwenty", {{10, 20}}, 8, -1, 30, 9, true},
    // Buy 5 of $25 pays 36: (4*36 - 150) / 250. Buy 9 of $30 pays 43: (4*43 - 180) / 300.
    {"Buy5", {{6, 25}}, 8, -3, 125, 10, true},
    {"Buy9", {{9, 30}}, 6, -2, 75, 10, true},

    // Lays, decided by 7 and their number, on every roll.
    // Lay 4 of $40 nets 19: (6*19 - 3*40) / (9*40).
    {"Lay4", {{54, 40}}, 0, -1, 60, 9},
    {"Lay10", {{59, 40}}, 6, -1, 60, 9},
    // Lay 5 of $30 nets 19: (6*19 - 4*30) / (10*30).
    {"Lay5", {{55, 30}}, 0, -1, 50, 10},
    {"Lay9", {{58, 30}}, 8, -1, 50, 10},
    // Lay 6 of $30 nets 24: (6*24 - 5*30) / (11*30).
    {"Lay6", {{56, 30}}, 0, -1, 55, 11},
    {"Lay8", {{57, 30}}, 5, -1, 55, 11},
    // A $1 lay on 10 nets -1 when it wins: (6*(-1) - 3*1) / 9.
    {"Lay10OfOneDollar", {{59, 1}}, 0, -1, 1, 9},

    // Odds are paid at true odds and carry no edge: only the flat bet's edge remains.
    // Pass line $10 on point 4 (3*10 - 6*10) plus odds $10 (3*20 - 6*10), over 9 rolls and $20.
    {"PassLineWithOddsOnFour", {{1, 10}, {52, 10}}, 4, -1, 6, 9},
    // Point 6: flat (5*10 - 60) + odds $25 (5*30 - 6*25 = 0), over 11 rolls and $35.
    {"PassLineWithOddsOnSix", {{1, 10}, {52, 25}}, 6, -10, 385, 11},
    // Don't pass $12 on point 6: flat (6*12 - 5*12) + odds $12 (6*10 - 5*12 = 0), 11 rolls, $24.
    {"DontPassWithOddsOnSix", {{2, 12}, {53, 12}}, 6, 1, 22, 11},
    // Come 5 $10 with $10 odds, point on: (4*10 - 60) + (4*15 - 60), 10 rolls, $20.
    {"Come5WithOdds", {{41, 10}, {28, 10}}, 8, -1, 10, 10},
    // Dont Come 9 $9 with $9 odds, point on: (6*9 - 4*9) + (6*6 - 4*9), 10 rolls, $18.
    {"DontCome9WithOdds", {{50, 9}, {37, 9}}, 6, 1, 10, 10},
};
// clang-format on

class HouseEdge : public SettlementFixture, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(HouseEdge, OverTheRollsThatDecideTheBetIsExact) {
    const EdgeCase& c = GetParam();
    int64_t staked = 0;
    for (const auto& [zone, dollars] : c.Stakes)
        staked += dollars;

    int64_t net = 0;
    int32_t deciding = 0;
    for (int32_t d1 = 1; d1 <= 6; ++d1) {
        for (int32_t d2 = 1; d2 <= 6; ++d2) {
            for (int32_t zone = ZoneTable::FirstZone; zone <= ZoneTable::LastZone; ++zone) {
                Calcs.Zone(zone).Value = 0;
                Calcs.Zone(zone).Type = "BET";
            }
            for (const auto& [zone, dollars] : c.Stakes)
                Bet(zone, dollars, c.Bought ? "BUY" : "BET");
            SetPoint(c.Point);
            Calcs.Winnings = 0;
            Calcs.Losses = 0;
            Settle(d1, d2);
            const int64_t result = int64_t{Calcs.Winnings} - Calcs.Losses;
            // A bet is decided when it won (it is flashed) or lost (its dollars went to Losses).
            if (!Calcs.WinList.isEmpty() || Calcs.Losses != 0)
                ++deciding;
            else
                EXPECT_EQ(result, 0) << d1 << "," << d2;
            net += result;
        }
    }
    EXPECT_EQ(deciding, c.Deciding);
    // net / (deciding * staked) == Numerator / Denominator, exactly.
    EXPECT_EQ(net * c.Denominator, c.Numerator * deciding * staked)
        << "net " << net << " over " << deciding << " rolls and $" << staked;
}

INSTANTIATE_TEST_SUITE_P(EveryBet, HouseEdge, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<EdgeCase>& info) {
                             return std::string(info.param.Name);
                         });

} // namespace
