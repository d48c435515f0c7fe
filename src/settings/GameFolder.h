#pragma once

#include <QString>
#include <QUrl>

// The game folder (the application bundle folder) that media and help are found in. The
// application computes it at start and sets it here before any window opens.
namespace GameFolder {

QString Path();
void SetPath(const QString& folder);

// The bundled help page, Help/index.html in the game folder, as a file URL.
QUrl HelpPageUrl();

} // namespace GameFolder
