#pragma once

#include "Notifier.h"

#include <QString>
#include <QUrl>

#include <functional>

// The pages the game opens in the user's browser: the help page and the producer's page.
namespace BrowserPage {

// Asks the desktop to open the address; false when it reports that it could not (no browser).
using Opener = std::function<bool(const QUrl&)>;

// Opens the page. A page the desktop could not open is named in a message box, so the player
// can open the file by hand instead of waiting for a browser that never comes.
void Open(const QUrl& page, const Opener& open, Notifier& notifier);

// The text of that message; the page is named by its file, or by its address when it is no
// local file.
QString CannotOpenText(const QString& file);

} // namespace BrowserPage
