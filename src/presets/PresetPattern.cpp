/*
 * Sets out the rows each of the five preset buttons lays, one file-local array per button, each
 * row tying a table zone to the game-state member that holds its preset amount, the label the
 * results log shows and whether the bet is bought. Each accessor builds its pattern once, as a
 * function-local static, and hands out a reference. Its span points into one of these arrays,
 * which live for the whole program, so the reference never dangles. Pass Line and Dont Pass carry
 * a refusal for when a point is on, while the other three lay either way.
 */
#include "PresetPattern.h"

#include "ZoneTable.h"

namespace {

using G = GameState;

// One row: the pattern's Bets span covers a single zone.
const PresetPattern::Bet PassLineBets[] = {
    {ZoneTable::PassLine, &G::Preset1Amt, " Pass Line Bet", false},
};

const PresetPattern::Bet DontPassBets[] = {
    {ZoneTable::DontPass, &G::Preset2Amt, " Dont Pass Bet", false},
};

// Only Place 4 and Place 10 are marked to be bought at the BUY threshold, and the middle four are
// always laid as plain place bets.
const PresetPattern::Bet PlaceBets[] = {
    {ZoneTable::Place4, &G::Preset3_4Amt, " Place 4 Bet", true},
    {ZoneTable::Place5, &G::Preset3_5Amt, " Place 5 Bet", false},
    {ZoneTable::Place6, &G::Preset3_6Amt, " Place 6 Bet", false},
    {ZoneTable::Place8, &G::Preset3_8Amt, " Place 8 Bet", false},
    {ZoneTable::Place9, &G::Preset3_9Amt, " Place 9 Bet", false},
    {ZoneTable::Place10, &G::Preset3_10Amt, " Place 10 Bet", true},
};

// No hardway row is bought, whatever its amount.
const PresetPattern::Bet HardwayBets[] = {
    {ZoneTable::Hard4, &G::Preset4_4Amt, " Hard 4 Bet", false},
    {ZoneTable::Hard6, &G::Preset4_6Amt, " Hard 6 Bet", false},
    {ZoneTable::Hard8, &G::Preset4_8Amt, " Hard 8 Bet", false},
    {ZoneTable::Hard10, &G::Preset4_10Amt, " Hard 10 Bet", false},
};

// The horn bet's label has no second "Bet".
const PresetPattern::Bet OneRollBets[] = {
    {ZoneTable::Any7, &G::Preset5_1Amt, " Any 7 Bet", false},
    {ZoneTable::AnyCraps, &G::Preset5_2Amt, " Any Craps Bet", false},
    {ZoneTable::Horn2, &G::Preset5_3Amt, " Horn 2 Bet", false},
    {ZoneTable::Horn12, &G::Preset5_4Amt, " Horn 12 Bet", false},
    {ZoneTable::Horn3, &G::Preset5_5Amt, " Horn 3 Bet", false},
    {ZoneTable::Horn11, &G::Preset5_6Amt, " Horn 11 Bet", false},
    {ZoneTable::HornBet, &G::Preset5_7Amt, " Horn Bet", false},
};

} // namespace

const PresetPattern& PresetPattern::PassLine() {
    // Built on the first call only; the array converts to the span, and the two line texts
    // together form the refusal shown when no row has an amount of 1 or more.
    static const PresetPattern pattern{
        "Point Established. No Pass Line Bet.", "There is no Preset Pass Line Bet amount setup.",
        "After dismissing this message, Right-Click on the Preset Pass Line button to setup an "
        "amount.",
        PassLineBets};
    return pattern;
}

const PresetPattern& PresetPattern::DontPass() {
    static const PresetPattern pattern{
        "Point Established. No Dont Pass Bet.", "There is no Preset Dont Pass Bet amount setup.",
        "After dismissing this message, Right-Click on the Preset Dont Pass button to setup an "
        "amount.",
        DontPassBets};
    return pattern;
}

const PresetPattern& PresetPattern::Place() {
    // A nullptr point message lets the place bets be laid with or without a point on.
    static const PresetPattern pattern{
        nullptr, "There are no Preset Place Bet amounts setup.",
        "After dismissing this message, Right-Click on the Preset Place button to setup amounts.",
        PlaceBets};
    return pattern;
}

const PresetPattern& PresetPattern::Hardways() {
    static const PresetPattern pattern{
        nullptr, "There are no Preset Hardway Bet amounts setup.",
        "After dismissing this message, Right-Click on the Preset Hardway button to setup amounts.",
        HardwayBets};
    return pattern;
}

const PresetPattern& PresetPattern::OneRoll() {
    static const PresetPattern pattern{
        nullptr, "There are no Preset One Roll Bet amounts setup.",
        "After dismissing this message, Right-Click on the Preset One Roll button to setup "
        "amounts.",
        OneRollBets};
    return pattern;
}
