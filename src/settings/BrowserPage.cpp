#include "BrowserPage.h"

#include "MessageText.h"

namespace BrowserPage {

void Open(const QUrl& page, const Opener& open, Notifier& notifier) {
    if (!open(page))
        notifier.ShowMessage(
            CannotOpenText(page.isLocalFile() ? page.toLocalFile() : page.toString()));
}

QString CannotOpenText(const QString& file) {
    return "Cannot open file " + file + MessageText::CR + "No web browser could open it.";
}

} // namespace BrowserPage
