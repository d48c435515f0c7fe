#pragma once

#include "WavFile.h"

#include <QString>
#include <QStringList>

// The stickman's calls, spoken by espeak-ng, and the cash register, synthesized.
class SoundMaker {
public:
    explicit SoundMaker(QString espeak) : mEspeak(std::move(espeak)) {}

    // Speaks every call into audioDir, all at once; false with errors filled on any failure.
    bool MakeCalls(const QString& audioDir, QStringList& errors) const;
    static WavFile Cash();
    // The words of the call of a sound file ("7Out.wav"); empty for the cash register.
    static QString Words(const QString& fileName);

private:
    QString mEspeak;
};
