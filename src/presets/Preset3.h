#pragma once

#include "GameState.h"
#include "PresetDialog.h"

#include <QFrame>

#include <array>
#include <cstdint>

// "Place Number Preset Bets": the six place amounts, each a multiple of its number's betting
// unit, checked when its field is left and all again on OK.
class Preset3 : public PresetDialog {
    Q_OBJECT
public:
    struct Row {
        int32_t Number;
        int32_t Unit;
        int32_t GameState::*Amount;
        const char* Payout;
        const char* Refusal;
    };
    static constexpr int Rows = 6;
    // In the order every handler treats them: 4, 5, 6, 8, 9, 10.
    static const std::array<Row, Rows>& Table();
    // An amount passes when it leaves no remainder by the unit (0 does; a negative multiple too).
    static bool IsMultiple(int32_t amount, int32_t unit) { return amount % unit == 0; }

    explicit Preset3(Notifier& notifier, QWidget* owner = nullptr);

    QLabel* StaticText1() const { return mStaticText1; }
    QPushButton* OKBtn1() const { return mOKBtn1; }
    QPushButton* CancelBtn1() const { return mCancelBtn1; }
    QFrame* Placard(int row) const { return mPlacards.at(row); }
    QLineEdit* P4Val() const { return mFields[0]; }
    QLineEdit* P5Val() const { return mFields[1]; }
    QLineEdit* P6Val() const { return mFields[2]; }
    QLineEdit* P8Val() const { return mFields[3]; }
    QLineEdit* P9Val() const { return mFields[4]; }
    QLineEdit* P10Val() const { return mFields[5]; }

protected:
    void AmountFieldLeft(QLineEdit* field) override;

private:
    void OKBtn1_Action();
    void CancelBtn1_Action();
    void Event_Open();
    // Puts 0 in the row's field and amount and says why.
    void Refuse(int row);

    QLabel* mStaticText1 = nullptr;
    QPushButton* mOKBtn1 = nullptr;
    QPushButton* mCancelBtn1 = nullptr;
    std::array<QFrame*, Rows> mPlacards{};
    std::array<QLineEdit*, Rows> mFields{};
};
