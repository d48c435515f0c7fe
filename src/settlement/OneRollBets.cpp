#include "OneRollBets.h"

#include "Payouts.h"
#include "ZoneTable.h"

#include <cstdint>
#include <initializer_list>

namespace {

// A set of totals 2 to 12 as bits.
constexpr uint32_t Totals(std::initializer_list<int32_t> totals) {
    uint32_t mask = 0;
    for (int32_t t : totals)
        mask |= uint32_t{1} << t;
    return mask;
}

} // namespace

struct OneRollBets::BetRow {
    int32_t Zone;
    uint32_t Wins; // the totals it wins on
    int32_t Multiplier;
    const char* WinText;
    const char* LossText;

    bool WinsOn(int32_t roll) const { return roll >= 0 && roll < 32 && (Wins >> roll & 1u) != 0; }
};

void OneRollBets::SettleOne(const BetRow& bet) {
    const int32_t stake = r.Stake(bet.Zone);
    if (stake <= 0)
        return;
    const int32_t roll = r.Roll();
    if (bet.WinsOn(roll)) {
        const int32_t payout = bet.Zone == ZoneTable::HornBet
                                   ? Payouts::HornWin(roll, stake)
                                   : Payouts::Times(stake, bet.Multiplier);
        r.AddWinnings(payout);
        r.Begin(QLatin1String(bet.WinText) + r.Num(payout));
        r.Post();
        r.Flash(bet.Zone);
    } else {
        // The loss line is on the log before the chip flies off the table.
        r.Begin(QLatin1String(bet.LossText) + r.Num(stake));
        r.Post();
        r.AddLosses(stake);
        r.Collect(bet.Zone);
    }
}

void OneRollBets::Propositions() {
    static const BetRow singles[] = {
        {ZoneTable::Any7, Totals({7}), 4, "Any 7 Winner. Payout: $", "Any 7 Loser. Loss: $-"},
        {ZoneTable::AnyCraps, Totals({2, 3, 12}), 7, "Any Craps Winner. Payout: $",
         "Any Craps Loser. Loss: $-"},
        {ZoneTable::Horn2, Totals({2}), 30, "Horn 2 Winner. Payout: $", "Horn 2 Loser. Loss: $-"},
        {ZoneTable::Horn12, Totals({12}), 30, "Horn 12 Winner. Payout: $",
         "Horn 12 Loser. Loss: $-"},
        {ZoneTable::Horn3, Totals({3}), 15, "Horn 3 Winner. Payout: $", "Horn 3 Loser. Loss: $-"},
        {ZoneTable::Horn11, Totals({11}), 15, "Horn 11 (Yo) Winner. Payout: $",
         "Horn 11 (Yo) Loser. Loss: $-"},
    };
    for (const BetRow& bet : singles)
        SettleOne(bet);
}

void OneRollBets::Horn() {
    // Multiplier unused: the horn pays a quarter of its stake at 30 or 15 (Payouts::HornWin).
    static const BetRow horn{ZoneTable::HornBet, Totals({2, 3, 11, 12}), 0,
                             "Horn Bet Winner. Payout: $", "Horn Bet Loser. Loss: $-"};
    SettleOne(horn);
}

void OneRollBets::CAndE() {
    // The upper C&E areas are never read: the canvas books their chips on the lower ones.
    static const BetRow cAndE[] = {
        {ZoneTable::CAndECraps, Totals({2, 3, 12}), 7, "C&E Craps Winner. Payout: $",
         "C&E Craps Loser. Loss: $-"},
        {ZoneTable::CAndEEleven, Totals({11}), 15, "C&E 11 (Yo) Winner. Payout: $",
         "C&E 11 (Yo) Loser. Loss: $-"},
    };
    for (const BetRow& bet : cAndE)
        SettleOne(bet);
}
