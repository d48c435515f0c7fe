#pragma once

#include "CalcsModule.h"
#include "Notifier.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cstdint>

// The cashier: buys money into the bankroll or clears the running winnings and losses. Changes
// only the game state and refreshes the statistics; the file gets it when the table closes.
class CashierWin : public QDialog {
    Q_OBJECT
public:
    // The most that can be bought in one go.
    static constexpr int32_t MaxPurchase = CalcsModule::MaxPurchase;
    static const QString TooMuchText;

    explicit CashierWin(Notifier& notifier, QWidget* parent = nullptr);

    QLabel* StaticText1() const { return mStaticText1; }
    QLineEdit* AddToRailEdit() const { return mAddToRailEdit; }
    QPushButton* OKbtn1() const { return mOKbtn1; }
    QPushButton* CancelBtn1() const { return mCancelBtn1; }
    QFrame* Placard1() const { return mPlacard1; }
    QLabel* StaticText2() const { return mStaticText2; }
    QFrame* Placard2() const { return mPlacard2; }
    QLabel* StaticText3() const { return mStaticText3; }
    QPushButton* PushButton1() const { return mPushButton1; }

private:
    void Layout();
    void CreateControls();
    void OKbtn1_Action();
    void CancelBtn1_Action();
    void PushButton1_Action();

    Notifier& mNotifier;
    QLabel* mStaticText1 = nullptr;
    QLineEdit* mAddToRailEdit = nullptr;
    QPushButton* mOKbtn1 = nullptr;
    QPushButton* mCancelBtn1 = nullptr;
    QFrame* mPlacard1 = nullptr;
    QLabel* mStaticText2 = nullptr;
    QFrame* mPlacard2 = nullptr;
    QLabel* mStaticText3 = nullptr;
    QPushButton* mPushButton1 = nullptr;
};
