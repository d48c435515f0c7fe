#pragma once

#include "LinePresetDialog.h"

// "Pass Line Preset Bet": sets CalcsModule::Preset1Amt, laid by the Pass Line button.
class Preset1 : public LinePresetDialog {
    Q_OBJECT
public:
    explicit Preset1(Notifier& notifier, QWidget* owner = nullptr);

    QLineEdit* Preset1Val() const { return AmountField(); }
};
