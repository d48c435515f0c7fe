#include "LinePresetDialog.h"

#include "CalcsModule.h"
#include "DialogKit.h"

LinePresetDialog::LinePresetDialog(const Texts& texts, Notifier& notifier, QWidget* owner)
    : PresetDialog(notifier, owner), mAmount(texts.Amount) {
    SetUpWindow(texts.Title, 300, 300);
    mStaticText1 = MakeLabel(this, "StaticText1", texts.Instructions, 14, 20, 53, 134,
                             texts.InstructionsHeight);
    mStaticText1->setWordWrap(true);
    mStaticText1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    mAmountField = MakeAmountField(this, texts.FieldName, 4, 14, 166, 53, 60, 24);
    mOKBtn1 = MakeButton("OKBtn1", "&OK", true, 47, 258, 70, 22);
    mCancelBtn1 = MakeButton("CancelBtn1", "&Cancel", false, 166, 258, 88, 22);
    connect(mOKBtn1, &QPushButton::clicked, this, &LinePresetDialog::OKBtn1_Action);
    connect(mCancelBtn1, &QPushButton::clicked, this, &LinePresetDialog::CancelBtn1_Action);
    setTabOrder(mAmountField, mOKBtn1);
    setTabOrder(mOKBtn1, mCancelBtn1);
    DialogKit::FitTexts(this);
    FitWrappedTexts();
    Event_Open();
}

void LinePresetDialog::Event_Open() {
    ShowAmount(mAmountField, CalcsModule::Shared().*mAmount);
    MoveFocusTo(mAmountField);
}

void LinePresetDialog::OKBtn1_Action() {
    CalcsModule::Shared().*mAmount = ReadAmount(mAmountField);
    accept();
}

void LinePresetDialog::CancelBtn1_Action() {
    reject();
}
