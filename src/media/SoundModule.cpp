/*
 * Loads the sound module when the first clip is needed and turns file names into clips through its
 * exported maker, falling back to silent SoundClip objects. Shared holds one process-wide module
 * at the path BesideExecutable builds. Open makes at most one load attempt per module and caches
 * whether the maker was found, and MakeClip calls it before every clip.
 */
#include "SoundModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QtDebug>

QString SoundModule::BesideExecutable() {
    // Without an application object there is no executable's place to trust.
    if (!QCoreApplication::instance())
        return {};
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../PlugIns/" +
                           VELLORAN_SOUND_MODULE_FILE);
}

SoundModule& SoundModule::Shared() {
    static SoundModule module(BesideExecutable());
    return module;
}

SoundModule::SoundModule(QString path) : mLibrary(std::move(path)) {
}

bool SoundModule::Open() {
    // Later calls return the first attempt's outcome without loading again, so the warning below
    // is printed once.
    if (mTried)
        return mMaker != nullptr;
    mTried = true;
    QString reason;
    if (!mLibrary.load()) {
        reason = mLibrary.errorString();
    } else {
        mMaker = reinterpret_cast<decltype(mMaker)>(mLibrary.resolve("VelloranMakeSoundClip"));
        // Qt 6.4 leaves errorString at "Unknown error" for a symbol it cannot find.
        if (!mMaker)
            reason = "it has no VelloranMakeSoundClip (" + mLibrary.errorString() + ")";
    }
    if (!mMaker)
        qWarning().noquote() << "No sound: the sound module" << mLibrary.fileName()
                             << "cannot be used:" << reason;
    return mMaker != nullptr;
}

Sound SoundModule::MakeClip(const QString& fileName) {
    if (!Open())
        return std::make_shared<SoundClip>(fileName);
    return Sound(mMaker(fileName));
}
