/*
 * Builds the one-field preset dialog shared by the Pass Line and Dont Pass presets. The GameState
 * member named in Texts is read into the field on open and written back on OK.
 */
#include "LinePresetDialog.h"

#include "CalcsModule.h"

LinePresetDialog::LinePresetDialog(const Texts& texts, Notifier& notifier, QWidget* owner)
    : PresetDialog(notifier, owner), mAmount(texts.Amount) {
    SetUpWindow(texts.Title, 300, 300);
    mStaticText1 = MakeNote(this, "StaticText1", texts.Instructions, 14, 20, 53, 134,
                            texts.InstructionsHeight);
    mAmountField = MakeAmountField(this, texts.FieldName, 4, 14, 166, 53, 60, 24);
    mOKBtn1 = MakeButton("OKBtn1", "&OK", true, 47, 258, 70, 22);
    mCancelBtn1 = MakeButton("CancelBtn1", "&Cancel", false, 166, 258, 88, 22);
    connect(mOKBtn1, &QPushButton::clicked, this, &LinePresetDialog::OKBtn1_Action);
    connect(mCancelBtn1, &QPushButton::clicked, this, &LinePresetDialog::CancelBtn1_Action);
    ChainTabOrder(std::span(&mAmountField, 1), {mOKBtn1, mCancelBtn1});
    FitTexts();
    // Run last, once the field exists, so the stored amount shows as soon as the dialog is built.
    Event_Open();
}

void LinePresetDialog::Event_Open() {
    ShowAmount(mAmountField, CalcsModule::Shared().*mAmount);
    MoveFocusTo(mAmountField);
}

void LinePresetDialog::OKBtn1_Action() {
    // Whatever ReadAmount makes of the text is stored directly in the game state before the dialog
    // closes.
    CalcsModule::Shared().*mAmount = ReadAmount(mAmountField);
    accept();
}

void LinePresetDialog::CancelBtn1_Action() {
    reject();
}
