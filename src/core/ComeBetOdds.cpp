/*
 * Lays odds behind come and don't come bets that have none. MakeAll runs MakeFor once for each
 * family, come first, then don't come. Each family supplies its first zone, its message texts and
 * its amount rule. MakeFor walks the numbers in ZoneTable order and skips bets that are empty or
 * already backed. It sizes the odds from the table options and refuses any the rail cannot cover.
 * Otherwise it hands the chip to Slide, which flies it, books it and refreshes the statistics, so
 * the next number sees the reduced rail.
 */
#include "ComeBetOdds.h"

#include "CalcsModule.h"
#include "MessageText.h"
#include "Money.h"
#include "OddsAmounts.h"
#include "ZoneTable.h"

using MessageText::CR;
using MessageText::Num;

// The parts that differ between come and don't come: where the zones start, how the refusal ends,
// the log line and how the odds are sized.
struct ComeBetOdds::Family {
    int32_t FirstZone; // the bet on the 4; the other numbers follow in order
    QString (*RefusalEnd)(const QString& number);
    QString (*Made)(const QString& amount, const QString& number, const QString& bet);
    int64_t (*Amount)(int32_t number, int32_t bet, bool standardOdds, int32_t flatLimit,
                      OddsAmounts::ComeOddsMultiple multiple);
};

void ComeBetOdds::MakeAll() {
    static const Family Come{
        ZoneTable::Come4, [](const QString&) { return QStringLiteral(" Come Bet Odds Bet."); },
        [](const QString& amount, const QString& number, const QString& bet) {
            return "Come Bet Odds bet $" + amount + " made for Come " + number + " Bet of $" + bet;
        },
        &OddsAmounts::ComeOdds};
    static const Family DontCome{
        ZoneTable::DontCome4,
        [](const QString& number) { return " Dont Pass " + number + " Odds Bet."; },
        [](const QString& amount, const QString& number, const QString& bet) {
            return "Dont Come Odds bet $" + amount + " made for Dont Come " + number + " bet of $" +
                   bet;
        },
        &OddsAmounts::DontComeOdds};
    MakeFor(Come);
    MakeFor(DontCome);
}

void ComeBetOdds::MakeFor(const Family& family) {
    for (std::size_t i = 0; i < ZoneTable::Numbers.size(); ++i) {
        // Index i is both the offset from the family's first zone and the position in
        // ZoneTable::Numbers, so zone and number stay paired.
        const int32_t zone = family.FirstZone + static_cast<int32_t>(i);
        const int32_t oddsZone = zone - ZoneTable::OddsOffset;
        const int32_t number = ZoneTable::Numbers[i];
        const int32_t bet = mCalcs.GetZoneDollars(zone);
        // Odds already behind a bet, whatever their amount, are left as they are.
        if (bet <= 0 || mCalcs.GetZoneDollars(oddsZone) != 0)
            continue;
        // Sized in 64 bits so a large multiple cannot wrap before the rail check; it is narrowed
        // to 32 bits only once the rail has been shown to cover it.
        const int64_t amount = family.Amount(number, bet, mCalcs.StdOdds, mCalcs.FreeOddsLimit,
                                             OddsAmounts::MultipleFromOption(mCalcs.ComeBetOddsX));
        // Re-derives Rail, among the other figures, before the rail check below.
        mCalcs.ShowStats();
        // No odds (a flat limit of 0 or below from a hand-edited file): nothing to lay or log.
        if (amount < 1)
            continue;
        // Example: with $30 on the rail, $40 of odds wanted on the 4 and $20 on the 5, the 4 is
        // refused and the 5 still gets its odds.
        if (mCalcs.Rail < amount) {
            mCalcs.Screen().ShowMessage(QStringLiteral("There is not enough money in the Rail ") +
                                        CR + "to make a $" + Num(amount) +
                                        family.RefusalEnd(Num(number)));
            continue;
        }
        Slide(oddsZone, static_cast<int32_t>(amount));
        mCalcs.AppendLog(family.Made(Num(amount), Num(number), Num(bet)));
    }
}

void ComeBetOdds::Slide(int32_t oddsZone, int32_t amount) {
    // An odds zone outside the table, or one not loaded, is ignored: nothing flies and nothing is
    // booked.
    if (oddsZone < ZoneTable::FirstZone || oddsZone > ZoneTable::LastZone ||
        !mCalcs.Zones[oddsZone])
        return;
    ZoneObj& zone = mCalcs.Zone(oddsZone);
    const QImage face = mCalcs.Screen().ChipFace(amount);
    // The flight ends ChipHalf up and left of the zone's spot, which is where the chip's top-left
    // corner is drawn.
    mCalcs.Screen().FlyChip(face, FlightPath::ComeOddsSlide(zone.SpotX - ZoneTable::ChipHalf,
                                                            zone.SpotY - ZoneTable::ChipHalf));
    // MakeFor calls this only when the odds zone holds 0 dollars, so from there the sum is just
    // the slid amount.
    zone.Value = Money::Add(zone.Value, amount);
    zone.Type = "BET";
    zone.LastChip = face;
    mCalcs.Screen().RedrawTable();
    mCalcs.ShowStats();
}
