#include "ImageLoader.h"

#include "MediaFiles.h"
#include "MessageText.h"
#include "PicturePrefetch.h"
#include "RollButtonTint.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>
#include <optional>

using MessageText::CR;

namespace {

const QString Quitting = QString(CR) + "Quitting the program.";
const QString CannotFind = "Cannot find file ";
const QString ImageMissing = "An Image File is missing ";

// One lookup of the folder and its child per file, as the folder may vanish while loading.
class ImagesFolder {
public:
    using Decoder = PicturePrefetch::Decoder;

    ImagesFolder(const QString& gameDir, Notifier& notifier)
        : mPath(gameDir + "/" + MediaFiles::ImagesFolder), mNotifier(notifier) {}

    const QString& Path() const { return mPath; }

    // The folder can be named at all: its parent, the game folder, is there.
    bool CanBeNamed() const { return QFileInfo(mPath).dir().exists(); }
    bool Exists() const { return QFileInfo(mPath).isDir(); }

    // Decodes the file when it is there and hands a picture it yields to store. A file that is
    // missing, or that yields no picture (garbage, or too large to decode), gets the missing-file
    // message and leaves the picture as it was. Returns false when the folder itself has gone:
    // loading cannot go on.
    bool Load(const QString& name, Decoder decode,
              const std::function<void(const QImage&)>& store) {
        if (!Exists())
            return false;
        const QImage picture = Decode(name, decode);
        if (picture.isNull())
            mNotifier.ShowMessage(CannotFind + name);
        else
            store(picture);
        return true;
    }

    bool LoadInto(const QString& name, Decoder decode, QImage& picture) {
        return Load(name, decode, [&](const QImage& decoded) { picture = decoded; });
    }
    bool LoadMasked(const QString& name, QImage& picture) {
        return LoadInto(name, ImageLoader::DecodeWithMask, picture);
    }

    // The file's own bytes, handed to store when they make a picture; else as Load.
    bool LoadBytes(const QString& name, const std::function<void(const QByteArray&)>& store) {
        if (!Exists())
            return false;
        QFile file(mPath + "/" + name);
        QByteArray bytes;
        if (QFileInfo(file).isFile() && file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
        if (QImage::fromData(bytes, "PNG").isNull())
            mNotifier.ShowMessage(CannotFind + name);
        else
            store(bytes);
        return true;
    }

    // The picture of the file, or a null picture when the file is missing or is no picture.
    // A picture decoded ahead is taken rather than decoded again.
    QImage Decode(const QString& name, Decoder decode) const {
        const QString file = mPath + "/" + name;
        const std::optional<QImage> prefetched = PicturePrefetch::Take(file, decode);
        if (!QFileInfo(file).isFile())
            return QImage();
        return prefetched ? *prefetched : decode(file);
    }

private:
    QString mPath;
    Notifier& mNotifier;
};

// The masked pictures LoadTableImages reads, in its order.
const std::vector<QString>& FirstPaintMasked() {
    static const std::vector<QString> names = {
        MediaFiles::RollButton,      MediaFiles::Sponsor,         MediaFiles::ComeOddsButton,
        MediaFiles::ChipGold,        MediaFiles::ChipBuy,         MediaFiles::PuckOn,
        MediaFiles::PuckOff,         MediaFiles::TumblingDice[0], MediaFiles::TumblingDice[1],
        MediaFiles::TumblingDice[2], MediaFiles::TumblingDice[3], MediaFiles::AudioOn,
        MediaFiles::AudioOff};
    return names;
}

} // namespace

void ImageLoader::PrefetchTableImages(const QString& gameDir) {
    const QString folder = gameDir + "/" + MediaFiles::ImagesFolder + "/";
    // The table picture takes as long as all the others together: it gets a worker of its own.
    PicturePrefetch::Start(folder + MediaFiles::TableTop, DecodePlain);
    std::vector<PicturePrefetch::Request> masked;
    for (const QString& name : FirstPaintMasked())
        masked.push_back({folder + name, DecodeWithMask});
    PicturePrefetch::Start(masked);
}

QImage ImageLoader::DecodeWithMask(const QString& path) {
    // Converted in place to the format the table is drawn in, so no drawing converts it again.
    QImage picture(path, "PNG");
    picture.convertTo(QImage::Format_ARGB32_Premultiplied);
    return picture;
}

QImage ImageLoader::DecodePlain(const QString& path) {
    QImage picture(path, "PNG");
    if (picture.isNull())
        return picture;
    return picture.convertToFormat(QImage::Format_RGB32);
}

QImage ImageLoader::DecodeBmp(const QString& path) {
    QImage picture(path, "BMP");
    if (picture.isNull())
        return picture;
    return picture.convertToFormat(QImage::Format_RGB32);
}

MediaStatus ImageLoader::LoadTableImages(const QString& gameDir, GameState& state,
                                         LoadedMedia& media, Notifier& notifier) {
    ImagesFolder folder(gameDir, notifier);
    // Without the game folder no item can be named at all: that ends loading like a lost folder.
    auto lost = [&] {
        notifier.ShowMessage(ImageMissing);
        return MediaStatus::QuitRequested;
    };
    if (folder.CanBeNamed() && !folder.Exists()) {
        notifier.ShowMessage(CannotFind + "the Images folder." + Quitting);
        return MediaStatus::QuitRequested;
    }
    if (!folder.Exists())
        return lost();

    // A table picture that cannot be decoded would leave a black table: it counts as missing.
    const QString table = MediaFiles::TableTop;
    const QImage tableTop = folder.Decode(table, DecodePlain);
    if (tableTop.isNull()) {
        notifier.ShowMessage(CannotFind + table + Quitting);
        return MediaStatus::QuitRequested;
    }
    media.CrapsTableTop = tableTop;

    // The roll button at rest and the two copies that get their tints.
    if (!folder.Load(MediaFiles::RollButton, DecodeWithMask, [&](const QImage& picture) {
            state.RollDiceImg = picture;
            state.RollDownImg = picture.copy();
            state.RollOverImg = picture.copy();
        }))
        return lost();
    RollButtonTint::RaiseValue(state.RollOverImg);
    RollButtonTint::LowerHue(state.RollDownImg);

    bool ok = folder.LoadMasked(MediaFiles::Sponsor, state.SponsorImg) &&
              folder.LoadMasked(MediaFiles::ComeOddsButton, state.AutoComeOddsBetImg);

    QByteArray* const bases[] = {&media.ChipWhiteMem, &media.ChipRedMem, &media.ChipGreenMem,
                                 &media.ChipBlackMem};
    for (size_t i = 0; ok && i < MediaFiles::BaseChips.size(); ++i) {
        // Kept as the file has them: every chip face is decoded from these bytes.
        ok = folder.LoadBytes(MediaFiles::BaseChips[i],
                              [&](const QByteArray& bytes) { *bases[i] = bytes; });
    }

    ok = ok && folder.LoadMasked(MediaFiles::ChipGold, media.ChipGold) &&
         folder.LoadMasked(MediaFiles::ChipBuy, media.ChipBuy) &&
         folder.LoadMasked(MediaFiles::PuckOn, state.PuckOn) &&
         folder.LoadMasked(MediaFiles::PuckOff, state.PuckOff) &&
         folder.LoadMasked(MediaFiles::TumblingDice[0], state.DblDies01) &&
         folder.LoadMasked(MediaFiles::TumblingDice[1], state.DblDies02) &&
         folder.LoadMasked(MediaFiles::TumblingDice[2], state.DblDies03) &&
         folder.LoadMasked(MediaFiles::TumblingDice[3], state.DblDies04) &&
         folder.LoadMasked(MediaFiles::AudioOn, state.AudioOnPic) &&
         folder.LoadMasked(MediaFiles::AudioOff, state.AudioOffPic);
    return ok ? MediaStatus::Loaded : lost();
}

MediaStatus ImageLoader::LoadDiceImages(const QString& gameDir, GameState& state,
                                        Notifier& notifier) {
    ImagesFolder folder(gameDir, notifier);
    bool ok = true;
    for (int first = 1; ok && first <= 6; ++first) {
        for (int second = 1; ok && second <= 6; ++second)
            ok = folder.LoadMasked(MediaFiles::LargeDice(first, second),
                                   state.DieDie[first - 1][second - 1]);
    }
    ok = ok && folder.LoadMasked(MediaFiles::Gold, state.Gold1);
    for (int first = 1; ok && first <= 6; ++first) {
        for (int second = 1; ok && second <= 6; ++second) {
            ok = folder.LoadInto(MediaFiles::SmallDice(first, second), DecodeBmp,
                                 state.mDieDie[first - 1][second - 1]);
        }
    }
    if (ok)
        return MediaStatus::Loaded;
    notifier.ShowMessage(ImageMissing);
    return MediaStatus::QuitRequested;
}

MediaStatus ImageLoader::LoadImages(const QString& gameDir, GameState& state, LoadedMedia& media,
                                    Notifier& notifier) {
    const MediaStatus first = LoadTableImages(gameDir, state, media, notifier);
    return first == MediaStatus::Loaded ? LoadDiceImages(gameDir, state, notifier) : first;
}
