#include "WindowServices.h"

#include "AboutBox.h"
#include "CashierWin.h"
#include "OptionsWin.h"
#include "TableLayout.h"
#include "WindowNotifier.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>

WindowServices& WindowServices::Current() {
    static WindowServices services = Desktop();
    return services;
}

void WindowServices::UseDesktop() {
    Current() = Desktop();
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
        CashierWin dialog(WindowNotifier::Shared(), TableLayout::Existing());
        dialog.exec();
    };
    s.RunAbout = [] {
        AboutBox dialog(WindowNotifier::Shared(), TableLayout::Existing());
        dialog.exec();
    };
    s.RunPreferences = [] {
        OptionsWin dialog(TableLayout::Existing());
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
