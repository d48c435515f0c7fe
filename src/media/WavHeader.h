#pragma once

#include <QIODevice>
#include <QString>

// Checks a WAV file's header before the sound library sees it. A file that is cut short (or
// empty) would keep the library waiting for bytes that never come, and the program could not
// end; such a file is better treated as missing.
class WavHeader {
public:
    // True for a RIFF/WAVE file with a PCM format chunk followed by a data chunk, both whole
    // within the file. Only the chunk headers and the format are read.
    static bool IsPlayablePcm(QIODevice& device);
    static bool IsPlayablePcm(const QString& path);
};
