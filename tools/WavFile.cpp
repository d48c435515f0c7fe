/*
 * Reads and writes mono 16-bit PCM WAVE bytes. Parse walks the RIFF chunks after the 12-byte
 * header and needs a PCM, mono, 16-bit fmt chunk before the data chunk. Bytes builds the fixed
 * 44-byte header followed by the samples, and Save writes that through QSaveFile.
 */
#include "WavFile.h"

#include <QSaveFile>
#include <QtEndian>

namespace {

uint32_t U32(const QByteArray& b, qsizetype at) {
    return qFromLittleEndian<uint32_t>(b.constData() + at);
}
uint16_t U16(const QByteArray& b, qsizetype at) {
    return qFromLittleEndian<uint16_t>(b.constData() + at);
}
void Put32(QByteArray& b, uint32_t v) {
    char raw[4];
    qToLittleEndian(v, raw);
    b.append(raw, 4);
}
void Put16(QByteArray& b, uint16_t v) {
    char raw[2];
    qToLittleEndian(v, raw);
    b.append(raw, 2);
}

} // namespace

std::optional<WavFile> WavFile::Parse(const QByteArray& bytes) {
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return std::nullopt;
    WavFile wav;
    bool format = false;
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const qsizetype size = U32(bytes, at + 4);
        const qsizetype body = at + 8;
        if (id == "fmt ") {
            // The fmt body must hold format tag 1 (PCM) at offset 0, one channel at 2 and 16 bits
            // per sample at 14; the rate sits at offset 4.
            if (body + 16 > bytes.size() || U16(bytes, body) != 1 || U16(bytes, body + 2) != 1 ||
                U16(bytes, body + 14) != 16)
                return std::nullopt;
            wav.SampleRate = int32_t(U32(bytes, body + 4));
            format = true;
        } else if (id == "data") {
            if (!format)
                return std::nullopt;
            // A size running past the stream is cut at its end: 1001 bytes after the chunk header
            // give 500 samples, with the odd byte dropped.
            const qsizetype end = std::min<qsizetype>(bytes.size(), body + size);
            const qsizetype count = (std::max<qsizetype>(end, body) - body) / 2;
            wav.Samples.resize(size_t(count));
            for (qsizetype i = 0; i < count; ++i)
                wav.Samples[size_t(i)] = int16_t(U16(bytes, body + 2 * i));
            return wav;
        }
        // Chunk bodies are padded to an even length, so an odd size skips one more byte.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

QByteArray WavFile::Bytes() const {
    const uint32_t dataSize = uint32_t(Samples.size() * 2);
    QByteArray b;
    b.reserve(int(44 + dataSize));
    b.append("RIFF");
    // The RIFF size counts everything after its first 8 bytes: the 36 header bytes that follow
    // plus the sample data.
    Put32(b, 36 + dataSize);
    b.append("WAVEfmt ");
    Put32(b, 16);
    Put16(b, 1); // PCM
    Put16(b, 1); // mono
    Put32(b, uint32_t(SampleRate));
    // Byte rate is the sample rate times 2 bytes per mono frame; block align 2 and 16 bits per
    // sample follow.
    Put32(b, uint32_t(SampleRate) * 2);
    Put16(b, 2);
    Put16(b, 16);
    b.append("data");
    Put32(b, dataSize);
    for (int16_t s : Samples)
        Put16(b, uint16_t(s));
    return b;
}

bool WavFile::Save(const QString& path) const {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(Bytes());
    // The target file is replaced only if the commit succeeds.
    return file.commit();
}
