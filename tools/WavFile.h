#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// Mono 16-bit PCM sound: read from what espeak-ng writes, written as a plain RIFF/WAVE file.
struct WavFile {
    int32_t SampleRate = 22050;
    std::vector<int16_t> Samples;

    // Parses a RIFF/WAVE stream of 16-bit mono PCM. The size fields may be bogus (a stream
    // written to a pipe cannot seek back to fill them): the data chunk runs to the end then.
    static std::optional<WavFile> Parse(const QByteArray& bytes);
    QByteArray Bytes() const;
    bool Save(const QString& path) const;
};
