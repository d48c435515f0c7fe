#pragma once

#include "CalcsModule.h"
#include "FakeClock.h"
#include "RecordingScreen.h"
#include "ScriptedDice.h"

#include <gtest/gtest.h>

// The shared state at its start values with the zones built, a recording screen, a fake clock
// and scripted dice attached; detached again afterwards.
class TableFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Calcs.ResetToStart();
        Calcs.AttachScreen(&Screen);
        Calcs.AttachClock(&Clock);
        Calcs.AttachDice(&Dice);
        Calcs.LoadZones();
        Calcs.AddOverlaySlots();
        Calcs.BankRoll = 1000;
    }
    void TearDown() override {
        Calcs.AttachScreen(nullptr);
        Calcs.AttachClock(nullptr);
        Calcs.AttachDice(nullptr);
        Calcs.ResetToStart();
    }

    void Bet(int32_t zone, int32_t dollars, const char* type = "BET") {
        Calcs.Zone(zone).Value = dollars;
        Calcs.Zone(zone).Type = type;
        Calcs.Zone(zone).LastChip = Screen.ChipFace(dollars);
    }

    CalcsModule& Calcs = CalcsModule::Shared();
    RecordingScreen Screen;
    FakeClock Clock;
    ScriptedDice Dice;
};
