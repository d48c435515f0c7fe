#include "WindowServices.h"

#include "AboutBox.h"
#include "CashierWin.h"
#include "OptionsWin.h"
#include "WindowNotifier.h"

#include <QDesktopServices>
#include <QPointer>

namespace {

// The window the modal dialogs open over.
QPointer<QWidget> sDialogParent;

} // namespace

WindowServices& WindowServices::Current() {
    static WindowServices services = Desktop();
    return services;
}

void WindowServices::UseDesktop() {
    Current() = Desktop();
}

void WindowServices::SetDialogHost(QWidget* window) {
    sDialogParent = window;
}

void WindowServices::OpenPage(const QUrl& page) {
    BrowserPage::Open(page, Current().OpenUrl, *Current().Messages);
}

WindowServices WindowServices::Desktop() {
    WindowServices s;
    static WindowNotifier messageBox;
    s.Messages = &messageBox;
    s.OpenUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    // Each opening makes a new dialog, shown modally over the table.
    s.RunCashier = [] {
        if (!sDialogParent)
            return;
        CashierWin dialog(*Current().Messages, sDialogParent.data());
        dialog.exec();
    };
    s.RunAbout = [] {
        if (!sDialogParent)
            return;
        AboutBox dialog(*Current().Messages, Current().OpenUrl, sDialogParent.data());
        dialog.exec();
    };
    s.RunPreferences = [] {
        OptionsWin dialog(sDialogParent.data());
        dialog.exec();
    };
    return s;
}
