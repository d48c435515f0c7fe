// Writes the complete media set of the game into the application bundle at build time:
// velloran_mediagen <bundle dir> <help page source> <espeak-ng>
#include "MediaFiles.h"
#include "PicturePainter.h"
#include "SoundMaker.h"
#include "TablePainter.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <optional>

namespace {

QStringList Errors;

// quality: the writer's own scale; for PNG, 100 stores the pixels without compression.
void Save(const QImage& image, const QString& dir, const QString& name, const char* format,
          int quality = -1) {
    QSaveFile file(dir + "/" + name);
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, format, quality) || !file.commit())
        Errors << name + ": cannot write " + file.errorString();
}

// Qt writes a BMP of a 32-bit picture with 24 bits per pixel.
void SaveBmp(const QImage& image, const QString& dir, const QString& name) {
    Save(image.convertToFormat(QImage::Format_RGB32), dir, name, "BMP");
}

void MakePictures(const QString& images) {
    // The table picture is decoded before every first paint: stored, it decodes in half the
    // time, for a file about three times as large.
    Save(TablePainter::Paint(), images, MediaFiles::TableTop, "PNG", 100);
    Save(PicturePainter::RollButton(), images, MediaFiles::RollButton, "PNG");
    Save(PicturePainter::SponsorButton(), images, MediaFiles::Sponsor, "PNG");
    Save(PicturePainter::ComeOddsButton(), images, MediaFiles::ComeOddsButton, "PNG");
    const QColor bases[4][2] = {{QColor(238, 238, 232), QColor(30, 70, 170)},
                                {QColor(196, 28, 32), QColor(250, 250, 250)},
                                {QColor(18, 128, 62), QColor(250, 250, 250)},
                                {QColor(34, 34, 34), QColor(220, 190, 90)}};
    for (int i = 0; i < 4; ++i)
        Save(PicturePainter::Chip(bases[i][0], bases[i][1]), images, MediaFiles::BaseChips[i],
             "PNG");
    Save(PicturePainter::GoldCoin(), images, MediaFiles::ChipGold, "PNG");
    Save(PicturePainter::BuyMarker(), images, MediaFiles::ChipBuy, "PNG");
    Save(PicturePainter::Puck(true), images, MediaFiles::PuckOn, "PNG");
    Save(PicturePainter::Puck(false), images, MediaFiles::PuckOff, "PNG");
    for (int i = 0; i < 4; ++i)
        Save(PicturePainter::TumblingDice(i), images, MediaFiles::TumblingDice[i], "PNG");
    Save(PicturePainter::SoundIcon(true), images, MediaFiles::AudioOn, "PNG");
    Save(PicturePainter::SoundIcon(false), images, MediaFiles::AudioOff, "PNG");
    Save(PicturePainter::WinnerHighlight(), images, MediaFiles::Gold, "PNG");
    for (int a = 1; a <= 6; ++a) {
        for (int b = 1; b <= 6; ++b) {
            Save(PicturePainter::LargeDice(a, b), images, MediaFiles::LargeDice(a, b), "PNG");
            SaveBmp(PicturePainter::SmallDice(a, b), images, MediaFiles::SmallDice(a, b));
        }
    }
}

void MakeResources(const QString& resources) {
    const int faces[] = {2, 3, 4, 5};
    for (int i = 0; i < 4; ++i)
        SaveBmp(PicturePainter::Hardway(faces[i]), resources, MediaFiles::Hardways[i]);
}

void CopyHelp(const QString& source, const QString& help) {
    const QString target = help + "/index.html";
    QFile::remove(target);
    if (!QFile::copy(source, target))
        Errors << "cannot copy the help page from " + source;
}

} // namespace

int main(int argc, char* argv[]) {
    // Fonts and painting need a GUI application, but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A build outside a login session names no runtime folder: the toolkit and espeak-ng's sound
    // library would each make one in /tmp and leave it there. One of our own goes with the run.
    std::optional<QTemporaryDir> runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        runtime.emplace();
        if (runtime->isValid())
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime->path()));
    }
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: velloran_mediagen <bundle dir> <help page> <espeak-ng>\n");
        return 2;
    }
    const QDir bundle(args[1]);
    const QString images = bundle.filePath(MediaFiles::ImagesFolder);
    const QString audio = bundle.filePath(MediaFiles::AudioFolder);
    const QString help = bundle.filePath(MediaFiles::HelpFolder);
    const QString resources = bundle.filePath("Contents/Resources");
    for (const QString& dir : {images, audio, help, resources}) {
        if (!QDir().mkpath(dir)) {
            std::fprintf(stderr, "velloran_mediagen: cannot make %s\n", qPrintable(dir));
            return 1;
        }
    }

    // The voices take longest: they run while the pictures are drawn.
    SoundMaker sounds(args[3]);
    MakePictures(images);
    MakeResources(resources);
    CopyHelp(args[2], help);
    if (!SoundMaker::Cash().Save(audio + "/Cash.wav"))
        Errors << "Cash.wav: cannot write";
    sounds.MakeCalls(audio, Errors);

    for (const QString& e : Errors)
        std::fprintf(stderr, "velloran_mediagen: %s\n", qPrintable(e));
    return Errors.isEmpty() ? 0 : 1;
}
