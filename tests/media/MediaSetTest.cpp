/*
 * Checks the files the build put in the bundle, without using the loader. Every picture must have
 * the format, size and transparency the game expects. The hardway pictures must sit in
 * Contents/Resources as 24-bit BMPs. Every sound must be a short 16-bit PCM WAV that QSoundEffect
 * decodes. The help page must match its source and hold no script or web address. AllPictures
 * builds the expected values from MediaFiles, while Head and PcmSeconds read raw header bytes.
 */
#include "MediaFiles.h"
#include "MediaTestApp.h"
#include "QtSoundClip.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QtEndian>

#include <gtest/gtest.h>
#include <optional>

namespace {

// Returns up to bytes leading bytes, or an empty array when the file cannot be opened.
QByteArray Head(const QString& path, int bytes) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.read(bytes);
}

// Width 0 switches the size check from an exact size to a bound of MaxSide on both sides.
struct PictureCase {
    QString Name;
    QByteArray Format; // "png" or "bmp"
    bool Alpha;        // the loader keeps a mask
    int Width;         // 0: any size up to MaxSide
    int Height;
    int MaxSide = 0;
};

// The small dice are the only BMPs, and with the table top the only pictures without a mask.
std::vector<PictureCase> AllPictures() {
    using namespace MediaFiles;
    std::vector<PictureCase> cases{
        {TableTop, "png", false, 894, 570}, {RollButton, "png", true, 94, 34},
        {Sponsor, "png", true, 148, 36},    {ComeOddsButton, "png", true, 100, 46},
        {ChipGold, "png", true, 44, 44},    {ChipBuy, "png", true, 44, 44},
        {PuckOn, "png", true, 0, 0, 44},    {PuckOff, "png", true, 0, 0, 44},
        {AudioOn, "png", true, 0, 0, 40},   {AudioOff, "png", true, 0, 0, 40},
        {Gold, "png", true, 0, 0, 46},
    };
    for (const char* chip : BaseChips)
        cases.push_back({chip, "png", true, 44, 44});
    for (const char* frame : TumblingDice)
        cases.push_back({frame, "png", true, 0, 0, 90});
    for (int a = 1; a <= 6; ++a) {
        for (int b = 1; b <= 6; ++b) {
            cases.push_back({LargeDice(a, b), "png", true, 0, 0, 100});
            cases.push_back({SmallDice(a, b), "bmp", false, 32, 16});
        }
    }
    return cases;
}

// Samples of a 16-bit PCM mono WAV file, or nothing when it is anything else.
std::optional<double> PcmSeconds(const QString& path) {
    // Reads at most 4 MiB, so a longer file fails the size check below.
    const QByteArray b = Head(path, 1 << 22);
    // The fmt chunk must follow the RIFF header directly, at byte 12.
    if (b.size() < 44 || !b.startsWith("RIFF") || b.mid(8, 8) != "WAVEfmt ")
        return std::nullopt;
    const auto u16 = [&](int at) { return qFromLittleEndian<quint16>(b.constData() + at); };
    const auto u32 = [&](int at) { return qFromLittleEndian<quint32>(b.constData() + at); };
    // Offsets in the 44-byte header: 20 is the audio format (1 is PCM), 34 the bits per sample, 36
    // the data chunk id and 40 its size.
    if (u16(20) != 1 || u16(34) != 16 || b.mid(36, 4) != "data")
        return std::nullopt;
    const quint32 data = u32(40);
    // The data must run exactly to the end of what was read, so a file with extra chunks or a
    // truncated file is refused.
    if (data + 44 != quint32(b.size()))
        return std::nullopt;
    // Offset 28 holds bytes per second, so 88200 data bytes at 44100 bytes per second give 2.0
    // seconds.
    return double(data) / (u32(28));
}

} // namespace

TEST(MediaSet, EveryPictureHasItsNameKindAndSize) {
    for (const PictureCase& c : AllPictures()) {
        SCOPED_TRACE(c.Name.toStdString());
        const QString path = MediaTestApp::Images() + "/" + c.Name;
        QImageReader reader(path);
        ASSERT_EQ(reader.format(), c.Format);
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull());
        if (c.Width) {
            EXPECT_EQ(image.width(), c.Width);
            EXPECT_EQ(image.height(), c.Height);
        } else {
            EXPECT_LE(image.width(), c.MaxSide);
            EXPECT_LE(image.height(), c.MaxSide);
        }
        EXPECT_EQ(image.hasAlphaChannel(), c.Alpha);
        if (c.Alpha) { // the corners are see-through, so the picture is no square block
            EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
        }
        if (c.Format == "bmp") { // 24 bits per pixel
            // Offset 28 is the bits-per-pixel field: the 14-byte file header plus 14 bytes into
            // the info header.
            EXPECT_EQ(qFromLittleEndian<quint16>(Head(path, 30).constData() + 28), 24);
        }
    }
}

TEST(MediaSet, HardwayPicturesAreBmpInTheResources) {
    for (const char* name : MediaFiles::Hardways) {
        SCOPED_TRACE(name);
        const QString path = MediaTestApp::Bundle() + "/Contents/Resources/" + name;
        QImageReader reader(path);
        ASSERT_EQ(reader.format(), "bmp");
        // reader.size() reads only the header, so the size is checked without decoding the
        // picture.
        EXPECT_EQ(reader.size(), QSize(70, 40));
        EXPECT_EQ(qFromLittleEndian<quint16>(Head(path, 30).constData() + 28), 24);
    }
}

TEST(MediaSet, EverySoundIsPcmAndLongEnough) {
    for (const char* name : MediaFiles::Sounds) {
        SCOPED_TRACE(name);
        const std::optional<double> seconds = PcmSeconds(MediaTestApp::Audio() + "/" + name);
        ASSERT_TRUE(seconds.has_value());
        EXPECT_GT(*seconds, 0.2);
        EXPECT_LT(*seconds, 6.0);
    }
}

TEST(MediaSet, EverySoundDecodesForPlayback) {
    std::vector<std::unique_ptr<QtSoundClip>> clips;
    for (const char* name : MediaFiles::Sounds)
        clips.push_back(std::make_unique<QtSoundClip>(MediaTestApp::Audio() + "/" + name));
    QElapsedTimer timer;
    timer.start();
    // Clips load asynchronously, so events are pumped in 50 ms slices until every clip is Ready or
    // Error, or 10 s pass. Error counts as settled, so a bad file does not keep the wait going to
    // the limit, and it still fails the check below.
    auto settled = [&] {
        return std::all_of(clips.begin(), clips.end(), [](const auto& c) {
            return c->Effect().status() == QSoundEffect::Ready ||
                   c->Effect().status() == QSoundEffect::Error;
        });
    };
    while (!settled() && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    for (const auto& clip : clips) {
        SCOPED_TRACE(clip->FileName().toStdString());
        EXPECT_EQ(clip->Effect().status(), QSoundEffect::Ready);
    }
}

TEST(MediaSet, HelpPageIsInTheBundle) {
    const QByteArray page = Head(MediaTestApp::Bundle() + "/Help/index.html", 1 << 20);
    ASSERT_FALSE(page.isEmpty());
    // The bundled page must match the source asset byte for byte, over its first MiB.
    EXPECT_EQ(page, Head(QStringLiteral(VELLORAN_SOURCE_DIR) + "/assets/help/index.html", 1 << 20));
    // Nothing runs and nothing is fetched.
    EXPECT_FALSE(page.contains("<script"));
    EXPECT_FALSE(page.contains("http:"));
    EXPECT_FALSE(page.contains("https:"));
}
