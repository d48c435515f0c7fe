#pragma once

#include "SoundClip.h"
#include "SoundModuleEntry.h"

#include <QLibrary>
#include <QString>

// The sound module: the clips that play through Qt Multimedia, loaded when the first clip is
// made rather than at start, as Qt Multimedia brings a score of libraries with it. The module
// is never unloaded (QLibrary's destructor leaves it loaded): a clip runs its code until it goes.
class SoundModule {
public:
    // Where the game's module lies: the bundle's Contents/PlugIns, beside the executable's
    // Contents/MacOS. Only the executable's own place chooses the code that is loaded.
    static QString BesideExecutable();
    // The module beside the executable, opened at the first clip made from it.
    static SoundModule& Shared();

    explicit SoundModule(QString path);

    // A clip that plays fileName, or a silent one when the module cannot be loaded or lacks its
    // maker; that is said once, on stderr, and the game goes on without sound.
    Sound MakeClip(const QString& fileName);

private:
    bool Open();

    QLibrary mLibrary;
    decltype(&VelloranMakeSoundClip) mMaker = nullptr;
    bool mTried = false;
};
