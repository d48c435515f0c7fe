#include "BrowserPage.h"

#include "MessageText.h"

namespace BrowserPage {

void Open(const QUrl& page, const Opener& open, Notifier& notifier) {
    if (!open(page))
        notifier.ShowMessage(CannotOpenText(page));
}

QString CannotOpenText(const QUrl& page) {
    const QString file = page.isLocalFile() ? page.toLocalFile() : page.toString();
    return "Cannot open file " + file + MessageText::CR + "No web browser could open it.";
}

} // namespace BrowserPage
