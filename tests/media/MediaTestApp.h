#pragma once

#include "RecordingNotifier.h"

#include <QDir>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// The bundle the build made, and a writable copy of it for tests that take files away.
namespace MediaTestApp {

inline QString Bundle() {
    return QStringLiteral(VELLORAN_BUNDLE_DIR);
}
inline QString Images() {
    return Bundle() + "/Images";
}
inline QString Audio() {
    return Bundle() + "/Audio";
}

// Copies the named folders of the bundle into dir (a fresh game folder).
bool CopyFolders(const QString& dir, const QStringList& folders);

} // namespace MediaTestApp
