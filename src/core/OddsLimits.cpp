#include "OddsLimits.h"

#include "MessageText.h"
#include "ZoneTable.h"

using MessageText::Num;

namespace {

int64_t Multiple(const OddsLimits::OddsDrop& drop, int32_t number) {
    return drop.StdOdds ? OddsLimits::StandardFactor(number) : drop.FreeOddsLimit;
}

// The lay that wins `win` at the true odds of the number: 1 for 2 on 4 and 10, 2 for 3 on 5 and
// 9, 5 for 6 on 6 and 8. A fraction is truncated toward zero, as every whole-dollar conversion of
// the game does; win + win / k is that truncation of win * (k + 1) / k without leaving 64 bits.
int64_t LayLimit(int64_t win, int32_t number) {
    switch (number) {
    case 5:
    case 9:
        return win + win / 2;
    case 6:
    case 8:
        return win + win / 5;
    default:
        return win * 2;
    }
}

bool Over(int64_t limit, const OddsLimits::OddsDrop& drop) {
    return limit < int64_t{drop.Odds} + drop.Amount;
}

const char* const SurpassedOnDontPass = " surpassed on Dont Pass bet of $";

// "Dont Pass 4 Odds limit of Win 3X $30 ..." or, flat, "... of Win 10X $100 ...".
QString LayText(const QString& name, int64_t win, const OddsLimits::OddsDrop& drop,
                int32_t number) {
    const QString head = name + " Odds limit of Win ";
    const QString multiple = drop.StdOdds ? Num(OddsLimits::StandardFactor(number)) + "X $"
                                          : Num(drop.FreeOddsLimit) + "X $";
    return head + multiple + Num(win) + SurpassedOnDontPass + Num(drop.Bet);
}

// "$30 Odds limit of 3X surpassed on Pass Line bet of $10", the flat text naming its multiple.
QString OddsText(const QString& betName, int64_t limit, const OddsLimits::OddsDrop& drop,
                 int32_t number) {
    const int64_t multiple = Multiple(drop, number);
    return "$" + Num(limit) + " Odds limit of " + Num(multiple) + "X surpassed on " + betName +
           " bet of $" + Num(drop.Bet);
}

} // namespace

namespace OddsLimits {

int32_t StandardFactor(int32_t number) {
    switch (number) {
    case 4:
    case 10:
        return 3;
    case 5:
    case 9:
        return 4;
    case 6:
    case 8:
        return 5;
    default:
        return 0;
    }
}

std::optional<QString> PassLineOdds(int32_t point, const OddsDrop& drop) {
    if (drop.Bet < 1)
        return QStringLiteral("No Pass Line bet has been made to place a Free Odds bet behind.");
    const int64_t limit = Multiple(drop, point) * drop.Bet;
    if (Over(limit, drop))
        return OddsText("Pass Line", limit, drop, point);
    return std::nullopt;
}

std::optional<QString> LayOdds(int32_t point, const OddsDrop& drop) {
    if (drop.Bet < 1)
        return QStringLiteral(
            "Making a Dont Pass bet after the Point is Established is not allowed.");
    const int64_t win = Multiple(drop, point) * drop.Bet;
    if (Over(LayLimit(win, point), drop))
        return LayText("Dont Pass " + Num(point), win, drop, point);
    return std::nullopt;
}

std::optional<QString> ComeOdds(int32_t oddsZone, const OddsDrop& drop) {
    const bool dontCome = oddsZone >= ZoneTable::DontComeOdds4;
    const int32_t first = dontCome ? ZoneTable::DontComeOdds4 : ZoneTable::ComeOdds4;
    if (oddsZone < ZoneTable::ComeOdds4 || oddsZone > ZoneTable::DontComeOdds10)
        return std::nullopt;
    const int32_t number = ZoneTable::Numbers[static_cast<std::size_t>(oddsZone - first)];
    const QString name = (dontCome ? "Dont Come " : "Come ") + Num(number);
    // A bet never goes below nothing; anything that is not a bet has nothing to back.
    if (drop.Bet < 1)
        return "No " + name + " bet to put Odds behind.";
    const int64_t multiple = Multiple(drop, number);
    if (dontCome) {
        const int64_t win = multiple * drop.Bet;
        if (Over(LayLimit(win, number), drop))
            return LayText(name, win, drop, number);
        return std::nullopt;
    }
    const int64_t limit = multiple * drop.Bet;
    if (Over(limit, drop))
        return OddsText(name, limit, drop, number);
    return std::nullopt;
}

} // namespace OddsLimits
