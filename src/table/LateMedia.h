#pragma once

#include <QObject>

#include <functional>

class StartSteps;

// What the table's first paint does not need: the dice pictures and the winner's highlight,
// the sounds and the hardway pictures. They are loaded once, right after that paint or at the
// first roll, whichever comes first, with the messages and in the order a start that loads
// everything at once would show.
class LateMedia : public QObject {
    Q_OBJECT

public:
    // steps: the window's loaders. quit: what the window does after a loader has said the
    // program quits.
    LateMedia(StartSteps& steps, std::function<void()> quit, QObject* parent);

    // Loads as soon as control is back in the event loop: the paint under way ends first.
    void LoadSoon();
    // Loads now unless done. False when a loader has asked to quit.
    bool Load();
    bool QuitAsked() const { return mState == State::QuitAsked; }

signals:
    // Everything is loaded; the sound library and its statics are there from now on.
    void Loaded();

private:
    enum class State { Waiting, Loaded, QuitAsked };

    StartSteps& mSteps;
    std::function<void()> mQuit;
    State mState = State::Waiting;
    bool mAsked = false;
};
