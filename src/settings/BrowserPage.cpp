#include "BrowserPage.h"

#include "MessageText.h"

namespace BrowserPage {

void Open(const QUrl& page, const PageOpener& open, Notifier& notifier) {
    const QString text = CannotOpenText(page.isLocalFile() ? page.toLocalFile() : page.toString());
    // Only the notifier and the text are kept for later, never the caller.
    open.Open(page, [&notifier, text] { notifier.ShowMessage(text); });
}

QString CannotOpenText(const QString& file) {
    return "Cannot open file " + file + MessageText::CR + "No web browser could open it.";
}

} // namespace BrowserPage
