#pragma once

#include "BetSettlement.h"
#include "TableFixture.h"
#include "ZoneTable.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <memory>
#include <ostream>

// The table fixture with a settlement, fixed dice and the part of the roll cycle that follows a
// settlement (returns to the rail, then the come and don't come moves, then the come-out state).
class SettlementFixture : public TableFixture {
protected:
    void SetPoint(int32_t point) {
        Calcs.PointEstablished = point != 0;
        Calcs.Point = point;
    }

    // Settles a roll of the given dice; returns the lines the settlement put on the log, newest
    // first.
    QStringList Settle(int32_t die1, int32_t die2) {
        Calcs.Die1Val = die1;
        Calcs.Die2Val = die2;
        Calcs.RollVal = die1 + die2;
        const std::size_t before = Calcs.Log.Count();
        Settlement.CalcPayouts();
        QStringList lines;
        for (std::size_t i = 0; i < Calcs.Log.Count() - before; ++i)
            lines << Calcs.Log.Newest(i);
        return lines;
    }

    // What the roll cycle does with the hand-over texts after the settlement.
    void PlayRollCycle() {
        if (!Calcs.RtnToRailList.isEmpty())
            Calcs.ShowRtnToRail(Calcs.RtnToRailList);
        if (!Calcs.ComeBetToken.isEmpty())
            Calcs.MoveComeBet(Calcs.ComeBetToken);
        if (!Calcs.DontComeBetToken.isEmpty())
            Calcs.MoveDontComeBet(Calcs.DontComeBetToken);
        Calcs.ShowStats();
        if (!Calcs.PointEstablished)
            Calcs.ComingOut();
    }

    // Every zone holding money, zone -> dollars.
    std::map<int32_t, int32_t> ZonesHoldingMoney() const {
        std::map<int32_t, int32_t> held;
        for (int32_t zone = ZoneTable::FirstZone; zone <= ZoneTable::LastZone; ++zone) {
            if (Calcs.Zones[zone] && Calcs.Zones[zone]->Value != 0)
                held[zone] = Calcs.Zones[zone]->Value;
        }
        return held;
    }

    // All 27 sounds as if loaded from the Audio folder.
    void LoadAllSounds() {
        auto load = [](Sound& s, const char* file) { s = std::make_shared<SoundClip>(file); };
        load(Calcs.Snd_2Craps2, "2Craps2.wav");
        load(Calcs.Snd_3Craps3, "3Craps3.wav");
        load(Calcs.Snd_12Craps12, "12Craps12.wav");
        load(Calcs.Snd_11Yo11, "11Yo11.wav");
        load(Calcs.Snd_4Easy4, "4Easy4.wav");
        load(Calcs.Snd_4Hard4, "4Hard4.wav");
        load(Calcs.Snd_Five, "Five.wav");
        load(Calcs.Snd_6Easy6, "6Easy6.wav");
        load(Calcs.Snd_6Hard6, "6Hard6.wav");
        load(Calcs.Snd_8Easy8, "8Easy8.wav");
        load(Calcs.Snd_8Hard8, "8Hard8.wav");
        load(Calcs.Snd_Nine, "Nine.wav");
        load(Calcs.Snd_10Easy10, "10Easy10.wav");
        load(Calcs.Snd_10Hard10, "10Hard10.wav");
        load(Calcs.Snd_4WinnerEasy, "4WinnerEasy.wav");
        load(Calcs.Snd_4WinnerHard, "4WinnerHard.wav");
        load(Calcs.Snd_5Winner5, "5Winner5.wav");
        load(Calcs.Snd_6WinnerEasy, "6WinnerEasy.wav");
        load(Calcs.Snd_6WinnerHard, "6WinnerHard.wav");
        load(Calcs.Snd_8WinnerEasy, "8WinnerEasy.wav");
        load(Calcs.Snd_8WinnerHard, "8WinnerHard.wav");
        load(Calcs.Snd_9Winner9, "9Winner9.wav");
        load(Calcs.Snd_10WinnerEasy, "10WinnerEasy.wav");
        load(Calcs.Snd_10WinnerHard, "10WinnerHard.wav");
        load(Calcs.Snd_7Out, "7Out.wav");
        load(Calcs.Snd_7FLW7, "7FLW7.wav");
        load(Calcs.Snd_Cash, "Cash.wav");
    }

    BetSettlement Settlement{Calcs};
};
