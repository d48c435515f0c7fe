#include "QtSoundClip.h"

#include "AudioOutputCheck.h"

#include <QUrl>

QtSoundClip::QtSoundClip(const QString& fileName) : SoundClip(fileName) {
    // Before the first effect, so the toolkit's lines about a missing output are already kept out.
    AudioOutputCheck::CheckOnce();
    mEffect = std::make_unique<QSoundEffect>();
    mEffect->setSource(QUrl::fromLocalFile(fileName));
}

void QtSoundClip::Play() {
    // Only a decoded sound plays: a file Qt cannot read may stay "loading" for ever, and
    // play() would then keep it queued rather than skip it.
    if (mEffect->status() != QSoundEffect::Ready)
        return;
    // A call still sounding is cut off by the next one, as at the table.
    mEffect->stop();
    mEffect->play();
}
