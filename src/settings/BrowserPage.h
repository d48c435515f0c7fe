#pragma once

#include "Notifier.h"
#include "PageOpener.h"

#include <QString>
#include <QUrl>

// The pages the game opens in the user's browser: the help page and the producer's page.
namespace BrowserPage {

// Opens the page. A page the desktop could not open is named in a message box, so the player
// can open the file by hand instead of waiting for a browser that never comes. The desktop may
// say so only later, from the event loop: the notifier must outlive the opening (the window's
// does; a dialog's own widgets may be gone by then).
void Open(const QUrl& page, const PageOpener& open, Notifier& notifier);

// The text of that message; the page is named by its file, or by its address when it is no
// local file.
QString CannotOpenText(const QString& file);

} // namespace BrowserPage
