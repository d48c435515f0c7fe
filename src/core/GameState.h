#pragma once

#include "ImgObj.h"
#include "ResultsLog.h"
#include "SoundClip.h"
#include "ZoneObj.h"

#include <QImage>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// Every property of the shared game state with its start value. Plain data: CalcsModule adds
// the rules, and resetting to the start values is assigning a new GameState.
struct GameState {
    // ---- Dice of the last roll
    int32_t Die1Val = 0;
    int32_t Die2Val = 0;
    int32_t RollVal = 0;

    // ---- Point state
    bool PointEstablished = false;
    int32_t Point = 0;
    bool PointMade = false;
    bool SevenOut = false;
    int32_t PointsMade = 0;
    int32_t SevensOut = 0;

    // ---- Money (whole dollars); OnTable, Rail and UpDown are derived by ShowStats
    int32_t BankRoll = 0;
    int32_t Winnings = 0;
    int32_t Losses = 0;
    int32_t OnTable = 0;
    int32_t Rail = 1000;
    int32_t UpDown = 0;

    // ---- Copies of bets, refreshed from the zones before the rules read them
    int32_t PassLineOdds = 0;
    int32_t DontPassOdds = 0;
    int32_t Place4 = 0;
    int32_t Place5 = 0;
    int32_t Place6 = 0;
    int32_t Place8 = 0;
    int32_t Place9 = 0;
    int32_t Place10 = 0;

    // ---- Zone table: indexes 1 to 59; 0 and 60 stay empty
    std::array<std::optional<ZoneObj>, 61> Zones;
    int32_t ZoneDollars = 0;

    // ---- Texts handed from the settlement to the roll cycle
    QString WinList;          // "1,52": zones that won, in order
    QString RtnToRailList;    // "52*10,40*5": zone*dollars to fly back to the rail
    QString ComeBetToken;     // "point,zone,dollars" of a come bet moving to its number
    QString DontComeBetToken; // the same for a don't come bet
    QString ResultsText;      // the settlement's message being built

    // ---- Table options
    bool StdOdds = true;
    int32_t FreeOddsLimit = 0;
    bool ComeBetOddsOn = false;
    int32_t ComeBetOddsX = 0;
    bool PutBuyAuto = true;
    bool ComeOutDropPlace = true;
    bool AudioOn = true;

    // ---- Preset amounts
    int32_t PAmt1 = 10;
    int32_t PAmt2 = 20;
    int32_t PAmt3 = 30;
    int32_t PAmt4 = 50;
    int32_t PAmt5 = 60;
    int32_t Preset1Amt = 0;    // Pass Line
    int32_t Preset2Amt = 0;    // Dont Pass
    int32_t Preset3_4Amt = 0;  // Place 4
    int32_t Preset3_5Amt = 0;  // Place 5
    int32_t Preset3_6Amt = 0;  // Place 6
    int32_t Preset3_8Amt = 0;  // Place 8
    int32_t Preset3_9Amt = 0;  // Place 9
    int32_t Preset3_10Amt = 0; // Place 10
    int32_t Preset4_4Amt = 0;  // Hard 4
    int32_t Preset4_6Amt = 0;  // Hard 6
    int32_t Preset4_8Amt = 0;  // Hard 8
    int32_t Preset4_10Amt = 0; // Hard 10
    int32_t Preset5_1Amt = 0;  // Any 7
    int32_t Preset5_2Amt = 0;  // Any Craps
    int32_t Preset5_3Amt = 0;  // Horn 2
    int32_t Preset5_4Amt = 0;  // Horn 12
    int32_t Preset5_5Amt = 0;  // Horn 3
    int32_t Preset5_6Amt = 0;  // Horn 11
    int32_t Preset5_7Amt = 0;  // Horn Bet

    // ---- The main window's shared properties that the rules use
    // Dice speed 1 (slowest) to 10, at which the dice and the stickman's calls no longer pause;
    // chip flights and winner flashes keep their pace at every speed.
    int32_t RollSpeed = 0;
    QString StdFont = "Arial";  // font of the money panel
    std::vector<ImgObj> Images; // the eight overlay slots: dice, OFF puck, six ON pucks

    // ---- Pictures (null until the media are loaded)
    // Large dice pairs DieNDieM and small pairs mDieNDieM, indexed [N-1][M-1].
    std::array<std::array<QImage, 6>, 6> DieDie;
    std::array<std::array<QImage, 6>, 6> mDieDie;
    QImage DblDies01, DblDies02, DblDies03, DblDies04;
    QImage PuckOn, PuckOff, Gold1;
    QImage AudioOnPic, AudioOffPic;
    QImage RollDiceImg, RollOverImg, RollDownImg;
    QImage SponsorImg, AutoComeOddsBetImg;

    // ---- Sounds (empty until loaded)
    Sound Snd_2Craps2, Snd_3Craps3, Snd_12Craps12, Snd_11Yo11;
    Sound Snd_4Easy4, Snd_4Hard4, Snd_Five, Snd_6Easy6, Snd_6Hard6;
    Sound Snd_8Easy8, Snd_8Hard8, Snd_Nine, Snd_10Easy10, Snd_10Hard10;
    Sound Snd_4WinnerEasy, Snd_4WinnerHard, Snd_5Winner5, Snd_6WinnerEasy, Snd_6WinnerHard;
    Sound Snd_8WinnerEasy, Snd_8WinnerHard, Snd_9Winner9, Snd_10WinnerEasy, Snd_10WinnerHard;
    Sound Snd_7Out, Snd_7FLW7, Snd_Cash;

    // ---- The results log, newest message on top
    ResultsLog Log;
};
