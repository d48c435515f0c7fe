/*
 * Walks a RIFF/WAVE file's chunk headers from the start, checking that a PCM format chunk comes
 * before a data chunk and that each chunk's declared length fits the file. ReadAt does each seek
 * and read, and IsPcmFormat judges the format fields. The path overload opens the file and hands
 * it to the device overload.
 */
#include "WavHeader.h"

#include <QFile>
#include <QtEndian>

namespace {

constexpr qint64 RiffHeaderSize = 12;
constexpr qint64 ChunkHeaderSize = 8;
constexpr qint64 PcmFormatSize = 16;
constexpr quint16 PcmTag = 1;

bool ReadAt(QIODevice& device, qint64 at, char* into, qint64 count) {
    return device.seek(at) && device.read(into, count) == count;
}

// Mono or more channels, a rate, and whole bytes per sample as a PCM stream has them.
bool IsPcmFormat(const char* body) {
    const auto tag = qFromLittleEndian<quint16>(body);
    const auto channels = qFromLittleEndian<quint16>(body + 2);
    const auto rate = qFromLittleEndian<quint32>(body + 4);
    // Bits per sample sit at offset 14, after the byte rate and block alignment fields.
    const auto bits = qFromLittleEndian<quint16>(body + 14);
    return tag == PcmTag && channels > 0 && rate > 0 &&
           (bits == 8 || bits == 16 || bits == 24 || bits == 32);
}

} // namespace

bool WavHeader::IsPlayablePcm(QIODevice& device) {
    const qint64 size = device.size();
    char riff[RiffHeaderSize];
    if (!ReadAt(device, 0, riff, RiffHeaderSize) || QByteArray(riff, 4) != "RIFF" ||
        QByteArray(riff + 8, 4) != "WAVE")
        return false;
    bool format = false;
    // The chunks in file order; the format must come before the data, as readers take them.
    for (qint64 at = RiffHeaderSize; at + ChunkHeaderSize <= size;) {
        char header[ChunkHeaderSize];
        if (!ReadAt(device, at, header, ChunkHeaderSize))
            return false;
        const QByteArray id(header, 4);
        const qint64 length = qFromLittleEndian<quint32>(header + 4);
        const qint64 body = at + ChunkHeaderSize;
        // A chunk that claims more bytes than the file holds ends the check as false, even when it
        // is not the data chunk.
        if (body + length > size)
            return false;
        if (id == "fmt ") {
            char fields[PcmFormatSize];
            if (length < PcmFormatSize || !ReadAt(device, body, fields, PcmFormatSize) ||
                !IsPcmFormat(fields))
                return false;
            format = true;
        } else if (id == "data") {
            // A data chunk met before any format chunk gives false.
            return format;
        }
        // Chunk bodies are padded to even length: at 12, a 5-byte body starts at 20 and the next
        // header at 26.
        at = body + length + (length & 1);
    }
    return false;
}

bool WavHeader::IsPlayablePcm(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && IsPlayablePcm(file);
}
