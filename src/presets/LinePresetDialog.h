#pragma once

#include "GameState.h"
#include "PresetDialog.h"

#include <cstdint>

// The dialog of a line bet's preset amount (Pass Line, Dont Pass): one field, stored on OK
// without any check; leaving the field stores nothing.
class LinePresetDialog : public PresetDialog {
    Q_OBJECT
public:
    struct Texts {
        const char* Title;
        const char* Instructions;
        int InstructionsHeight;
        const char* FieldName;
        int32_t GameState::*Amount;
    };

    QLabel* StaticText1() const { return mStaticText1; }
    QLineEdit* AmountField() const { return mAmountField; }
    QPushButton* OKBtn1() const { return mOKBtn1; }
    QPushButton* CancelBtn1() const { return mCancelBtn1; }

protected:
    LinePresetDialog(const Texts& texts, Notifier& notifier, QWidget* owner);

private:
    void OKBtn1_Action();
    void CancelBtn1_Action();
    void Event_Open();

    int32_t GameState::*mAmount;
    QLabel* mStaticText1 = nullptr;
    QLineEdit* mAmountField = nullptr;
    QPushButton* mOKBtn1 = nullptr;
    QPushButton* mCancelBtn1 = nullptr;
};
