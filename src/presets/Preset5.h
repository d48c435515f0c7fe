#pragma once

#include "GameState.h"
#include "PresetDialog.h"

#include <QFrame>

#include <array>
#include <cstdint>

// "One Roll Preset Bets": the seven one-roll amounts. An amount left negative becomes 0; OK
// refuses a Horn Bet that is not a multiple of 4 (one message below $4, another above).
class Preset5 : public PresetDialog {
    Q_OBJECT
public:
    static constexpr int Rows = 7;
    static constexpr int HornRow = 6;

    explicit Preset5(Notifier& notifier, QWidget* owner = nullptr);

    QPushButton* OKBtn1() const { return mOKBtn1; }
    QPushButton* CancelBtn1() const { return mCancelBtn1; }
    QFrame* Placard1() const { return mPlacard1; }
    QLabel* StaticText1() const { return mStaticText1; }
    QLineEdit* Preset5_7Val() const { return mFields[HornRow]; }

protected:
    void AmountFieldLeft(QLineEdit* field) override;

private:
    void OKBtn1_Action();
    void CancelBtn1_Action();
    void Event_Open();

    QPushButton* mOKBtn1 = nullptr;
    QPushButton* mCancelBtn1 = nullptr;
    QFrame* mPlacard1 = nullptr;
    QLabel* mStaticText1 = nullptr;
    std::array<QLineEdit*, Rows> mFields{};
};
