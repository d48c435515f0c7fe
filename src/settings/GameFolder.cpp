#include "GameFolder.h"

#include <QDir>

namespace {

QString& Folder() {
    static QString folder;
    return folder;
}

} // namespace

namespace GameFolder {

QString Path() {
    return Folder();
}

void SetPath(const QString& folder) {
    Folder() = folder;
}

QUrl HelpPageUrl() {
    // The game folder may end in "/" already; cleanPath keeps the URL free of "//".
    return QUrl::fromLocalFile(QDir::cleanPath(Path() + "/Help/index.html"));
}

} // namespace GameFolder
