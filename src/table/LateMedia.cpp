/*
 * Runs the late loaders at most once, from a queued call after the current event or directly; the
 * outcome is kept as a state, so later calls only report it.
 */
#include "LateMedia.h"

#include "StartSteps.h"

#include <QWidget>

LateMedia::LateMedia(StartSteps& steps, std::function<void()> quit, QObject* parent)
    : QObject(parent), mSteps(steps), mQuit(std::move(quit)) {
}

void LateMedia::LoadSoon() {
    if (mAsked || mState != State::Waiting)
        return;
    mAsked = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // A window closed meanwhile needs nothing more.
            const auto* window = qobject_cast<const QWidget*>(parent());
            // The queued call skips loading only when the parent is a widget that is no longer
            // visible.
            if (!window || window->isVisible())
                Load();
        },
        Qt::QueuedConnection);
}

bool LateMedia::Load() {
    if (mState == State::Waiting) {
        mState = mSteps.LoadLateMedia() ? State::Loaded : State::QuitAsked;
        if (mState == State::QuitAsked)
            mQuit();
        else
            emit Loaded();
    }
    return mState == State::Loaded;
}
