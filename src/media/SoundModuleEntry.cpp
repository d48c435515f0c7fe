/*
 * Exports, with C linkage, the module's one maker of QtSoundClip objects.
 */
#include "SoundModuleEntry.h"

#include "QtSoundClip.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT SoundClip* VelloranMakeSoundClip(const QString& fileName) {
    return new QtSoundClip(fileName);
}
