#include "WindowServices.h"

#include "AboutBox.h"
#include "CashierWin.h"
#include "Notifier.h"
#include "OptionsWin.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QPointer>

namespace {

// The window the modal dialogs open over and where their messages go.
QPointer<QWidget> sDialogParent;
Notifier* sDialogNotifier = nullptr;

} // namespace

WindowServices& WindowServices::Current() {
    static WindowServices services = Desktop();
    return services;
}

void WindowServices::UseDesktop() {
    Current() = Desktop();
}

void WindowServices::SetDialogHost(QWidget* window, Notifier* notifier) {
    sDialogParent = window;
    sDialogNotifier = notifier;
}

WindowServices WindowServices::Desktop() {
    WindowServices s;
    s.ShowMessage = [](const QString& text) {
        QMessageBox box(QApplication::activeWindow());
        box.setText(WithLineBreaks(text));
        box.setIcon(QMessageBox::NoIcon);
        box.exec();
    };
    s.OpenUrl = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    // Each opening makes a new dialog, shown modally over the table.
    s.RunCashier = [] {
        if (!sDialogNotifier)
            return;
        CashierWin dialog(*sDialogNotifier, sDialogParent.data());
        dialog.exec();
    };
    s.RunAbout = [] {
        if (!sDialogNotifier)
            return;
        AboutBox dialog(*sDialogNotifier, sDialogParent.data());
        dialog.exec();
    };
    s.RunPreferences = [] {
        OptionsWin dialog(sDialogParent.data());
        dialog.exec();
    };
    return s;
}

QString WindowServices::WithLineBreaks(const QString& text) {
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QChar(13), QChar(10));
    return shown;
}
