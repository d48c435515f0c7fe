#pragma once

#include "CalcsModule.h"
#include "DataHomeFixture.h"
#include "GameFolder.h"
#include "RecordingNotifier.h"
#include "TableLayout.h"
#include "TableMedia.h"
#include "TableShared.h"
#include "TestMedia.h"
#include "WindowServices.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>
#include <memory>

// A fresh main window over fresh shared state, its desktop services recorded instead of shown,
// a game folder of plain test pictures and a settings folder of its own, so the settings one
// test saves at its close never become the next test's bankroll.
class WindowFixture : public DataHomeFixture {
public:
    // Rolls paced by a test clock and thrown by test dice; tear-down gives back the real ones.
    static void Pace(PacingClock& clock, DiceThrower& dice) {
        Calcs().AttachClock(&clock);
        Calcs().AttachDice(&dice);
    }
    // A chip of that many dollars booked on the zone, as a drop would leave it.
    static void Bet(int32_t zone, int32_t dollars) {
        Calcs().Zone(zone).Value = dollars;
        Calcs().Zone(zone).Type = "BET";
        Calcs().Zone(zone).LastChip = TableLayout::GetChipFace(dollars);
    }

protected:
    void SetUp() override {
        DataHomeFixture::SetUp();
        Calcs().ResetToStart();
        TableShared::Shared().Reset();
        TableMedia::Loaded() = LoadedMedia{};
        WindowServices& s = WindowServices::Current();
        s.Messages = &Notes;
        s.OpenUrl = [this](const QUrl& url) {
            Urls << url;
            return Browser;
        };
        s.RunCashier = [this] { ++Cashiers; };
        s.RunAbout = [this] { ++Abouts; };
        s.RunPreferences = [this] { ++Preferences; };
        ASSERT_TRUE(Folder.isValid());
        GameFolder::SetPath(Folder.path());
        Window = std::make_unique<TableLayout>();
    }
    void TearDown() override {
        Calcs().AttachClock(nullptr);
        Calcs().AttachDice(nullptr);
        Window.reset();
        WindowServices::UseDesktop();
        Calcs().ResetToStart();
        TableShared::Shared().Reset();
        TableMedia::Loaded() = LoadedMedia{};
        DataHomeFixture::TearDown();
    }

    // Opens the window on the plain test pictures, as the game's start does.
    bool OpenWithMedia(bool withImages = true) {
        TestMedia::Make(Folder.path(), withImages);
        // The media the first paint leaves for later come right after it.
        return Window->Event_Open() && Window->LoadLateMedia();
    }

    static CalcsModule& Calcs() { return CalcsModule::Shared(); }

    QTemporaryDir Folder;
    std::unique_ptr<TableLayout> Window;
    RecordingNotifier Notes;
    QStringList& Messages = Notes.Messages;
    QList<QUrl> Urls;
    bool Browser = true; // whether the desktop opens the pages asked for
    int Cashiers = 0;
    int Abouts = 0;
    int Preferences = 0;
};
