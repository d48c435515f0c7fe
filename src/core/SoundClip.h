#pragma once

#include <QString>

#include <memory>

// A loaded sound. The rules only ask the screen to play it; how it is played (and whether the
// platform can) is the media layer's business, so the rules never link an audio library.
class SoundClip {
public:
    explicit SoundClip(QString fileName) : mFileName(std::move(fileName)) {}
    virtual ~SoundClip() = default;

    const QString& FileName() const { return mFileName; }
    virtual void Play() {}

private:
    QString mFileName;
};

// A sound property of the game state: empty while its file was never loaded.
using Sound = std::shared_ptr<SoundClip>;
