#include "WindowNotifier.h"

#include "WindowServices.h"

WindowNotifier& WindowNotifier::Shared() {
    static WindowNotifier notifier;
    return notifier;
}

void WindowNotifier::ShowMessage(const QString& text) {
    WindowServices::Current().ShowMessage(text);
}

void WindowNotifier::OpenUrl(const QUrl& url) {
    WindowServices::Current().OpenUrl(url);
}
