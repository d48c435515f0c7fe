#pragma once

#include "SoundClip.h"

#include <QSoundEffect>

#include <memory>

// A call of the stickman or the cash register, played through Qt Multimedia. The WAV file is
// decoded in the background once; until it is decoded, or when it cannot be,
// the clip plays nothing.
class QtSoundClip : public SoundClip {
public:
    explicit QtSoundClip(const QString& fileName);

    void Play() override;
    const QSoundEffect& Effect() const { return *mEffect; }

private:
    std::unique_ptr<QSoundEffect> mEffect;
};
