#pragma once

#include "GameState.h"
#include "MediaStatus.h"
#include "Notifier.h"

#include <QString>

#include <functional>

// Reads the 27 sounds of the game folder's Audio folder into the game state, once at start.
class SoundLoader {
public:
    // Makes the playable sound of an existing file; by default the sound module beside the
    // executable makes it (SoundModule).
    using ClipMaker = std::function<Sound(const QString& path)>;

    // gameDir: the game folder. Returns QuitRequested after the quitting message when the Audio
    // folder or the game folder is missing; a missing file, or one that holds no whole PCM
    // sound, gets its own message and loading goes on without it.
    static MediaStatus LoadSounds(const QString& gameDir, GameState& state, Notifier& notifier,
                                  const ClipMaker& makeClip = {});

    // The sound property that each file of MediaFiles::Sounds is loaded into, in the same order.
    static Sound& Global(GameState& state, size_t index);
};
