// A seeded soak: random legal bets laid between rolls, random dice, the settlement, and the
// returns and moves played as the roll cycle plays them. After every roll:
// - the dollars the house took equal the rise of Losses;
// - the table's dollars changed only by the house's collections, returns to the rail and the
//   moves of come and don't come bets onto their numbers (which keep their dollars);
// - no statistics refresh during a settlement showed lost dollars back on the rail;
// - no zone is negative, and zones 23, 25 and 39 never hold money.
// VELLORAN_SOAK_ROLLS sets the number of rolls (default 200,000); VELLORAN_SOAK_SEED the seed.
#include "NullScreen.h"
#include "SettlementFixture.h"
#include "ZoneTable.h"

#include <QImage>

#include <array>
#include <cstdlib>
#include <random>
#include <string>

namespace {

int64_t EnvOr(const char* name, int64_t fallback) {
    const char* text = std::getenv(name);
    if (!text || !*text)
        return fallback;
    return std::strtoll(text, nullptr, 10);
}

// A screen that accounts for every chip flight: which zone emptied, and for how many dollars.
class AccountingScreen : public NullScreen {
public:
    explicit AccountingScreen(CalcsModule& calcs)
        : mCalcs(calcs), mChip(44, 44, QImage::Format_ARGB32) {
        mChip.fill(Qt::white);
    }

    // Starts watching: the zones as they stand now are the reference.
    void Watch() {
        Watching = true;
        House = 0;
        Returned = 0;
        mShadow = Values();
        mWinnings0 = mCalcs.Winnings;
        mRail0 = mCalcs.ComputeStats().Rail;
    }
    void StopWatching() { Watching = false; }

    // Zones that changed since the last flight other than by being emptied by one.
    void CheckNoChangeOutsideFlights() {
        const auto now = Values();
        for (int32_t z = 1; z <= 59; ++z) {
            if (now[z] != mShadow[z])
                Fail("zone " + std::to_string(z) + " changed outside a flight");
        }
    }

    void FlyChipToHouse(const QImage&, int32_t, int32_t) override { Account(House); }
    void FlyChipToRail(const QImage&, int32_t, int32_t) override { Account(Returned); }
    void ShowStatistics(const StatsFigures& f) override {
        if (!Watching)
            return;
        // Lost dollars are booked before the house collects them: the rail never shows more than
        // it held, plus what was won and what came back.
        const int64_t ceiling = int64_t{mRail0} + (mCalcs.Winnings - mWinnings0) + Returned;
        if (f.Rail > ceiling)
            Fail("rail shown as " + std::to_string(f.Rail) + " above " + std::to_string(ceiling));
    }
    QImage ChipFace(int32_t) override { return mChip; }

    bool Watching = false;
    int64_t House = 0;
    int64_t Returned = 0;
    std::string Failure;

private:
    std::array<int32_t, 60> Values() const {
        std::array<int32_t, 60> v{};
        for (int32_t z = 1; z <= 59; ++z)
            v[z] = mCalcs.Zones[z] ? mCalcs.Zones[z]->Value : 0;
        return v;
    }
    void Account(int64_t& total) {
        if (!Watching)
            return;
        const auto now = Values();
        int changed = 0;
        for (int32_t z = 1; z <= 59; ++z) {
            if (now[z] == mShadow[z])
                continue;
            ++changed;
            if (now[z] != 0)
                Fail("a flight left zone " + std::to_string(z) + " holding money");
            total += mShadow[z];
        }
        if (changed > 1)
            Fail("one flight emptied several zones");
        mShadow = now;
    }
    void Fail(const std::string& what) {
        if (Failure.empty())
            Failure = what;
    }

    CalcsModule& mCalcs;
    QImage mChip;
    std::array<int32_t, 60> mShadow{};
    int32_t mWinnings0 = 0;
    int32_t mRail0 = 0;
};

class SettlementSoak : public SettlementFixture {
protected:
    void SetUp() override {
        SettlementFixture::SetUp();
        Calcs.AttachScreen(&Accounting);
        Calcs.BankRoll = 100'000'000;
        Calcs.RollSpeed = 10;
        Calcs.ComingOut();
    }

    int32_t Dollars(int32_t zone) const { return Calcs.Zones[zone]->Value; }

    void Book(int32_t zone, int32_t amount) {
        ZoneObj& z = Calcs.Zone(zone);
        z.Value += amount;
        z.Type = "BET";
        z.LastChip = Accounting.ChipFace(z.Value);
        if (Calcs.PutBuyAuto && (zone == ZoneTable::Place4 || zone == ZoneTable::Place10) &&
            z.Value >= 25)
            z.Type = "BUY";
    }

    // A few bets as the canvas would accept them, between two rolls.
    void LayRandomBets(std::mt19937_64& rng) {
        static constexpr int32_t Bettable[] = {
            1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22,
            24, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 52, 54, 55, 56, 57, 58, 59};
        static constexpr int32_t Amounts[] = {1, 2, 3, 4, 5, 6, 10, 12, 15, 20, 25, 30, 60};
        std::uniform_int_distribution<int> bets(0, 5);
        std::uniform_int_distribution<std::size_t> zoneOf(0, std::size(Bettable) - 1);
        std::uniform_int_distribution<std::size_t> amountOf(0, std::size(Amounts) - 1);
        std::uniform_int_distribution<int> percent(0, 99);
        for (int n = bets(rng); n > 0; --n) {
            int32_t zone = Bettable[zoneOf(rng)];
            const int32_t amount = Amounts[amountOf(rng)];
            if (zone == ZoneTable::PassLine && Calcs.PointEstablished)
                continue; // no pass line once the point is on
            if (zone == ZoneTable::PassLineOdds &&
                (!Calcs.PointEstablished || Dollars(ZoneTable::PassLine) == 0))
                continue; // odds only behind a pass line bet with a point on
            if (zone == ZoneTable::DontPass && Calcs.PointEstablished) {
                if (Dollars(ZoneTable::DontPass) == 0)
                    continue;
                zone = ZoneTable::DontPassOdds; // lay odds behind the don't pass
            }
            if (zone >= ZoneTable::ComeOdds4 && zone <= ZoneTable::DontComeOdds10 &&
                Dollars(zone + ZoneTable::OddsOffset) == 0)
                continue; // odds only behind a bet on that number
            Book(zone, amount);
            // The roll refuses a horn bet of 1 to 3 dollars.
            if (zone == ZoneTable::HornBet && Dollars(ZoneTable::HornBet) < 4)
                Book(ZoneTable::HornBet, 4 - Dollars(ZoneTable::HornBet));
        }
        // The BUY marker on a place bet that holds money.
        if (percent(rng) < 10) {
            static constexpr int32_t Buyable[] = {5, 6, 9, 10};
            const int32_t zone = Buyable[percent(rng) % 4];
            if (Dollars(zone) > 0)
                Calcs.Zone(zone).Type = "BUY";
        }
        // Now and then the player takes a bet back (with the core's own rules and refusals).
        if (percent(rng) < 5) {
            const int32_t zone = Bettable[zoneOf(rng)];
            Calcs.TakeDownBet(Calcs.Zone(zone).SpotX, Calcs.Zone(zone).SpotY);
        }
        if (percent(rng) < 3)
            Calcs.ComeBetOddsOn = !Calcs.ComeBetOddsOn;
        if (percent(rng) < 3)
            Calcs.ComeOutDropPlace = !Calcs.ComeOutDropPlace;
        if (percent(rng) < 2)
            Calcs.PutBuyAuto = !Calcs.PutBuyAuto;
        Calcs.ShowStats();
    }

    AccountingScreen Accounting{Calcs};
};

TEST_F(SettlementSoak, MoneyIsConservedRollAfterRoll) {
    const int64_t rolls = EnvOr("VELLORAN_SOAK_ROLLS", 200'000);
    const uint64_t seed = static_cast<uint64_t>(EnvOr("VELLORAN_SOAK_SEED", 20261212));
    std::mt19937_64 rng(seed);
    std::uniform_int_distribution<int32_t> die(1, 6);
    int64_t decided = 0;
    int64_t moves = 0;

    for (int64_t roll = 0; roll < rolls; ++roll) {
        SCOPED_TRACE("roll " + std::to_string(roll) + ", seed " + std::to_string(seed));
        LayRandomBets(rng);
        const int32_t onTable = Calcs.OnTable;
        const int32_t losses = Calcs.Losses;

        Accounting.Watch();
        Settle(die(rng), die(rng));
        Accounting.CheckNoChangeOutsideFlights();
        Accounting.StopWatching();
        ASSERT_EQ(Accounting.Failure, "");
        ASSERT_EQ(Accounting.House, int64_t{Calcs.Losses} - losses)
            << "the house took other dollars than Losses rose by";
        if (Accounting.House > 0 || !Calcs.WinList.isEmpty())
            ++decided;

        // Every return names a zone holding exactly the dollars returned.
        if (!Calcs.RtnToRailList.isEmpty()) {
            for (const QString& item : Calcs.RtnToRailList.split(',')) {
                const int32_t zone = CalcsModule::LeadingNumber(item.section('*', 0, 0));
                const int32_t amount = CalcsModule::LeadingNumber(item.section('*', 1, 1));
                ASSERT_GT(amount, 0) << item.toStdString();
                ASSERT_EQ(Dollars(zone), amount) << item.toStdString();
            }
        }

        // During the settlement the table lost the collections and the place bet returned by
        // the come-out take-down, nothing else.
        const int64_t returnedBySettlement = Accounting.Returned;
        ASSERT_EQ(int64_t{Calcs.ComputeStats().OnTable},
                  onTable - Accounting.House - returnedBySettlement);

        // The roll cycle: returns first, then the moves, which land on empty zones.
        Accounting.Watch();
        if (!Calcs.RtnToRailList.isEmpty())
            Calcs.ShowRtnToRail(Calcs.RtnToRailList);
        for (const QString* token : {&Calcs.ComeBetToken, &Calcs.DontComeBetToken}) {
            if (token->isEmpty())
                continue;
            const QStringList fields = token->split(',');
            ASSERT_EQ(fields.size(), 3);
            const int32_t target = fields[1].toInt();
            const int32_t dollars = fields[2].toInt();
            const int32_t source = token == &Calcs.ComeBetToken ? 4 : 11;
            ASSERT_EQ(Dollars(target), 0) << "a move onto a zone holding money";
            ASSERT_EQ(Dollars(source), dollars);
            if (source == 4)
                Calcs.MoveComeBet(*token);
            else
                Calcs.MoveDontComeBet(*token);
            ASSERT_EQ(Dollars(source), 0);
            ASSERT_EQ(Dollars(target), dollars);
            ++moves;
        }
        Accounting.StopWatching();
        ASSERT_EQ(Accounting.Failure, "");
        ASSERT_EQ(Accounting.House, 0);
        Calcs.ShowStats();
        if (!Calcs.PointEstablished)
            Calcs.ComingOut();

        // The table changed by the collections and the returns only: the moves keep their dollars.
        ASSERT_EQ(int64_t{Calcs.OnTable}, onTable - (int64_t{Calcs.Losses} - losses) -
                                              returnedBySettlement - Accounting.Returned);
        for (int32_t zone = ZoneTable::FirstZone; zone <= ZoneTable::LastZone; ++zone)
            ASSERT_GE(Dollars(zone), 0) << "zone " << zone;
        ASSERT_EQ(Dollars(ZoneTable::CAndECrapsUpper), 0);
        ASSERT_EQ(Dollars(ZoneTable::CAndEElevenUpper), 0);
        ASSERT_EQ(Dollars(ZoneTable::Blank), 0);
        ASSERT_EQ(Calcs.Rail,
                  int64_t{Calcs.BankRoll} + Calcs.Winnings - Calcs.Losses - Calcs.OnTable);

        if (roll % 1000 == 999)
            Calcs.Log.SetText(QString()); // the log's growth is the core's concern, not this test's
    }
    // The soak really played: most rolls decided something, and bets travelled.
    EXPECT_GT(decided, rolls / 2);
    EXPECT_GT(moves, rolls / 20);
}

} // namespace
