// The choice of the stickman's call for every total and pair of dice.
#include "StickmanCalls.h"

#include "SettlementFixture.h"

namespace {

// Fixture for the stickman's calls: every sound is loaded and the dice speed is 5, which sets the
// length of the pause that follows a point-made call.
class StickmanCallsTest : public SettlementFixture {
protected:
    void SetUp() override {
        SettlementFixture::SetUp();
        LoadAllSounds();
        Calcs.RollSpeed = 5;
    }
    // Plays one chooser on a given pair of dice: sets both dice and their total, clears the
    // recorded sounds and the yield count, and calls the chooser through the member pointer, so
    // the sounds returned and Clock.Yields afterwards belong to this call alone.
    QStringList Play(void (StickmanCalls::*chooser)(), int32_t d1, int32_t d2) {
        Calcs.Die1Val = d1;
        Calcs.Die2Val = d2;
        Calcs.RollVal = d1 + d2;
        Screen.Sounds.clear();
        Clock.Yields = 0;
        (Calls.*chooser)();
        return Screen.Sounds;
    }
    StickmanCalls Calls{Calcs};
};

// One row per pair of dice: the expected calls from DoSounds1, DoSounds2 and DoSoundsWinners in
// that order, where an empty string means that chooser plays nothing.
struct Expected {
    int32_t Die1;
    int32_t Die2;
    const char* Sounds1;
    const char* Sounds2;
    const char* Winners;
};

// Every call, with both hard and easy dice for every number that has both.
const Expected Table[] = {
    {1, 1, "2Craps2.wav", "", ""},
    {1, 2, "3Craps3.wav", "", ""},
    {2, 1, "3Craps3.wav", "", ""},
    {2, 2, "", "4Hard4.wav", "4WinnerHard.wav"},
    {1, 3, "", "4Easy4.wav", "4WinnerEasy.wav"},
    {3, 1, "", "4Easy4.wav", "4WinnerEasy.wav"},
    {1, 4, "", "Five.wav", "5Winner5.wav"},
    {3, 2, "", "Five.wav", "5Winner5.wav"},
    {3, 3, "", "6Hard6.wav", "6WinnerHard.wav"},
    {1, 5, "", "6Easy6.wav", "6WinnerEasy.wav"},
    {4, 2, "", "6Easy6.wav", "6WinnerEasy.wav"},
    {1, 6, "", "", ""},
    {3, 4, "", "", ""},
    {4, 4, "", "8Hard8.wav", "8WinnerHard.wav"},
    {2, 6, "", "8Easy8.wav", "8WinnerEasy.wav"},
    {5, 3, "", "8Easy8.wav", "8WinnerEasy.wav"},
    {4, 5, "", "Nine.wav", "9Winner9.wav"},
    {6, 3, "", "Nine.wav", "9Winner9.wav"},
    {5, 5, "", "10Hard10.wav", "10WinnerHard.wav"},
    {4, 6, "", "10Easy10.wav", "10WinnerEasy.wav"},
    {6, 4, "", "10Easy10.wav", "10WinnerEasy.wav"},
    {5, 6, "11Yo11.wav", "", ""},
    {6, 5, "11Yo11.wav", "", ""},
    {6, 6, "12Craps12.wav", "", ""},
};

// Turns an empty string into an empty list rather than a list holding one empty name, so a row's
// blank column compares equal to a chooser that played nothing.
QStringList Listed(const char* s) {
    return *s ? QStringList{s} : QStringList{};
}

// Only DoSoundsWinners may pause, and only on rows with a winners call; the other two choosers
// never yield.
TEST_F(StickmanCallsTest, EachChooserPicksTheCallOfTheTable) {
    for (const Expected& e : Table) {
        SCOPED_TRACE(testing::Message() << e.Die1 << " and " << e.Die2);
        EXPECT_EQ(Play(&StickmanCalls::DoSounds1, e.Die1, e.Die2), Listed(e.Sounds1));
        EXPECT_EQ(Clock.Yields, 0);
        EXPECT_EQ(Play(&StickmanCalls::DoSounds2, e.Die1, e.Die2), Listed(e.Sounds2));
        EXPECT_EQ(Clock.Yields, 0);
        EXPECT_EQ(Play(&StickmanCalls::DoSoundsWinners, e.Die1, e.Die2), Listed(e.Winners));
        // A point-made call is followed by 4 units of pause: 80 ticks at dice speed 5.
        if (*e.Winners) {
            // The check allows up to two yields beyond the 80.
            EXPECT_GE(Clock.Yields, 80);
            EXPECT_LE(Clock.Yields, 82);
        } else {
            EXPECT_EQ(Clock.Yields, 0);
        }
    }
}

// With audio off, all five choosers stay silent on every pair, and none of them pauses.
TEST_F(StickmanCallsTest, SoundOffPlaysNothingAndDoesNotPause) {
    Calcs.AudioOn = false;
    for (const Expected& e : Table) {
        EXPECT_TRUE(Play(&StickmanCalls::DoSounds1, e.Die1, e.Die2).isEmpty());
        EXPECT_TRUE(Play(&StickmanCalls::DoSounds2, e.Die1, e.Die2).isEmpty());
        EXPECT_TRUE(Play(&StickmanCalls::DoSoundsWinners, e.Die1, e.Die2).isEmpty());
        EXPECT_EQ(Clock.Yields, 0);
        EXPECT_TRUE(Play(&StickmanCalls::SevenOutCall, e.Die1, e.Die2).isEmpty());
        EXPECT_TRUE(Play(&StickmanCalls::ComeOutSevenCall, e.Die1, e.Die2).isEmpty());
        EXPECT_EQ(Clock.Yields, 0);
    }
}

// A call whose sound was never loaded still takes its pause, as 3 and 3 shows, while a silent
// DoSounds2 on 4 and 5 takes none.
TEST_F(StickmanCallsTest, ACallNeverLoadedPlaysNothingButItsPauseIsTaken) {
    Calcs.Snd_6WinnerHard.reset();
    Calcs.Snd_Nine.reset();
    EXPECT_TRUE(Play(&StickmanCalls::DoSoundsWinners, 3, 3).isEmpty());
    EXPECT_GE(Clock.Yields, 80);
    EXPECT_TRUE(Play(&StickmanCalls::DoSounds2, 4, 5).isEmpty());
    EXPECT_EQ(Clock.Yields, 0);
}

// The seven-out call is followed by a pause; the come-out seven call is not.
TEST_F(StickmanCallsTest, TheSevenCalls) {
    EXPECT_EQ(Play(&StickmanCalls::SevenOutCall, 3, 4), QStringList{"7Out.wav"});
    EXPECT_GE(Clock.Yields, 80);
    EXPECT_EQ(Play(&StickmanCalls::ComeOutSevenCall, 3, 4), QStringList{"7FLW7.wav"});
    EXPECT_EQ(Clock.Yields, 0);
}

// At dice speed 10 the call still plays, but its pause takes no yields.
TEST_F(StickmanCallsTest, AtDiceSpeedTenThePauseLastsNoTime) {
    Calcs.RollSpeed = 10;
    EXPECT_EQ(Play(&StickmanCalls::DoSoundsWinners, 5, 5), QStringList{"10WinnerHard.wav"});
    EXPECT_EQ(Clock.Yields, 0);
}

} // namespace
