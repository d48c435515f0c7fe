#include "SoundLoader.h"

#include "MediaFiles.h"
#include "MessageText.h"
#include "SoundModule.h"
#include "WavHeader.h"

#include <QDir>
#include <QFileInfo>

#include <array>

using MessageText::CR;

namespace {

// In the order of MediaFiles::Sounds.
constexpr std::array<Sound GameState::*, 27> Globals{
    &GameState::Snd_2Craps2,      &GameState::Snd_3Craps3,     &GameState::Snd_4Easy4,
    &GameState::Snd_4Hard4,       &GameState::Snd_4WinnerEasy, &GameState::Snd_4WinnerHard,
    &GameState::Snd_5Winner5,     &GameState::Snd_6Easy6,      &GameState::Snd_6Hard6,
    &GameState::Snd_6WinnerEasy,  &GameState::Snd_6WinnerHard, &GameState::Snd_7FLW7,
    &GameState::Snd_7Out,         &GameState::Snd_8Easy8,      &GameState::Snd_8Hard8,
    &GameState::Snd_8WinnerEasy,  &GameState::Snd_8WinnerHard, &GameState::Snd_9Winner9,
    &GameState::Snd_10Easy10,     &GameState::Snd_10Hard10,    &GameState::Snd_10WinnerEasy,
    &GameState::Snd_10WinnerHard, &GameState::Snd_11Yo11,      &GameState::Snd_12Craps12,
    &GameState::Snd_Cash,         &GameState::Snd_Five,        &GameState::Snd_Nine};
static_assert(Globals.size() == MediaFiles::Sounds.size());

} // namespace

Sound& SoundLoader::Global(GameState& state, size_t index) {
    return state.*Globals.at(index);
}

MediaStatus SoundLoader::LoadSounds(const QString& gameDir, GameState& state, Notifier& notifier,
                                    const ClipMaker& makeClip) {
    const QString folder = gameDir + "/" + MediaFiles::AudioFolder;
    auto lost = [&] {
        notifier.ShowMessage("An Audio File is missing ");
        return MediaStatus::QuitRequested;
    };
    // A folder that cannot even be named (no game folder) ends loading at its first file.
    if (QFileInfo(folder).dir().exists() && !QFileInfo(folder).isDir()) {
        notifier.ShowMessage(QStringLiteral("Cannot find file the Audio folder.") + CR +
                             "Quitting the program.");
        return MediaStatus::QuitRequested;
    }
    for (size_t i = 0; i < MediaFiles::Sounds.size(); ++i) {
        // Looked up again for every file: the folder may go while the boxes are up.
        if (!QFileInfo(folder).isDir())
            return lost();
        const QString name = MediaFiles::Sounds[i];
        const QString file = folder + "/" + name;
        // A file whose header does not hold a whole PCM sound is reported as missing: handed
        // to Qt, it could leave the program unable to end.
        if (!QFileInfo(file).isFile() || !WavHeader::IsPlayablePcm(file)) {
            notifier.ShowMessage("Cannot find file " + name);
            continue;
        }
        Global(state, i) = makeClip ? makeClip(file) : SoundModule::Shared().MakeClip(file);
    }
    return MediaStatus::Loaded;
}
