#pragma once

#include "LinePresetDialog.h"

// "Dont Pass Preset Bet": sets CalcsModule::Preset2Amt, laid by the Dont Pass button.
class Preset2 : public LinePresetDialog {
    Q_OBJECT
public:
    explicit Preset2(Notifier& notifier, QWidget* owner = nullptr);

    QLineEdit* Preset2Val() const { return AmountField(); }
};
