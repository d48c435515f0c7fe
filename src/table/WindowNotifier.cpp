#include "WindowNotifier.h"

#include "MessageText.h"

#include <QApplication>
#include <QMessageBox>

void WindowNotifier::ShowMessage(const QString& text) {
    QMessageBox box(QApplication::activeWindow());
    // Messages carry outside text (a host name, a path): shown as it is, never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(MessageText::WithLineBreaks(text));
    box.setIcon(QMessageBox::NoIcon);
    box.exec();
}
