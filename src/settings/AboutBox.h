#pragma once

#include "Notifier.h"
#include "PageOpener.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

// The product name and version, a few words on the release and the producer, and a button to
// the producer's web page, opened through the given opener. Reads and writes nothing of the game.
// A page the desktop cannot open is named through the notifier, which may be after the box has
// closed: it must outlive the box.
class AboutBox : public QDialog {
    Q_OBJECT
public:
    AboutBox(Notifier& notifier, PageOpener openUrl, QWidget* parent = nullptr);

    // The six lines of the about text, separated by carriage returns.
    static QString AboutText();

    QPushButton* OKBtn1() const { return mOKBtn1; }
    QGroupBox* GroupBox1() const { return mGroupBox1; }
    QLabel* Label1() const { return mLabel1; }
    QPushButton* PushButton1() const { return mPushButton1; }

private:
    void Layout();
    void CreateControls();
    void OKBtn1_Action();
    void PushButton1_Action();

    Notifier& mNotifier;
    PageOpener mOpenUrl;
    QPushButton* mOKBtn1 = nullptr;
    QGroupBox* mGroupBox1 = nullptr;
    QLabel* mLabel1 = nullptr;
    QPushButton* mPushButton1 = nullptr;
};
