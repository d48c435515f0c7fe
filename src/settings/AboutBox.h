#pragma once

#include "BrowserPage.h"
#include "Notifier.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

// The product name and version, a few words on the release and the producer, and a button to
// the producer's web page, opened through the given opener. Reads and writes nothing of the game.
class AboutBox : public QDialog {
    Q_OBJECT
public:
    AboutBox(Notifier& notifier, BrowserPage::Opener openUrl, QWidget* parent = nullptr);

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
    BrowserPage::Opener mOpenUrl;
    QPushButton* mOKBtn1 = nullptr;
    QGroupBox* mGroupBox1 = nullptr;
    QLabel* mLabel1 = nullptr;
    QPushButton* mPushButton1 = nullptr;
};
