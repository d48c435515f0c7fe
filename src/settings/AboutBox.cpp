/*
 * Builds a fixed-size about box with the release text in a group box, an OK button that accepts,
 * and a button that opens the producer's page through the stored opener. The constructor sets up
 * the window before it creates the controls, and fitting the texts comes last because it measures
 * their final widths.
 */
#include "AboutBox.h"

#include "BrowserPage.h"
#include "DialogKit.h"
#include "MessageText.h"
#include "Producer.h"

#include <utility>

using DialogKit::Place;
using DialogKit::SetTextSize;

AboutBox::AboutBox(Notifier& notifier, PageOpener openUrl, QWidget* parent)
    : QDialog(parent), mNotifier(notifier), mOpenUrl(std::move(openUrl)) {
    Layout();
    CreateControls();
}

QString AboutBox::AboutText() {
    using MessageText::CR;
    return QString("Released in ") + Producer::ReleaseMonth + ". " + CR + CR +
           "Contact email: " + Producer::ContactEmail + CR + CR + "Produced by " + Producer::Name +
           "." + CR + "Velloran® is a trademark of " + Producer::Name + ".";
}

void AboutBox::Layout() {
    // false leaves out the minimize box, while the close box is always there.
    DialogKit::SetUpWindow(this, "About Velloran®", 503, 326, false);
}

void AboutBox::CreateControls() {
    mOKBtn1 = new QPushButton("OK", this);
    mOKBtn1->setObjectName("OKBtn1");
    mOKBtn1->setDefault(true);
    Place(mOKBtn1, this, 216, 284, 70, 22);
    connect(mOKBtn1, &QPushButton::clicked, this, &AboutBox::OKBtn1_Action);

    mGroupBox1 = new QGroupBox("Velloran® Version 1.4", this);
    mGroupBox1->setObjectName("GroupBox1");
    SetTextSize(mGroupBox1, 16);
    Place(mGroupBox1, this, 20, 12, 463, 254);

    mLabel1 = new QLabel(MessageText::WithLineBreaks(AboutText()), mGroupBox1);
    mLabel1->setObjectName("Label1");
    mLabel1->setWordWrap(true);
    mLabel1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetTextSize(mLabel1, 14);
    DialogKit::SetTextColour(mLabel1, Qt::black);
    // The label's parent is the group box, so Place maps these window coordinates into it: the
    // group box at 20,12 puts the label at 11,32.
    Place(mLabel1, this, 31, 44, 441, 136);

    mPushButton1 = new QPushButton(mGroupBox1);
    mPushButton1->setObjectName("PushButton1");
    SetTextSize(mPushButton1, 14);
    // Not auto-default, so Return still presses OK even while this button has the focus.
    mPushButton1->setAutoDefault(false);
    mPushButton1->setToolTip("Click me for the Producer's web site.");
    Place(mPushButton1, this, 116, 223, 211, 20);
    mPushButton1->setText(Producer::WebCaption);
    connect(mPushButton1, &QPushButton::clicked, this, &AboutBox::PushButton1_Action);

    setTabOrder(mPushButton1, mOKBtn1);
    // Runs after every text and size is set, since it measures them.
    DialogKit::FitTexts(this);
}

void AboutBox::OKBtn1_Action() {
    accept();
}

void AboutBox::PushButton1_Action() {
    // The notifier, not the box, receives a late failure, so a box closed meanwhile does no harm.
    BrowserPage::Open(Producer::WebUrl(), mOpenUrl, mNotifier);
}
