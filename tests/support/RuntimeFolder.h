#pragma once

#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

#include <optional>

// A runtime folder of the test program's own, made where the run names none (ctest as the
// superuser, outside a desktop session): the toolkit would make runtime-<account>, and PulseAudio
// pulse-<id>, in the temporary folder and leave them there. Lives as long as the program's
// application object, so it is made before it.
class RuntimeFolder {
public:
    RuntimeFolder() {
        if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
            return;
        mFolder.emplace(); // only its owner may enter, as the toolkit asks
        if (mFolder->isValid())
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(mFolder->path()));
    }
    RuntimeFolder(const RuntimeFolder&) = delete;
    RuntimeFolder& operator=(const RuntimeFolder&) = delete;

private:
    std::optional<QTemporaryDir> mFolder;
};
