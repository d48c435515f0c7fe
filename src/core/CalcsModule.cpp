/*
 * Holds the table's game state and works it. Zones loaded from ZoneTable carry each bet's value
 * and chip picture, and the bet, take-down and move steps fly chips between zones, rail and house,
 * then redraw the statistics and status through the attached screen. Screen, pacing clock and dice
 * are pointers that start on owned defaults and can be swapped, null restoring the default. Waits
 * run through the clock and scale with RollSpeed. One shared instance lives for the process.
 */
#include "CalcsModule.h"

#include "EntropySource.h"
#include "MessageText.h"
#include "Money.h"
#include "NullScreen.h"
#include "OddsWarnings.h"
#include "PermutationDice.h"
#include "QtPacingClock.h"
#include "TableGeometry.h"
#include "ZoneTable.h"

#include <QStringList>

using MessageText::CR;
using MessageText::Num;

namespace {

// The table's own dice own their entropy source.
class TableDice : public DiceThrower {
public:
    std::pair<int32_t, int32_t> Throw() override { return mDice.Throw(); }

private:
    // Declared before mDice so it is built first, as mDice is constructed with a reference to it.
    EntropySource mSource;
    PermutationDice mDice{mSource};
};

// Pacing: a tick is 600 microseconds; the flash runs at speed 5 whatever the option says.
constexpr double MicrosecondsPerTick = 600.0;
// ShowWinner swaps this in as RollSpeed, so the flash pause ignores the player's speed.
constexpr int32_t FlashSpeed = 5;
// A flash frame at speed 5: d = 2 × 5 = 10, k = 12 × 2 × 10 = 240 ticks, 240 × 600 µs = 144 ms.
constexpr int32_t FlashFrameUnits = 12;
// How long each frame of a chip, puck or odds flight shows, whatever the dice speed: its only
// reason is to let a player see the chip move on a machine that redraws in under a millisecond.
constexpr double ChipFrameMicroseconds = 5000.0;

// Speed steps below the fastest: the dice, call and flash waits scale with them, none is left at
// speed 10. A hand-edited settings file may hold any speed: below the slowest one the game
// offers, the pause would grow without bound (a dice frame of hours), so it waits as at speed 1.
int64_t StepsBelowFullSpeed(int32_t rollSpeed) {
    // Speed 3 gives 7 steps, speed 10 none, and speed 0 or any negative value counts as 1, giving
    // 9.
    return 10 - (rollSpeed < 1 ? 1 : int64_t{rollSpeed});
}

} // namespace

CalcsModule::CalcsModule()
    : mNullScreen(std::make_unique<NullScreen>()), mRealClock(std::make_unique<QtPacingClock>()),
      mTableDice(std::make_unique<TableDice>()) {
    // The live pointers start on the owned defaults, so mScreen, mClock and mDice are never null
    // and no call through them checks.
    mScreen = mNullScreen.get();
    mClock = mRealClock.get();
    mDice = mTableDice.get();
}

CalcsModule::~CalcsModule() = default;

CalcsModule& CalcsModule::Shared() {
    static CalcsModule instance;
    return instance;
}

void CalcsModule::ResetToStart() {
    // Only the GameState base part is replaced by a fresh one; the owned defaults made in the
    // constructor stay.
    static_cast<GameState&>(*this) = GameState{};
}

void CalcsModule::AttachScreen(GameScreen* screen) {
    // Null puts the null screen back rather than being stored; AttachClock and AttachDice do the
    // same.
    mScreen = screen ? screen : mNullScreen.get();
}

void CalcsModule::AttachClock(PacingClock* clock) {
    mClock = clock ? clock : mRealClock.get();
}

void CalcsModule::AttachDice(DiceThrower* dice) {
    mDice = dice ? dice : mTableDice.get();
}

void CalcsModule::AppendLog(const QString& message) {
    Log.Prepend(message);
    mScreen->LogPrepended(message);
}

// ---------------------------------------------------------------- zones

void CalcsModule::LoadZones() {
    // Both ends inclusive; each record becomes a fresh ZoneObj, so fields not set here take its
    // defaults and any bet held in the zone is dropped.
    for (int32_t i = ZoneTable::FirstZone; i <= ZoneTable::LastZone; ++i) {
        const auto& record = ZoneTable::Zones[i];
        ZoneObj zone;
        zone.Desc =
            QString::fromUtf8(record.Desc.data(), static_cast<qsizetype>(record.Desc.size()));
        zone.SpotX = record.SpotX;
        zone.SpotY = record.SpotY;
        Zones[i] = std::move(zone);
    }
}

int32_t CalcsModule::GetZone(int32_t x, int32_t y) {
    return ZoneTable::ZoneAt(x, y);
}

bool CalcsModule::IsZone(int32_t zone) const {
    // The range is tested first so Zones is never indexed outside it; a zone in range still needs
    // a loaded record.
    return zone >= ZoneTable::FirstZone && zone <= ZoneTable::LastZone && Zones[zone].has_value();
}

int32_t CalcsModule::GetZoneDollars(int32_t zone) {
    // An index without a record reads as an empty zone rather than a missing one.
    ZoneDollars = IsZone(zone) ? Zones[zone]->Value : 0;
    return ZoneDollars;
}

// Hands back the zone's chip picture for the caller to fly and leaves the zone empty; every caller
// here checks IsZone first.
QImage CalcsModule::EmptyZone(int32_t zone) {
    ZoneObj& z = Zone(zone);
    QImage chip = z.LastChip;
    z.LastChip = QImage();
    z.Value = 0;
    return chip;
}

// ---------------------------------------------------------------- overlay slots

void CalcsModule::AddOverlaySlots() {
    // Slot 0 is an empty picture, slot 1 the off puck (shown), slots 2 to 7 an on puck each;
    // ComingOut and PuckSlotFor rely on this order.
    Images.push_back({QImage(), 206, 208, false});
    Images.push_back({PuckOff, 828, 78, true});
    for (int32_t x : {242, 332, 422, 512, 602, 692})
        Images.push_back({PuckOn, x, 84, false});
}

// Returns the Numbers index plus 2, the matching on-puck slot; a point not in Numbers gives 0, the
// empty slot.
int32_t CalcsModule::PuckSlotFor(int32_t point) {
    for (std::size_t i = 0; i < ZoneTable::Numbers.size(); ++i) {
        if (ZoneTable::Numbers[i] == point)
            return static_cast<int32_t>(i) + 2;
    }
    return 0;
}

// ---------------------------------------------------------------- dice and come-out

void CalcsModule::GetRandNums() {
    const auto [die1, die2] = mDice->Throw();
    Die1Val = die1;
    Die2Val = die2;
    RollVal = Die1Val + Die2Val;
    AppendLog("Shooter Rolled a " + Num(RollVal));
}

QString CalcsModule::ComeOutText() {
    return QStringLiteral("Coming Out.") + CR +
           QStringLiteral("Rolling to establish Point. 7,11 Wins. 2,3,12 Loses.");
}

void CalcsModule::ComingOut() {
    PointEstablished = false;
    Point = 0;
    mScreen->SetStatusText(ComeOutText());
    // Before AddOverlaySlots has run there are fewer than 8 slots and none is touched; otherwise
    // the off puck shows and all six on pucks hide.
    if (Images.size() >= 8) {
        Images[1].Active = true;
        for (std::size_t slot = 2; slot <= 7; ++slot)
            Images[slot].Active = false;
    }
    // ShowStats runs CheckOdds, which may replace the come-out text just set with an odds warning.
    ShowStats();
    ComeOddsPlacardOnOff();
}

// ---------------------------------------------------------------- pacing and winners

void CalcsModule::WaitFor(int32_t units) {
    // Waits units × 4 × steps ticks of 600 µs: at speed 7, 10 units give d = 6, k = 120 ticks, 72
    // ms; at speed 10 k is 0 and nothing is waited.
    const int64_t d = 2 * StepsBelowFullSpeed(RollSpeed);
    // The start tick is kept in 64 bits: 32 would overflow after about two weeks of clock time.
    const int64_t t0 = static_cast<int64_t>(mClock->NowMicroseconds() / MicrosecondsPerTick);
    const double k = static_cast<double>(int64_t{units} * 2 * d);
    const double deadline = (static_cast<double>(t0) + k) * MicrosecondsPerTick;
    // Checks again after each yield, so a yield that ends before the deadline only costs another
    // round.
    for (;;) {
        const double now = mClock->NowMicroseconds() / MicrosecondsPerTick;
        if (!(now - k < static_cast<double>(t0)))
            return;
        mClock->YieldUntil(deadline);
    }
}

void CalcsModule::WaitChipFrame() {
    const double deadline = mClock->NowMicroseconds() + ChipFrameMicroseconds;
    while (mClock->NowMicroseconds() < deadline)
        mClock->YieldUntil(deadline);
}

// Builds a comma list of zone numbers, 5 then 12 giving "5,12"; ShowWinner reads it back with
// split and LeadingNumber.
void CalcsModule::AddToWinList(int32_t zone) {
    if (WinList.isEmpty())
        WinList = Num(zone);
    else
        WinList += "," + Num(zone);
}

void CalcsModule::PlaySound(const Sound& sound) {
    if (AudioOn && sound)
        mScreen->PlaySound(*sound);
}

void CalcsModule::ShowWinner(const QString& list) {
    const int32_t savedSpeed = RollSpeed;
    // WaitFor reads RollSpeed, so the flash speed holds from here to the restore below; nothing
    // returns in between.
    RollSpeed = FlashSpeed;
    for (const QString& item : list.split(',')) {
        const int32_t zone = LeadingNumber(item);
        if (!IsZone(zone))
            continue;
        const int32_t x = Zone(zone).SpotX - ZoneTable::ChipHalf;
        const int32_t y = Zone(zone).SpotY - ZoneTable::ChipHalf;
        PlaySound(Snd_Cash);
        // Ten frames, steps 2 to 11: even steps pass true, odd ones false, so the spot flashes
        // five times and ends on false, about 1.44 s per zone.
        for (int step = 2; step <= 11; ++step) {
            mScreen->ShowWinnerFrame(Gold1, x, y, step % 2 == 0);
            WaitFor(FlashFrameUnits);
            mScreen->UpdateNow();
        }
    }
    RollSpeed = savedSpeed;
}

// Reads like atoi: leading blanks, one optional sign, then digits up to the first other character;
// "  12abc" gives 12, "-7" gives -7, "" or "x" give 0.
int32_t CalcsModule::LeadingNumber(const QString& text) {
    int64_t value = 0;
    bool negative = false;
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    for (; i < text.size() && text[i].isDigit(); ++i) {
        value = value * 10 + text[i].digitValue();
        if (value > int64_t{1} << 40)
            break; // far out of range already; saturation below keeps it there
    }
    return Money::Saturate(negative ? -value : value);
}

// ---------------------------------------------------------------- statistics

StatsFigures CalcsModule::ComputeStats() {
    int64_t onTable = 0;
    for (int32_t i = ZoneTable::FirstZone; i <= ZoneTable::LastZone; ++i) {
        if (Zones[i])
            onTable += Zones[i]->Value;
    }
    OnTable = Money::Saturate(onTable);
    // Rail = BankRoll + Winnings - Losses - OnTable: bankroll 500, won 60, lost 20, 40 on the
    // table give a rail of 500 and Up: 40 in green.
    Rail = Money::Saturate(int64_t{BankRoll} + Winnings - Losses - OnTable);
    UpDown = Money::Saturate(int64_t{Winnings} - Losses);

    StatsFigures f;
    f.PointsMade = PointsMade;
    f.SevensOut = SevensOut;
    f.OnTable = OnTable;
    f.Rail = Rail;
    f.UpDown = UpDown;
    f.PointsMadeText = Num(PointsMade);
    f.SevensOutText = Num(SevensOut);
    f.OnTableText = QStringLiteral("On Table") + CR + "$" + Num(OnTable);
    f.RailLine = "Rail: " + Num(Rail);
    f.RailColor = QColor(0xEC, 0xF4, 0x0E);
    if (UpDown < 0) {
        f.UpDownLine = "Down: " + Num(UpDown);
        f.UpDownColor = QColor(0xFF, 0x00, 0xFF);
    } else {
        f.UpDownLine = "Up: " + Num(UpDown);
        f.UpDownColor = QColor(0x0D, 0xF4, 0x0A);
    }
    return f;
}

// Draws the figures, repaints, then CheckOdds sets the status line and cached bet fields, and
// CheckForCBOdds the come-odds button.
void CalcsModule::ShowStats() {
    mScreen->ShowStatistics(ComputeStats());
    mScreen->UpdateNow();
    CheckOdds();
    CheckForCBOdds();
}

void CalcsModule::CheckOdds() {
    PassLineOdds = GetZoneDollars(ZoneTable::PassLineOdds);
    DontPassOdds = GetZoneDollars(ZoneTable::DontPassOdds);
    Place4 = GetZoneDollars(ZoneTable::Place4);
    Place5 = GetZoneDollars(ZoneTable::Place5);
    Place6 = GetZoneDollars(ZoneTable::Place6);
    Place8 = GetZoneDollars(ZoneTable::Place8);
    Place9 = GetZoneDollars(ZoneTable::Place9);
    Place10 = GetZoneDollars(ZoneTable::Place10);

    const QString warning = OddsWarnings::Find(
        Point, PassLineOdds, DontPassOdds, [this](int32_t zone) { return GetZoneDollars(zone); });
    if (!warning.isEmpty())
        mScreen->SetStatusText(warning);
    else if (PointEstablished)
        mScreen->SetStatusText("Rolling for Point of " + Num(Point));
    else
        mScreen->SetStatusText(ComeOutText());
}

// Steps down to the next even value, toward negative: 7 gives 6, -3 gives -4.
int32_t CalcsModule::RoundDown2(int32_t n) {
    int64_t v = n;
    while (v % 2 != 0)
        --v;
    return Money::Saturate(v);
}

// The same toward the next multiple of 3: 11 gives 9, -1 gives -3.
int32_t CalcsModule::RoundDown3(int32_t n) {
    int64_t v = n;
    while (v % 3 != 0)
        --v;
    return Money::Saturate(v);
}

void CalcsModule::ComeOddsPlacardOnOff() {
    // Hidden first, then shown only on the come-out with money on an odds zone from ComeOdds4
    // through DontComeOdds10, a range that counts on those zones being numbered in a row.
    mScreen->SetComeOddsPlacardVisible(false);
    if (PointEstablished)
        return;
    int64_t odds = 0;
    for (int32_t zone = ZoneTable::ComeOdds4; zone <= ZoneTable::DontComeOdds10; ++zone)
        odds += GetZoneDollars(zone);
    if (odds > 0) {
        mScreen->SetComeOddsPlacardVisible(true);
        mScreen->SelectComeBetOdds(ComeBetOddsOn);
    }
}

void CalcsModule::CheckForCBOdds() {
    int count = 0;
    // Counts come and don't-come bets whose odds zone, OddsOffset below, is empty; one such bet
    // shows the button.
    for (int32_t zone = ZoneTable::Come4; zone <= ZoneTable::DontCome10; ++zone) {
        if (GetZoneDollars(zone) > 0 && GetZoneDollars(zone - ZoneTable::OddsOffset) == 0)
            ++count;
    }
    mScreen->SetComeOddsButtonVisible(count > 0);
}

// ---------------------------------------------------------------- the cashier

bool CalcsModule::BuyIn(int32_t amount) {
    const int64_t bankroll = int64_t{BankRoll} + amount;
    // A bankroll beyond 32 bits would wrap into nonsense: refused like any absurd amount.
    if (amount > MaxPurchase || bankroll != Money::Saturate(bankroll))
        return false;
    BankRoll = static_cast<int32_t>(bankroll);
    ShowStats();
    return true;
}

void CalcsModule::ResetTotals() {
    // The bankroll stays, so the next rail is BankRoll - OnTable and the up/down figure 0.
    Winnings = 0;
    Losses = 0;
    ShowStats();
}

// ---------------------------------------------------------------- taking chips off the table

void CalcsModule::ShowRtnBet(int32_t zone) {
    if (!IsZone(zone))
        return;
    const int32_t x = Zone(zone).SpotX - ZoneTable::ChipHalf;
    const int32_t y = Zone(zone).SpotY - ZoneTable::ChipHalf;
    // The zone's value goes to zero before the figures are redrawn, so OnTable drops and Rail
    // rises by it.
    const QImage chip = EmptyZone(zone);
    mScreen->FlyChipToRail(chip, x, y);
    ShowStats();
}

void CalcsModule::ShowRtnToHouse(int32_t zone) {
    if (!IsZone(zone))
        return;
    const int32_t x = Zone(zone).SpotX - ZoneTable::ChipHalf;
    const int32_t y = Zone(zone).SpotY - ZoneTable::ChipHalf;
    const QImage chip = EmptyZone(zone);
    mScreen->FlyChipToHouse(chip, x, y);
    ShowStats();
}

void CalcsModule::TakeDown(int32_t zone) {
    ShowRtnToHouse(zone);
}

void CalcsModule::RtnToRail(int32_t zone, int32_t amount) {
    // Entries read "zone*amount": 7*25 then 9*10 give "7*25,9*10"; ShowRtnToRail uses only the
    // zone, flying whatever chip it holds.
    const QString item = Num(zone) + "*" + Num(amount);
    if (RtnToRailList.isEmpty())
        RtnToRailList = item;
    else
        RtnToRailList += "," + item;
}

void CalcsModule::ShowRtnToRail(const QString& list) {
    for (const QString& item : list.split(','))
        ShowRtnBet(LeadingNumber(item.section('*', 0, 0)));
}

void CalcsModule::RtnPlaceBet(int32_t zone, int32_t number, int32_t amount) {
    AppendLog("Place Bet " + Num(number) + " $" + Num(amount) + " Returned to Rail.");
    ShowRtnBet(zone);
    ShowStats();
}

void CalcsModule::TakeDownBet(int32_t x, int32_t y) {
    int32_t zone = GetZone(x, y);
    if (zone < ZoneTable::FirstZone)
        return;
    if (zone == ZoneTable::PassLine && PointEstablished) {
        mScreen->ShowMessage("You cannot Take Down a Pass Line Bet once the Point is Establshed.");
        return;
    }
    // The odds come down before the flat don't-pass bet; a second take-down removes the bet
    // itself.
    if (zone == ZoneTable::DontPass && GetZoneDollars(ZoneTable::DontPassOdds) > 0)
        zone = ZoneTable::DontPassOdds;
    // An empty come-odds spot with a come bet OddsOffset above it: that come bet is locked.
    if (zone >= ZoneTable::ComeOdds4 && zone <= ZoneTable::ComeOdds10 &&
        GetZoneDollars(zone) == 0 && GetZoneDollars(zone + ZoneTable::OddsOffset) > 0) {
        mScreen->ShowMessage("You cannot Take Down a Come Bet once the Point is Established.");
        return;
    }
    // An empty don't-come odds spot takes down the don't-come bet behind it instead.
    if (zone >= ZoneTable::DontComeOdds4 && zone <= ZoneTable::DontComeOdds10 &&
        GetZoneDollars(zone) == 0)
        zone += ZoneTable::OddsOffset;
    const int32_t dollars = GetZoneDollars(zone);
    if (dollars == 0)
        return;
    AppendLog("Removed $" + Num(dollars) + " " + Zone(zone).Desc + " Bet");
    ShowRtnBet(zone);
    mScreen->RedrawTable();
    ShowStats();
    ComeOddsPlacardOnOff();
}

// ---------------------------------------------------------------- bets travelling

void CalcsModule::MoveNumberBet(const QString& token, int32_t source, int32_t firstTarget,
                                int32_t lastTarget, MovePath path, const QString& logText) {
    // The token reads point,target,dollars; more fields are ignored, and fewer, or a target
    // outside the range or not loaded, move nothing.
    if (token.isEmpty())
        return;
    const QStringList fields = token.split(',');
    if (fields.size() < 3)
        return;
    const int32_t point = LeadingNumber(fields[0]);
    const int32_t target = LeadingNumber(fields[1]);
    const int32_t dollars = LeadingNumber(fields[2]);
    // Only the settlement writes tokens; anything else is not a move of this table.
    if (target < firstTarget || target > lastTarget || !IsZone(source) || !IsZone(target))
        return;
    // The chip is drawn from the dollars, not taken from the source, and the target's value is
    // replaced, not added to.
    const QImage face = mScreen->ChipFace(dollars);
    const int32_t x0 = Zone(source).SpotX - ZoneTable::ChipHalf;
    const int32_t y0 = Zone(source).SpotY - ZoneTable::ChipHalf;
    EmptyZone(source);
    mScreen->FlyChip(face, path(x0, y0, Zone(target).SpotX - ZoneTable::ChipHalf,
                                Zone(target).SpotY - ZoneTable::ChipHalf));
    Zone(target).LastChip = face;
    Zone(target).Value = dollars;
    AppendLog(logText + Num(point));
}

void CalcsModule::MoveComeBet(const QString& token) {
    MoveNumberBet(token, ZoneTable::ComeBox, ZoneTable::Come4, ZoneTable::Come10,
                  &FlightPath::ComeMove, "Come Bet moved to Point ");
}

void CalcsModule::MoveDontComeBet(const QString& token) {
    MoveNumberBet(token, ZoneTable::DontComeBar, ZoneTable::DontCome4, ZoneTable::DontCome10,
                  &FlightPath::DontComeMove, "Dont Come Bet moved to Point ");
}

void CalcsModule::MoveFromRail(const DragChip& chip) {
    if (!IsZone(chip.Zone))
        return;
    ZoneObj& zone = Zone(chip.Zone);
    mScreen->FlyChip(chip.ChipImg,
                     FlightPath::FromRail(chip.ChipX, chip.ChipY, zone.SpotX - ZoneTable::ChipHalf,
                                          zone.SpotY - ZoneTable::ChipHalf));
    zone.LastChip = chip.ChipImg;
    // The zone's value becomes the dragged chip's, replacing what it held, and the zone is marked
    // as a bet.
    zone.Value = chip.ChipVal;
    zone.Type = "BET";
    mScreen->RedrawTable();
    ShowStats();
}
