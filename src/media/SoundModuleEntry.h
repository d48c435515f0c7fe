#pragma once

#include "SoundClip.h"

#include <QString>

// The one function the sound module exports. The game looks it up by this name once the module
// is loaded, so the game itself never links Qt Multimedia. Returns a new clip that plays the WAV
// file fileName; the caller owns it.
extern "C" SoundClip* VelloranMakeSoundClip(const QString& fileName);
