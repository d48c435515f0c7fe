#pragma once

#include "GameState.h"
#include "PresetDialog.h"

#include <QFrame>

#include <array>
#include <cstdint>

// "Hardway Preset Bets": the four hardway amounts, in panels laid out as the hardways are on the
// table (6 and 8 above, 4 and 10 below), each with its picture. An amount left negative
// becomes 0.
class Preset4 : public PresetDialog {
    Q_OBJECT
public:
    static constexpr int Rows = 4;

    explicit Preset4(Notifier& notifier, QWidget* owner = nullptr);

    QPushButton* PushButton1() const { return mPushButton1; }
    QPushButton* PushButton2() const { return mPushButton2; }
    QLabel* Label1() const { return mLabel1; }
    // In focus order: Hard 6, Hard 8, Hard 4, Hard 10.
    QFrame* Placard(int row) const { return mPlacards.at(row); }
    QLabel* ImageWell(int row) const { return mImageWells.at(row); }
    QLineEdit* H6Val() const { return mFields[0]; }
    QLineEdit* H8Val() const { return mFields[1]; }
    QLineEdit* H4Val() const { return mFields[2]; }
    QLineEdit* H10Val() const { return mFields[3]; }

protected:
    void AmountFieldLeft(QLineEdit* field) override;

private:
    void PushButton1_Action();
    void PushButton2_Action();
    void Event_Open();

    QPushButton* mPushButton1 = nullptr;
    QPushButton* mPushButton2 = nullptr;
    QLabel* mLabel1 = nullptr;
    std::array<QFrame*, Rows> mPlacards{};
    std::array<QLabel*, Rows> mImageWells{};
    std::array<QLineEdit*, Rows> mFields{};
};
