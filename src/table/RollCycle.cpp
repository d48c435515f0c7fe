#include "RollCycle.h"

#include "BetSettlement.h"
#include "CalcsModule.h"
#include "GameScreen.h"
#include "RollTable.h"
#include "TableShared.h"
#include "ZoneTable.h"

RollCycle::RollCycle(RollTable& table, GameScreen& screen, CalcsModule& calcs, TableShared& shared)
    : mTable(table), mScreen(screen), mCalcs(calcs), mShared(shared) {
}

void RollCycle::Roll() {
    // Asked for during a roll (an event handed over in one of its pauses): dropped, not queued,
    // so a player's presses never pile up into rolls after the key is let go.
    if (mRolling)
        return;
    mRolling = true;
    RollOnce();
    mRolling = false;
    mRequests.RollEnded(mCalcs.Clock().NowMicroseconds());
    // A close that came in during a pause is carried out now that every bet is settled.
    if (mCloseAfterRoll) {
        mCloseAfterRoll = false;
        mTable.CloseTable();
    }
}

bool RollCycle::HoldClose() {
    if (!mRolling)
        return false;
    // The bets are settled in one step between the roll's pauses: a save now could keep the
    // money of before the roll. The close waits for its end, so the roll counts.
    mCloseAfterRoll = true;
    return true;
}

bool RollCycle::KeyPressStarts(int key, uint64_t eventMs, bool autoRepeat) {
    const double now = mCalcs.Clock().NowMicroseconds();
    return mRequests.KeyPressStarts(key, eventMs, autoRepeat, now) && !mRolling;
}

void RollCycle::KeyReleased(int key, uint64_t eventMs) {
    mRequests.KeyReleased(key, eventMs, mCalcs.Clock().NowMicroseconds());
}

bool RollCycle::ClickStarts(uint64_t eventMs) {
    const double now = mCalcs.Clock().NowMicroseconds();
    return mRequests.ClickStarts(eventMs, now) && !mRolling;
}

void RollCycle::RollOnce() {
    CalcsModule& calcs = mCalcs;
    TableShared& shared = mShared;

    const int32_t horn = calcs.GetZoneDollars(ZoneTable::HornBet);
    if (horn >= 1 && horn <= 3) {
        mScreen.ShowMessage("Horn Bets require at least a $4 bet.");
        return;
    }
    calcs.GetRandNums();
    const bool pointWasOn = calcs.PointEstablished;
    const int32_t a = calcs.Die1Val - 1;
    const int32_t b = calcs.Die2Val - 1;
    const bool facesValid = a >= 0 && a < 6 && b >= 0 && b < 6;
    mTable.AddHistoryRow(facesValid ? calcs.mDieDie[a][b] : QImage(),
                         QString::number(calcs.RollVal));
    shared.DieImage = facesValid ? calcs.DieDie[a][b] : QImage();

    mTable.ThrowDice();
    if (!calcs.Images.empty()) {
        calcs.Images[0].Active = true;
        calcs.Images[0].Img = shared.DieImage;
    }
    mTable.ShowImages();
    mTable.RepaintNow();

    BetSettlement(calcs).CalcPayouts();

    if (!calcs.WinList.isEmpty())
        calcs.ShowWinner(calcs.WinList);
    if (calcs.PointMade)
        mTable.SetHistoryMark(0, "PointMade");
    if (calcs.SevenOut)
        mTable.SetHistoryMark(0, "SevenOut");
    const bool newPoint = !pointWasOn && calcs.PointEstablished;
    if (newPoint) {
        mTable.SetHistoryTotal(0, QString::number(calcs.RollVal) + " " + shared.MacLogo);
        mTable.SetHistoryMark(0, "Point");
    }
    if (calcs.PointEstablished) {
        if (newPoint)
            SlidePuck(calcs.Point);
        mScreen.SetStatusText("Rolling for Point of " + QString::number(calcs.Point));
    }
    if (!calcs.RtnToRailList.isEmpty())
        calcs.ShowRtnToRail(calcs.RtnToRailList);
    if (!calcs.ComeBetToken.isEmpty())
        calcs.MoveComeBet(calcs.ComeBetToken);
    if (!calcs.DontComeBetToken.isEmpty())
        calcs.MoveDontComeBet(calcs.DontComeBetToken);
    mTable.ShowImages();
    calcs.ShowStats();
    if (!calcs.PointEstablished) {
        calcs.ComingOut();
        mTable.ShowImages();
    }
}

void RollCycle::SlidePuck(int32_t point) {
    CalcsModule& calcs = mCalcs;
    const int32_t slot = CalcsModule::PuckSlotFor(point);
    if (slot == 0 || calcs.Images.size() < 8)
        return;
    for (std::size_t i = 1; i <= 7; ++i)
        calcs.Images[i].Active = false;
    mScreen.FlyChip(calcs.Images[2].Img, FlightPath::PuckSlide(calcs.Images[slot].ImgX));
    calcs.Images[slot].Active = true;
}
