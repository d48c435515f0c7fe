/*
 * Checks that WavHeader::IsPlayablePcm accepts only a RIFF WAVE file whose format chunk describes
 * plain integer PCM, comes before the data chunk, and whose data the file holds in full. WavBytes
 * builds each case in memory by chaining Riff, Format, Chunk or Data and, where needed, Cut. Each
 * call appends little-endian fields to one byte array, so the order of the calls is the order of
 * the chunks. Each HeaderCase pairs its bytes with the expected verdict and is read back through a
 * QBuffer.
 */
#include "WavHeader.h"

#include <QBuffer>
#include <QDataStream>

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

// A WAV file put together chunk by chunk.
class WavBytes {
public:
    WavBytes& Riff(const char* id = "RIFF", const char* type = "WAVE") {
        mBytes.append(id, 4);
        Put32(mBytes, 0); // the RIFF size: readers go by the chunks
        mBytes.append(type, 4);
        return *this;
    }
    WavBytes& Format(quint16 tag = 1, quint16 channels = 1, quint32 rate = 22050, quint16 bits = 16,
                     quint32 size = 16) {
        QByteArray body;
        Put16(body, tag);
        Put16(body, channels);
        Put32(body, rate);
        // The byte rate and block align are derived from the other fields: mono 16-bit at 22050
        // gives 44100 bytes a second and 2 bytes a frame.
        Put32(body, rate * channels * bits / 8);
        Put16(body, quint16(channels * bits / 8));
        Put16(body, bits);
        // Resizing to size pads a longer chunk with zeros or, below 16, drops the trailing fields:
        // size 14 loses the bits field, as FormatTooShort needs.
        body.resize(size, '\0');
        return Chunk("fmt ", body);
    }
    // A data chunk that claims `claimed` bytes and holds `held` of them.
    WavBytes& Data(quint32 held = 400, std::optional<quint32> claimed = {}) {
        return Chunk("data", QByteArray(held, '\0'), claimed);
    }
    WavBytes& Chunk(const char* id, const QByteArray& body, std::optional<quint32> claimed = {}) {
        mBytes.append(id, 4);
        Put32(mBytes, claimed.value_or(quint32(body.size())));
        mBytes.append(body);
        // An odd body gets the RIFF pad byte, so "abc" takes four bytes; a chunk with a claimed
        // size is left unpadded so its bytes stay exactly as written.
        if (body.size() % 2 && !claimed)
            mBytes.append('\0');
        return *this;
    }
    WavBytes& Cut(qsizetype size) {
        mBytes.truncate(size);
        return *this;
    }
    const QByteArray& Bytes() const { return mBytes; }

private:
    // Low byte first: 1 is written as 01 00.
    static void Put16(QByteArray& b, quint16 v) { b.append(char(v & 0xFF)).append(char(v >> 8)); }
    static void Put32(QByteArray& b, quint32 v) {
        Put16(b, quint16(v & 0xFFFF));
        Put16(b, quint16(v >> 16));
    }
    QByteArray mBytes;
};

struct HeaderCase {
    const char* Name;
    QByteArray Bytes;
    bool Playable;
};

std::vector<HeaderCase> Cases() {
    // Offsets from the default builders: the RIFF header ends at 12, the format chunk at 36 and
    // the data header at 44. So Cut(30) falls inside the format chunk and Cut(100) leaves 56 of
    // the 400 data bytes.
    return {
        {"PlainMonoPcm", WavBytes().Riff().Format().Data().Bytes(), true},
        {"StereoEightBit", WavBytes().Riff().Format(1, 2, 44100, 8).Data().Bytes(), true},
        {"LongerFormatChunk", WavBytes().Riff().Format(1, 1, 22050, 16, 18).Data().Bytes(), true},
        {"ListChunkOfOddSizeBeforeTheData",
         WavBytes().Riff().Format().Chunk("LIST", "abc").Data().Bytes(), true},
        {"EmptyDataChunk", WavBytes().Riff().Format().Data(0).Bytes(), true},
        {"ZeroBytes", QByteArray(), false},
        {"RiffWordOnly", QByteArray("RIFF"), false},
        {"HeaderWithoutChunks", WavBytes().Riff().Bytes(), false},
        {"NotRiff", WavBytes().Riff("RIFX").Format().Data().Bytes(), false},
        {"NotWave", WavBytes().Riff("RIFF", "AVI ").Format().Data().Bytes(), false},
        {"Text", QByteArray("RIFF not a sound at all, just some words"), false},
        {"DataClaimsMoreThanTheFile", WavBytes().Riff().Format().Data(400, 1000000).Bytes(), false},
        {"DataCutShort", WavBytes().Riff().Format().Data(400).Cut(100).Bytes(), false},
        {"DataWithoutFormat", WavBytes().Riff().Data().Bytes(), false},
        {"DataBeforeFormat", WavBytes().Riff().Data().Format().Bytes(), false},
        {"FormatWithoutData", WavBytes().Riff().Format().Bytes(), false},
        {"FormatCutShort", WavBytes().Riff().Format().Data().Cut(30).Bytes(), false},
        {"FormatTooShort", WavBytes().Riff().Format(1, 1, 22050, 16, 14).Data().Bytes(), false},
        {"FloatSamples", WavBytes().Riff().Format(3, 1, 22050, 32).Data().Bytes(), false},
        {"ExtensibleFormat", WavBytes().Riff().Format(0xFFFE).Data().Bytes(), false},
        {"NoChannels", WavBytes().Riff().Format(1, 0).Data().Bytes(), false},
        {"NoSampleRate", WavBytes().Riff().Format(1, 1, 0).Data().Bytes(), false},
        {"TwelveBitSamples", WavBytes().Riff().Format(1, 1, 22050, 12).Data().Bytes(), false},
        {"ChunkBeforeTheDataRunsPastTheEnd",
         WavBytes().Riff().Format().Chunk("LIST", "abcd", 5000).Data().Bytes(), false},
    };
}

void PrintTo(const HeaderCase& c, std::ostream* out) {
    *out << c.Name;
}

class WavHeaderTest : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(WavHeaderTest, PassesOnlyAWholePcmSound) {
    // QBuffer needs a non-const array, so the parameter's bytes are copied first.
    QByteArray bytes = GetParam().Bytes;
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    EXPECT_EQ(WavHeader::IsPlayablePcm(buffer), GetParam().Playable);
}

INSTANTIATE_TEST_SUITE_P(Files, WavHeaderTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace

// The path form treats a file that cannot be opened as no sound.
TEST(WavHeader, MissingFileIsNoSound) {
    EXPECT_FALSE(WavHeader::IsPlayablePcm(QString("/nonexistent/Cash.wav")));
}
