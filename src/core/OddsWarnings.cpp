/*
 * Builds the status line's warning about stakes whose payout would leave a fraction of a dollar.
 * Find tests the pass line odds and the don't pass odds against the point first. It then walks
 * StandingChecks over the come, don't come, place and lay stakes that stakeOf reports. Each
 * failing test overwrites the warning, so the last failure in that order is the one shown.
 */
#include "OddsWarnings.h"

#include "ZoneTable.h"

namespace {

// One warning check of the status line: the stake on a zone must be a multiple of a divisor.
struct OddsCheck {
    // The zone number handed to stakeOf.
    int32_t Zone;
    // The stake passes only when it divides evenly by this.
    int32_t Divisor;
    // The text ends in "Now $", and the offending stake is appended to it.
    const char* Text;
};

const char* const LineOdds59 = "5 and 9 Pass Line Odds pay 3 to 2. Make Odds an Even number. Now $";
const char* const LineOdds68 =
    "6 and 8 Pass Line Odds pay 6 to 5. Make Odds a multiple of 5. Now $";
const char* const DontOdds410 =
    "4 and 10 Dont Pass Odds pay 1 to 2. Make Odds an Even number. Now $";
const char* const DontOdds59 =
    "5 and 9 Dont Pass Odds pay 2 to 3. Make Odds a multiple of 3. Now $";
const char* const DontOdds68 =
    "6 and 8 Dont Pass Odds pay 5 to 6. Make Odds a multiple of 6. Now $";
const char* const ComeOdds59 = "Come Odds on 5 and 9 pay 3 to 2. Make Odds an Even number. Now $";
const char* const ComeOdds68 = "Come Odds on 6 and 8 pay 6 to 5. Make Odds a multiple of 5. Now $";
const char* const DcOdds410 = "Dont Come Odds on 4/10 pay 1 to 2. Make Odds an Even number. Now $";
const char* const DcOdds59 = "Dont Come Odds on 5/9 pay 2 to 3. Make Odds a multiple of 3. Now $";
const char* const DcOdds68 = "Dont Come Odds on 6/8 pay 5 to 6. Make Odds a multiple of 6. Now $";
const char* const Lay410 = "Lay Bets on 4 and 10 pay 1 to 2. Make an Even number. Now $";
const char* const Lay59 = "Lay Bets on 5 and 9 pay 2 to 3. Make a multiple of 3. Now $";
const char* const Lay68 = "Lay Bets on 6 and 8 pay 5 to 6. Make a multiple of 6. Now $";

// Checks that apply whatever the point, in the order they run (a later failure wins).
const OddsCheck StandingChecks[] = {
    {ZoneTable::ComeOdds5, 2, ComeOdds59},
    {ZoneTable::ComeOdds6, 5, ComeOdds68},
    {ZoneTable::ComeOdds8, 5, ComeOdds68},
    {ZoneTable::ComeOdds9, 2, ComeOdds59},
    {ZoneTable::DontComeOdds4, 2, DcOdds410},
    {ZoneTable::DontComeOdds5, 3, DcOdds59},
    {ZoneTable::DontComeOdds6, 6, DcOdds68},
    {ZoneTable::DontComeOdds8, 6, DcOdds68},
    {ZoneTable::DontComeOdds9, 3, DcOdds59},
    {ZoneTable::DontComeOdds10, 2, DcOdds410},
    {ZoneTable::Place4, 5, "Place 4 pays 9 to 5. Make bet a multiple of 5. Now $"},
    {ZoneTable::Place5, 5, "Place 5 pays 7 to 5. Make bet a multiple of 5. Now $"},
    {ZoneTable::Place6, 6, "Place 6 pays 7 to 6. Make bet a multiple of 6. Now $"},
    {ZoneTable::Place8, 6, "Place 8 pays 7 to 6. Make bet a multiple of 6. Now $"},
    {ZoneTable::Place9, 5, "Place 9 pays 7 to 5. Make bet a multiple of 5. Now $"},
    {ZoneTable::Place10, 5, "Place 10 pays 9 to 5. Make bet a multiple of 5. Now $"},
    {ZoneTable::Lay4, 2, Lay410},
    {ZoneTable::Lay5, 3, Lay59},
    {ZoneTable::Lay6, 6, Lay68},
    {ZoneTable::Lay8, 6, Lay68},
    {ZoneTable::Lay9, 3, Lay59},
    {ZoneTable::Lay10, 2, Lay410},
};

} // namespace

QString OddsWarnings::Find(int32_t point, int32_t passLineOdds, int32_t dontPassOdds,
                           const StakeOf& stakeOf) {
    QString warning;
    // A stake of 0 or less never warns. A stake of 7 against a divisor of 2 replaces any earlier
    // warning.
    auto check = [&warning](int32_t stake, int32_t divisor, const char* text) {
        if (stake > 0 && stake % divisor != 0)
            warning = QString::fromLatin1(text) + QString::number(stake);
    };
    // Only the point chooses the divisor. On 4 or 10 the pass line odds get no test, and a point
    // outside 4 to 10 skips both line tests.
    if (passLineOdds > 0) {
        if (point == 5 || point == 9)
            check(passLineOdds, 2, LineOdds59);
        else if (point == 6 || point == 8)
            check(passLineOdds, 5, LineOdds68);
    }
    if (dontPassOdds > 0) {
        if (point == 4 || point == 10)
            check(dontPassOdds, 2, DontOdds410);
        else if (point == 5 || point == 9)
            check(dontPassOdds, 3, DontOdds59);
        else if (point == 6 || point == 8)
            check(dontPassOdds, 6, DontOdds68);
    }
    // Runs in table order, 22 entries: come, then don't come, then place, then lay. A bad lay
    // stake therefore outranks every other warning.
    for (const OddsCheck& standing : StandingChecks)
        check(stakeOf(standing.Zone), standing.Divisor, standing.Text);
    // The text stays empty when every test passes.
    return warning;
}
