// One table of settlement cases: stakes, a point state and fixed dice; the change of Winnings and
// Losses, the zones left after the roll cycle has played the returns and moves, the win list,
// the return list, the two move tokens and the lines the settlement put on the log.
#include "SettlementFixture.h"

#include <initializer_list>
#include <map>
#include <ostream>
#include <utility>
#include <vector>

namespace {

// Each row describes one roll of fixed dice over a set of stakes, and lists everything the
// settlement and the roll cycle after it must leave behind.
struct SettleCase {
    const char* Name;
    // Each pair goes through Bet in the listed order before the roll. A zone holds the whole
    // stake, so a flat bet and its odds sit in two zones; for example, Pass Line is zone 1 and its
    // odds are zone 52.
    std::vector<std::pair<int32_t, int32_t>> Stakes; // zone, dollars
    // Passed to SetPoint. Any nonzero value sets PointEstablished together with Point, so a row
    // with 0 settles as a come-out roll.
    int32_t Point;                                   // 0: a come-out roll
    // The roll is Die1 + Die2, but the split matters for the hardways. A 6 as 3 and 3 wins Hard 6
    // for $45 on $5, while 2 and 4 loses it.
    int32_t Die1;
    int32_t Die2;
    // Checked as a change from a starting total, and it can be negative. A $1 lay on 10 wins a
    // gross of 0 less the $1 minimum vig, so Winnings drop by 1. In
    // SevenOutWithPassAndDontPassAndOdds, the value 25 is the $10 Don't Pass win plus LayOdds(4,
    // 30) = 15.
    int32_t Won;                     // change of Winnings
    // A positive number of dollars, even though the log lines print losses as $-10. For example, a
    // losing Pass Line of 10 with 20 in odds adds 30.
    int32_t Lost;                    // change of Losses
    // Compared after PlayRollCycle, so it shows stakes already returned or moved. Winning bets
    // keep their stake. In Come4MadeWhileANewComeBetTravelsOntoIt, the old $10 on zone 40 is
    // returned, and the $5 come bet travels onto it, which leaves {40, 5}. The odds on zone 27
    // stay at 20 because they are not on the return list.
    std::map<int32_t, int32_t> Left; // every zone holding money after the roll cycle
    // Zone numbers of winning bets, comma-separated, in the order the settlement reached them
    // rather than in zone order. For example, "1,46,4,54,16" comes from the come-out seven with
    // every bet family.
    const char* WinList;
    // Entries of the form zone*dollars, comma-separated, such as "42*6,29*12". Each entry is a
    // stake for the roll cycle to send back to the rail. A place bet taken down on the come-out is
    // returned directly and never appears here.
    const char* RtnToRailList;
    // Newest first, so the last entry is the first line written. A made point logs "Point 5 Made"
    // before it pays the pass line and returns the odds.
    std::vector<const char*> Log; // the settlement's lines, newest first
    // Has the form number,zone,dollars, such as "9,44,5": a come bet of $5 travels onto the 9 in
    // zone 44. The empty default expects the settlement to clear the stale token the test puts in
    // beforehand.
    const char* ComeToken = "";
    // Has the same number,zone,dollars form for a Don't Come bar bet travelling to its number,
    // such as "6,48,25". Empty means no move.
    const char* DontComeToken = "";
    // These zones get Type "BUY" before the roll, so 4, 5, 9 and 10 pay true odds less the vig. A
    // bought 8 still pays place odds. A bought zone with no money, as in
    // EmptyBuyZoneGivesNoAction, gives no win and no line.
    std::vector<int32_t> Bought = {}; // zones whose Type is "BUY"
    // Decides what a come-out roll does with come and don't come odds. When on, they are paid or
    // lost: $12 of odds on a come 6 adds 14 on a 6 and loses 12 on a 7. When off, the same odds
    // are returned through the return list instead.
    bool ComeBetOddsOn = false;
    // While true, a come-out roll that sets the point returns the place bet on that number to the
    // rail, and logs a return line after every other bet is settled. False leaves the place bet
    // standing, as ComeOutSixKeepsPlaceSixWithOptionOff expects.
    bool ComeOutDropPlace = true;
};

// Google Test finds this overload by argument-dependent lookup in the same namespace as
// SettleCase. Failure messages then show the row's name instead of a dump of the struct's bytes.
void PrintTo(const SettleCase& c, std::ostream* os) {
    *os << c.Name;
}

// clang-format off
const SettleCase Cases[] = {
    // ---------------------------------------------------------------- line bets
    {"PointMadeWithPassLineAndOdds", {{1, 10}, {52, 20}}, 5, 2, 3, 40, 0, {{1, 10}}, "1", "52*20",
     {"Pass Line 5 Odds Bet $20 returned to rail.",
      "Payout: $10 for Pass Line bet, plus $30 Odds Payout on $20",
      "Point 5 Made"}},
    {"PointFourMadeOddsDoubled", {{1, 10}, {52, 10}}, 4, 1, 3, 30, 0, {{1, 10}}, "1", "52*10",
     {"Pass Line 4 Odds Bet $10 returned to rail.",
      "Payout: $10 for Pass Line bet, plus $20 Odds Payout on $10",
      "Point 4 Made"}},
    {"PointSixMadeOddsSixToFive", {{1, 5}, {52, 25}}, 6, 2, 4, 35, 0, {{1, 5}}, "1", "52*25",
     {"Pass Line 6 Odds Bet $25 returned to rail.",
      "Payout: $5 for Pass Line bet, plus $30 Odds Payout on $25",
      "Point 6 Made"}},
    {"PointMadeLosesDontPassAndOdds", {{2, 10}, {53, 20}}, 9, 4, 5, 0, 30, {}, "", "",
     {"Loss: $-10 for Dont Pass Bet, plus $-20 Odds", "Point 9 Made"}},
    {"SevenOutWithPassAndDontPassAndOdds", {{1, 10}, {52, 20}, {2, 10}, {53, 30}}, 4, 3, 4,
     25, 30, {{2, 10}}, "2", "53*30",
     {"Pass Line Loss: $-10, plus $-20 Odds",
      "Dont Pass 4 Odds Bet $30 returned to rail.",
      "Dont Pass Payout: $10, plus $15 Odds Payout on $30",
      "Seven Out. No 4"}},
    {"SevenOutDontPassOddsFiveToSix", {{2, 12}, {53, 30}}, 8, 5, 2, 37, 0, {{2, 12}}, "2", "53*30",
     {"Dont Pass 8 Odds Bet $30 returned to rail.",
      "Dont Pass Payout: $12, plus $25 Odds Payout on $30",
      "Seven Out. No 8"}},
    {"SevenOutDontPassOddsOfOneDollarPaysNothing", {{2, 10}, {53, 1}}, 4, 1, 6, 10, 0, {{2, 10}},
     "2", "53*1",
     {"Dont Pass 4 Odds Bet $1 returned to rail.",
      "Dont Pass Payout: $10, plus $0 Odds Payout on $1",
      "Seven Out. No 4"}},
    {"SevenOutPassLineWithoutOdds", {{1, 10}}, 10, 6, 1, 0, 10, {}, "", "",
     {"Pass Line Loss: $-10", "Seven Out. No 10"}},
    {"ComeOutSevenPaysPassLosesDontPass", {{1, 10}, {2, 10}}, 0, 3, 4, 10, 10, {{1, 10}}, "1", "",
     {"Front Line Loser 7 Loss: $-10", "Front Line Winner 7 Payout: $10"}},
    {"ComeOutElevenPaysPassLosesDontPass", {{1, 10}, {2, 5}}, 0, 5, 6, 10, 5, {{1, 10}}, "1", "",
     {"Front Line Loser 11 Loss: $-5", "Front Line Winner 11 Payout: $10"}},
    {"ComeOutThreePaysDontPass", {{1, 10}, {2, 10}}, 0, 1, 2, 10, 10, {{2, 10}}, "2", "",
     {"Front Line Pass Line Loser 3 Loss: $-10", "Front Line Dont Pass Winner 3 Payout: $10"}},
    {"ComeOutTwelvePushesDontPass", {{1, 10}, {2, 10}}, 0, 6, 6, 0, 10, {{2, 10}}, "", "",
     {"Front Line Pass Line Loser 12 Loss: $-10"}},
    {"ComeOutEightSetsThePoint", {}, 0, 5, 3, 0, 0, {}, "", "", {"Point of 8 Established"}},
    {"ComeOutLeavesLineOddsAlone", {{1, 10}, {52, 20}}, 0, 3, 4, 10, 0, {{1, 10}, {52, 20}}, "1", "",
     {"Front Line Winner 7 Payout: $10"}},
    {"PointRollOfElevenSettlesNoLineBet", {{1, 10}, {2, 10}}, 6, 5, 6, 0, 0, {{1, 10}, {2, 10}},
     "", "", {}},
    {"NothingOnTheTable", {}, 6, 4, 4, 0, 0, {}, "", "", {}},

    // ---------------------------------------------------------------- come-out take-down
    {"ComeOutSixTakesDownPlaceSix", {{7, 30}}, 0, 2, 4, 0, 0, {}, "", "",
     {"Place Bet 6 $30 Returned to Rail.", "Point of 6 Established"}},
    {"ComeOutSixKeepsPlaceSixWithOptionOff", {{7, 30}}, 0, 2, 4, 0, 0, {{7, 30}}, "", "",
     {"Point of 6 Established"}, "", "", {}, false, false},
    {"PointRollOfSixPaysPlaceSixAndKeepsIt", {{7, 30}}, 8, 2, 4, 35, 0, {{7, 30}}, "7", "",
     {"Place 6 Winner at 7 to 6. Payout: $35"}},
    {"ComeOutSevenLeavesPlaceBets", {{7, 10}}, 0, 3, 4, 0, 0, {{7, 10}}, "", "", {}},

    // ---------------------------------------------------------------- place and buy
    {"Place4Of5Pays9", {{5, 5}}, 8, 1, 3, 9, 0, {{5, 5}}, "5", "",
     {"Place 4 Winner at 9 to 5. Payout: $9"}},
    {"Place5Of10Pays14", {{6, 10}}, 8, 2, 3, 14, 0, {{6, 10}}, "6", "",
     {"Place 5 Winner at 7 to 5. Payout: $14"}},
    {"Place6Of12Pays14", {{7, 12}, {5, 10}}, 8, 3, 3, 14, 0, {{7, 12}, {5, 10}}, "7", "",
     {"Place 6 Winner at 7 to 6. Payout: $14"}},
    {"Place8Of6Pays7", {{8, 6}}, 4, 2, 6, 7, 0, {{8, 6}}, "8", "",
     {"Place 8 Winner at 7 to 6. Payout: $7"}},
    {"Place9Of5Pays7", {{9, 5}}, 8, 4, 5, 7, 0, {{9, 5}}, "9", "",
     {"Place 9 Winner at 7 to 5. Payout: $7"}},
    {"Place10Of30Pays54", {{10, 30}}, 8, 4, 6, 54, 0, {{10, 30}}, "10", "",
     {"Place 10 Winner at 9 to 5. Payout: $54"}},
    {"PlaceOnThePointPaysToo", {{8, 12}, {1, 10}}, 8, 4, 4, 24, 0, {{8, 12}, {1, 10}}, "1,8", "",
     {"Place 8 Winner at 7 to 6. Payout: $14", "Payout: $10 for Pass Line bet", "Point 8 Made"}},
    {"Buy4Of25Pays48", {{5, 25}}, 8, 1, 3, 48, 0, {{5, 25}}, "5", "",
     {"Place 4 Winner (-5% BUY) at 2 to 1. Payout: $48"}, "", "", {5}},
    {"Buy5Of25Pays36", {{6, 25}}, 8, 1, 4, 36, 0, {{6, 25}}, "6", "",
     {"Place 5 Winner (-5% BUY) at 3 to 2. Payout: $36"}, "", "", {6}},
    {"Buy9Of30Pays43", {{9, 30}}, 8, 3, 6, 43, 0, {{9, 30}}, "9", "",
     {"Place 9 Winner (-5% BUY) at 3 to 2. Payout: $43"}, "", "", {9}},
    {"Buy9Of20Pays29", {{9, 20}}, 8, 3, 6, 29, 0, {{9, 20}}, "9", "",
     {"Place 9 Winner (-5% BUY) at 3 to 2. Payout: $29"}, "", "", {9}},
    {"Buy10Of5PaysNineAfterMinimumVig", {{10, 5}}, 8, 5, 5, 9, 0, {{10, 5}}, "10", "",
     {"Place 10 Winner (-5% BUY) at 2 to 1. Payout: $9"}, "", "", {10}},
    {"Buy10Of100Pays190", {{10, 100}}, 8, 5, 5, 190, 0, {{10, 100}}, "10", "",
     {"Place 10 Winner (-5% BUY) at 2 to 1. Payout: $190"}, "", "", {10}},
    {"Buy5OfOneDollarPaysNothingButWins", {{6, 1}}, 8, 1, 4, 0, 0, {{6, 1}}, "6", "",
     {"Place 5 Winner (-5% BUY) at 3 to 2. Payout: $0"}, "", "", {6}},
    {"Place8TypedBuyPaysPlaceOdds", {{8, 6}}, 4, 2, 6, 7, 0, {{8, 6}}, "8", "",
     {"Place 8 Winner at 7 to 6. Payout: $7"}, "", "", {8}},
    {"EmptyBuyZoneGivesNoAction", {}, 8, 1, 3, 0, 0, {}, "", "", {}, "", "", {5}},
    {"SevenOutTakesEveryPlaceBet", {{5, 5}, {6, 5}, {7, 6}, {8, 6}, {9, 5}, {10, 5}}, 6, 3, 4,
     0, 32, {}, "", "",
     {"Place 10 Loser. Loss: $-5", "Place 9 Loser. Loss: $-5", "Place 8 Loser. Loss: $-6",
      "Place 6 Loser. Loss: $-6", "Place 5 Loser. Loss: $-5", "Place 4 Loser. Loss: $-5",
      "Seven Out. No 6"}},

    // ---------------------------------------------------------------- field, hardways
    {"FieldOnTwoPaysDouble", {{3, 10}}, 0, 1, 1, 20, 0, {{3, 10}}, "3", "",
     {"Field Bet Winner 2 Payout: $20"}},
    {"FieldOnTwelvePaysTriple", {{3, 10}}, 0, 6, 6, 30, 0, {{3, 10}}, "3", "",
     {"Field Bet Winner 12 Payout: $30"}},
    {"FieldOnNinePaysEven", {{3, 10}}, 6, 4, 5, 10, 0, {{3, 10}}, "3", "",
     {"Field Bet Winner 9 Payout: $10"}},
    {"FieldOnFiveLoses", {{3, 10}}, 8, 2, 3, 0, 10, {}, "", "", {"Field Bet Loser 5 Loss: $-10"}},
    {"FieldOnComeOutSevenLoses", {{3, 10}}, 0, 2, 5, 0, 10, {}, "", "",
     {"Field Bet Loser 7 Loss: $-10"}},
    {"Hard6TheHardWay", {{12, 5}}, 8, 3, 3, 45, 0, {{12, 5}}, "12", "",
     {"Hard 6 Winner. Payout: $45"}},
    {"Hard6TheEasyWay", {{12, 5}}, 8, 2, 4, 0, 5, {}, "", "", {"Hard 6 Loser. Loss: $-5"}},
    {"Hard6UntouchedByEight", {{12, 5}}, 6, 4, 4, 0, 0, {{12, 5}}, "", "", {}},
    {"Hard10TheHardWay", {{15, 5}}, 8, 5, 5, 35, 0, {{15, 5}}, "15", "",
     {"Hard 10 Winner. Payout: $35"}},
    {"Hard4WithFieldOnTwoAndTwo", {{3, 10}, {14, 5}}, 8, 2, 2, 45, 0, {{3, 10}, {14, 5}}, "3,14", "",
     {"Hard 4 Winner. Payout: $35", "Field Bet Winner 4 Payout: $10"}},
    {"HardwaysWorkOnTheComeOut", {{12, 5}, {13, 5}, {14, 5}, {15, 5}}, 0, 3, 4, 0, 20, {}, "", "",
     {"Hard 10 Loser. Loss: $-5", "Hard 4 Loser. Loss: $-5", "Hard 8 Loser. Loss: $-5",
      "Hard 6 Loser. Loss: $-5"}},

    // ---------------------------------------------------------------- come bets
    {"Come4WithOddsMade", {{40, 10}, {27, 20}}, 8, 1, 3, 50, 0, {}, "40,27", "40*10,27*20",
     {"Come Bet 4 Odds $20 Returned to Rail.", "Come Bet 4 $10 Returned to Rail.",
      "Come 4 Winner $10, plus $40 Odds payout."}},
    {"Come4MadeWhileANewComeBetTravelsOntoIt", {{40, 10}, {27, 20}, {4, 5}}, 8, 1, 3, 50, 0,
     {{40, 5}, {27, 20}}, "40,27", "40*10",
     {"Come Bet 4 $10 Returned to Rail.", "Come 4 Winner $10, plus $40 Odds payout."}, "4,40,5"},
    {"Come5OddsOfFivePaySeven", {{41, 5}, {28, 5}}, 8, 2, 3, 12, 0, {}, "41,28", "41*5,28*5",
     {"Come Bet 5 Odds $5 Returned to Rail.", "Come Bet 5 $5 Returned to Rail.",
      "Come 5 Winner $5, plus $7 Odds payout."}},
    {"Come9WithoutOdds", {{44, 10}}, 8, 4, 5, 10, 0, {}, "44", "44*10",
     {"Come Bet 9 $10 Returned to Rail.", "Come 9 Winner $10"}},
    {"ComeNumberLosesWithOddsOnSevenOut", {{43, 10}, {30, 10}}, 4, 3, 4, 0, 20, {}, "", "",
     {"Come 8 Loser $-10, plus $-10 Odds.", "Seven Out. No 4"}},
    {"ComeOutSixComeOddsOffReturnsOdds", {{42, 6}, {29, 12}, {4, 5}}, 0, 2, 4, 6, 0, {{42, 5}},
     "42", "42*6,29*12",
     {"Come Bet 6 Odds $12 Returned to Rail.", "Come Bet 6 $6 Returned to Rail.", "Come 6 Winner $6",
      "Point of 6 Established"}, "6,42,5"},
    {"ComeOutSixComeOddsOnPaysOdds", {{42, 6}, {29, 12}}, 0, 2, 4, 20, 0, {}, "42,29", "42*6,29*12",
     {"Come Bet 6 Odds $12 Returned to Rail.", "Come Bet 6 $6 Returned to Rail.",
      "Come 6 Winner $6, plus $14 Odds payout.", "Point of 6 Established"},
     "", "", {}, true},
    {"ComeOutSevenComeOddsOnLosesOdds", {{42, 6}, {29, 12}}, 0, 3, 4, 0, 18, {}, "", "",
     {"Come 6 Loser $-6, plus $-12 Odds."}, "", "", {}, true},
    {"ComeOutSevenComeOddsOffReturnsOdds", {{42, 6}, {29, 12}}, 0, 3, 4, 0, 6, {}, "", "29*12",
     {"Come Bet 6 Odds $12 Returned to Rail.", "Come 6 Loser $-6"}},
    {"ComeBoxWinsOnEleven", {{4, 5}}, 6, 5, 6, 5, 0, {{4, 5}}, "4", "",
     {"Come Bet Winner. Payout: $5"}},
    {"ComeBoxLosesOnTwelve", {{4, 5}}, 6, 6, 6, 0, 5, {}, "", "", {"Come Bet Loser. Loss: $-5"}},
    {"ComeBoxTravelsOnNine", {{4, 5}}, 6, 4, 5, 0, 0, {{44, 5}}, "", "", {}, "9,44,5"},
    {"ComeBoxTravelsOnEight", {{4, 15}}, 6, 2, 6, 0, 0, {{43, 15}}, "", "", {}, "8,43,15"},
    {"ComeNumbersIgnoreCraps", {{40, 10}, {27, 20}}, 8, 1, 1, 0, 0, {{40, 10}, {27, 20}}, "", "",
     {}},

    // ---------------------------------------------------------------- don't come
    {"DontComeBarWinsOnThree", {{11, 10}}, 6, 1, 2, 10, 0, {{11, 10}}, "11", "",
     {"Dont Come Winner. Payout: $10"}},
    {"DontComeBarStandsOnTwelve", {{11, 10}}, 6, 6, 6, 0, 0, {{11, 10}}, "", "", {}},
    {"DontComeBarLosesOnEleven", {{11, 10}}, 6, 5, 6, 0, 10, {}, "", "",
     {"Dont Come Loser. Loss: $-10"}},
    {"DontComeBarTravelsOntoALosingNumber", {{11, 25}, {48, 10}, {35, 12}}, 8, 2, 4, 0, 22,
     {{48, 25}}, "", "", {"Dont Come 6 Loser $-10, plus $-12 Odds."}, "", "6,48,25"},
    {"DontCome4WithOddsOnSevenOut", {{46, 10}, {33, 20}}, 8, 3, 4, 20, 0, {}, "46,33", "46*10,33*20",
     {"Dont Come Bet 4 Odds $20 Returned to Rail.", "Dont Come Bet 4 $10 Returned to Rail.",
      "Dont Come 4 Winner $10, plus $10 Odds payout.", "Seven Out. No 8"}},
    {"DontCome9OddsOfNinePaySix", {{50, 9}, {37, 9}}, 8, 3, 4, 15, 0, {}, "50,37", "50*9,37*9",
     {"Dont Come Bet 9 Odds $9 Returned to Rail.", "Dont Come Bet 9 $9 Returned to Rail.",
      "Dont Come 9 Winner $9, plus $6 Odds payout.", "Seven Out. No 8"}},
    {"DontCome10OddsOfOneDollarPayNothing", {{51, 10}, {38, 1}}, 8, 3, 4, 10, 0, {}, "51",
     "51*10,38*1",
     {"Dont Come Bet 10 Odds $1 Returned to Rail.", "Dont Come Bet 10 $10 Returned to Rail.",
      "Dont Come 10 Winner $10", "Seven Out. No 8"}},
    {"DontCome4ComeOutSevenOddsOff", {{46, 10}, {33, 20}}, 0, 3, 4, 10, 0, {}, "46", "46*10,33*20",
     {"Dont Come Bet 4 Odds $20 Returned to Rail.", "Dont Come Bet 4 $10 Returned to Rail.",
      "Dont Come 4 Winner $10"}},
    {"DontCome4ComeOutSevenOddsOn", {{46, 10}, {33, 20}}, 0, 3, 4, 20, 0, {}, "46,33", "46*10,33*20",
     {"Dont Come Bet 4 Odds $20 Returned to Rail.", "Dont Come Bet 4 $10 Returned to Rail.",
      "Dont Come 4 Winner $10, plus $10 Odds payout."}, "", "", {}, true},
    {"DontCome4ComeOutFourOddsOff", {{46, 10}, {33, 20}}, 0, 1, 3, 0, 10, {}, "", "33*20",
     {"Dont Come Bet 4 Odds $20 Returned to Rail.", "Dont Come 4 Loser $-10",
      "Point of 4 Established"}},
    {"DontCome4ComeOutFourOddsOn", {{46, 10}, {33, 20}}, 0, 1, 3, 0, 30, {}, "", "",
     {"Dont Come 4 Loser $-10, plus $-20 Odds.", "Point of 4 Established"}, "", "", {}, true},
    {"DontComeNumberWithoutOddsLoses", {{47, 10}}, 8, 1, 4, 0, 10, {}, "", "",
     {"Dont Come 5 Loser $-10"}},

    // ---------------------------------------------------------------- lays
    {"Lay4Of40OnSeven", {{54, 40}}, 0, 3, 4, 19, 0, {{54, 40}}, "54", "",
     {"Lay 4 Winner $20, Less $1 5% Vig, net $19"}},
    {"Lay6Of120OnSeven", {{56, 120}}, 0, 3, 4, 95, 0, {{56, 120}}, "56", "",
     {"Lay 6 Winner $100, Less $5 5% Vig, net $95"}},
    {"Lay5Of100OnSeven", {{55, 100}}, 0, 3, 4, 63, 0, {{55, 100}}, "55", "",
     {"Lay 5 Winner $66, Less $3 5% Vig, net $63"}},
    {"Lay9Of30OnSeven", {{58, 30}}, 8, 3, 4, 19, 0, {{58, 30}}, "58", "",
     {"Lay 9 Winner $20, Less $1 5% Vig, net $19", "Seven Out. No 8"}},
    {"Lay10Of400OnSeven", {{59, 400}}, 0, 3, 4, 190, 0, {{59, 400}}, "59", "",
     {"Lay 10 Winner $200, Less $10 5% Vig, net $190"}},
    {"Lay10OfOneDollarNetsMinusOne", {{59, 1}}, 0, 3, 4, -1, 0, {{59, 1}}, "59", "",
     {"Lay 10 Winner $0, Less $1 5% Vig, net $-1"}},
    {"Lay8LosesOnEight", {{57, 36}}, 4, 4, 4, 0, 36, {}, "", "", {"Lay 8 Loser $-36"}},
    {"LaysOnSeveralNumbers", {{54, 40}, {57, 12}}, 0, 6, 1, 28, 0, {{54, 40}, {57, 12}}, "54,57", "",
     {"Lay 8 Winner $10, Less $1 5% Vig, net $9", "Lay 4 Winner $20, Less $1 5% Vig, net $19"}},
    {"LaysIgnoreOtherNumbers", {{54, 40}}, 8, 3, 3, 0, 0, {{54, 40}}, "", "", {}},

    // ---------------------------------------------------------------- every bet family at once
    {"PointMadeHardWithEveryBetFamilyInOrder",
     {{1, 10}, {52, 10}, {2, 10}, {53, 12}, {7, 12}, {3, 5}, {12, 5}, {13, 5}, {42, 5}, {29, 10},
      {4, 5}, {48, 10}, {35, 12}, {11, 5}, {56, 12}, {17, 1}, {22, 4}},
     6, 3, 3, 98, 66, {{1, 10}, {7, 12}, {12, 5}, {13, 5}, {29, 10}, {42, 5}, {48, 5}},
     "1,7,12,42,29", "52*10,42*5",
     {"Horn Bet Loser. Loss: $-4", "Any Craps Loser. Loss: $-1", "Lay 6 Loser $-12",
      "Dont Come 6 Loser $-10, plus $-12 Odds.", "Come Bet 6 $5 Returned to Rail.",
      "Come 6 Winner $5, plus $12 Odds payout.", "Hard 6 Winner. Payout: $45",
      "Field Bet Loser 6 Loss: $-5", "Place 6 Winner at 7 to 6. Payout: $14",
      "Loss: $-10 for Dont Pass Bet, plus $-12 Odds", "Pass Line 6 Odds Bet $10 returned to rail.",
      "Payout: $10 for Pass Line bet, plus $12 Odds Payout on $10", "Point 6 Made"},
     "6,42,5", "6,48,5"},
    {"ComeOutSevenWithEveryBetFamilyInOrder",
     {{1, 10}, {2, 10}, {7, 12}, {3, 5}, {14, 5}, {40, 10}, {27, 20}, {4, 5}, {46, 10}, {33, 20},
      {11, 5}, {54, 40}, {16, 5}, {26, 1}},
     0, 3, 4, 64, 36, {{1, 10}, {4, 5}, {7, 12}, {16, 5}, {54, 40}}, "1,46,4,54,16",
     "27*20,46*10,33*20",
     {"C&E 11 (Yo) Loser. Loss: $-1", "Any 7 Winner. Payout: $20",
      "Lay 4 Winner $20, Less $1 5% Vig, net $19", "Dont Come Loser. Loss: $-5",
      "Come Bet Winner. Payout: $5", "Dont Come Bet 4 Odds $20 Returned to Rail.",
      "Dont Come Bet 4 $10 Returned to Rail.", "Dont Come 4 Winner $10",
      "Come Bet 4 Odds $20 Returned to Rail.", "Come 4 Loser $-10", "Hard 4 Loser. Loss: $-5",
      "Field Bet Loser 7 Loss: $-5", "Front Line Loser 7 Loss: $-10",
      "Front Line Winner 7 Payout: $10"}},

    // ---------------------------------------------------------------- one-roll bets
    {"Any7Wins", {{16, 5}}, 0, 3, 4, 20, 0, {{16, 5}}, "16", "", {"Any 7 Winner. Payout: $20"}},
    {"Any7Loses", {{16, 5}}, 8, 2, 4, 0, 5, {}, "", "", {"Any 7 Loser. Loss: $-5"}},
    {"AnyCrapsOnThree", {{17, 1}}, 8, 1, 2, 7, 0, {{17, 1}}, "17", "",
     {"Any Craps Winner. Payout: $7"}},
    {"AnyCrapsLosesOnEleven", {{17, 1}}, 8, 5, 6, 0, 1, {}, "", "", {"Any Craps Loser. Loss: $-1"}},
    {"Horn2OnTwo", {{18, 1}}, 8, 1, 1, 30, 0, {{18, 1}}, "18", "", {"Horn 2 Winner. Payout: $30"}},
    {"Horn2LosesOnThree", {{18, 1}}, 8, 1, 2, 0, 1, {}, "", "", {"Horn 2 Loser. Loss: $-1"}},
    {"Horn12OnTwelve", {{19, 1}}, 8, 6, 6, 30, 0, {{19, 1}}, "19", "",
     {"Horn 12 Winner. Payout: $30"}},
    {"Horn3OnThree", {{20, 1}}, 8, 2, 1, 15, 0, {{20, 1}}, "20", "", {"Horn 3 Winner. Payout: $15"}},
    {"Horn11OnEleven", {{21, 2}}, 8, 6, 5, 30, 0, {{21, 2}}, "21", "",
     {"Horn 11 (Yo) Winner. Payout: $30"}},
    {"HornBetOnTwelve", {{22, 20}}, 8, 6, 6, 150, 0, {{22, 20}}, "22", "",
     {"Horn Bet Winner. Payout: $150"}},
    {"HornBetOnThree", {{22, 4}}, 8, 1, 2, 15, 0, {{22, 4}}, "22", "",
     {"Horn Bet Winner. Payout: $15"}},
    {"HornBetOfTenOnTwoPaysTwoQuarters", {{22, 10}}, 8, 1, 1, 60, 0, {{22, 10}}, "22", "",
     {"Horn Bet Winner. Payout: $60"}},
    {"HornBetLosesOnSeven", {{22, 4}}, 0, 3, 4, 0, 4, {}, "", "", {"Horn Bet Loser. Loss: $-4"}},
    {"CAndEOnEleven", {{24, 5}, {26, 5}}, 8, 5, 6, 75, 5, {{26, 5}}, "26", "",
     {"C&E 11 (Yo) Winner. Payout: $75", "C&E Craps Loser. Loss: $-5"}},
    {"CAndEOnTwo", {{24, 5}, {26, 5}}, 8, 1, 1, 35, 5, {{24, 5}}, "24", "",
     {"C&E 11 (Yo) Loser. Loss: $-5", "C&E Craps Winner. Payout: $35"}},
    {"EveryOneRollBetOnSeven",
     {{16, 1}, {17, 1}, {18, 1}, {19, 1}, {20, 1}, {21, 1}, {22, 4}, {24, 1}, {26, 1}}, 0, 3, 4,
     4, 11, {{16, 1}}, "16", "",
     {"C&E 11 (Yo) Loser. Loss: $-1", "C&E Craps Loser. Loss: $-1", "Horn Bet Loser. Loss: $-4",
      "Horn 11 (Yo) Loser. Loss: $-1", "Horn 3 Loser. Loss: $-1", "Horn 12 Loser. Loss: $-1",
      "Horn 2 Loser. Loss: $-1", "Any Craps Loser. Loss: $-1", "Any 7 Winner. Payout: $4"}},
};
// clang-format on

class SettlementCases : public SettlementFixture,
                        public ::testing::WithParamInterface<SettleCase> {};

TEST_P(SettlementCases, SettlesTheRollAsTheTablePays) {
    const SettleCase& c = GetParam();
    // Stakes go on before the table options are set, and each Bet call moves dollars off the rail.
    for (const auto& [zone, dollars] : c.Stakes)
        Bet(zone, dollars);
    // Applied after staking, and also to zones that hold no money.
    for (int32_t zone : c.Bought)
        Calcs.Zone(zone).Type = "BUY";
    Calcs.ComeBetOddsOn = c.ComeBetOddsOn;
    Calcs.ComeOutDropPlace = c.ComeOutDropPlace;
    // The totals start above zero so that the Won and Lost checks compare changes. A settlement
    // that overwrote Winnings or Losses would fail here, and a negative Won such as -1 can still
    // be seen.
    Calcs.Winnings = 500;
    Calcs.Losses = 300;
    SetPoint(c.Point);
    // Hand-over texts of an earlier roll are emptied by the settlement.
    Calcs.WinList = "9";
    Calcs.RtnToRailList = "9*9";
    // The stale tokens follow the same number,zone,dollars form as real ones. If the settlement
    // left one in place, the token checks below would fail.
    Calcs.ComeBetToken = "9,44,9";
    Calcs.DontComeBetToken = "9,50,9";

    // Settle sets both dice and their sum, runs the settlement, and returns only the log lines
    // this settlement added, newest first.
    const QStringList log = Settle(c.Die1, c.Die2);

    EXPECT_EQ(Calcs.Winnings - 500, c.Won);
    EXPECT_EQ(Calcs.Losses - 300, c.Lost);
    EXPECT_EQ(Calcs.WinList, QString(c.WinList));
    EXPECT_EQ(Calcs.RtnToRailList, QString(c.RtnToRailList));
    // An empty expectation here means the settlement cleared the stale token and no come bet
    // travelled.
    EXPECT_EQ(Calcs.ComeBetToken, QString(c.ComeToken));
    EXPECT_EQ(Calcs.DontComeBetToken, QString(c.DontComeToken));
    QStringList expected;
    for (const char* line : c.Log)
        expected << line;
    // The whole line list is compared, so a missing line, an extra line or a change of order fails
    // the row.
    EXPECT_EQ(log, expected);

    // This runs only after the hand-over texts have been checked, because it consumes them. It
    // returns the listed stakes to the rail, moves the come and don't come bets, refreshes the
    // statistics, and calls ComingOut when no point is on.
    PlayRollCycle();
    // ZonesHoldingMoney drops zones with a zero value. Comparing the maps therefore checks every
    // zone from FirstZone to LastZone, including those that must be empty.
    EXPECT_EQ(ZonesHoldingMoney(), c.Left);
    // Whatever happened, the rail is the bankroll plus winnings less losses and the table.
    EXPECT_EQ(Calcs.Rail, Calcs.BankRoll + Calcs.Winnings - Calcs.Losses - Calcs.OnTable);
}

// Each row's Name becomes its test name. Google Test requires these names to be unique and to use
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, SettlementCases, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<SettleCase>& info) {
                             return std::string(info.param.Name);
                         });

} // namespace
