#include "WindowNotifier.h"

#include "MessageText.h"

#include <QApplication>
#include <QMessageBox>

void WindowNotifier::ShowMessage(const QString& text) {
    QWidget* const over = QApplication::activeWindow();
    QMessageBox box(over);
    // A window of its own would take the desktop's colours, which the table's fixed inks may not
    // read on: over the table or one of its dialogs, the box takes theirs.
    if (over)
        box.setPalette(over->palette());
    // Messages carry outside text (a host name, a path): shown as it is, never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(MessageText::WithLineBreaks(text));
    box.setIcon(QMessageBox::NoIcon);
    box.exec();
}
