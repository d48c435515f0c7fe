/*
 * Shows modal message boxes and opens addresses with the desktop's handler.
 */
#include "QtNotifier.h"

#include "DialogKit.h"

#include <QDesktopServices>
#include <QMessageBox>

QtNotifier::QtNotifier(QWidget* parent) : mParent(parent) {
}

void QtNotifier::ShowMessage(const QString& text) {
    // Because mParent is a QPointer, a parent that has been destroyed leaves the box with no
    // parent.
    QMessageBox box(QMessageBox::NoIcon, "Velloran", DialogKit::DisplayText(text), QMessageBox::Ok,
                    mParent);
    box.exec();
}

void QtNotifier::OpenUrl(const QUrl& url) {
    QDesktopServices::openUrl(url);
}
