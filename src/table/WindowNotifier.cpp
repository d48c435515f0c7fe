#include "WindowNotifier.h"

#include "MessageText.h"

#include <QApplication>
#include <QMessageBox>

void WindowNotifier::ShowMessage(const QString& text) {
    QMessageBox box(QApplication::activeWindow());
    box.setText(MessageText::WithLineBreaks(text));
    box.setIcon(QMessageBox::NoIcon);
    box.exec();
}
