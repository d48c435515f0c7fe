#pragma once

#include <QButtonGroup>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include <array>
#include <cstdint>

// "Game Preferences": dice speed, free odds limit, the come-bet odds multiple, the automatic BUY
// marker and the come-out take-down. Opens on the shared state and writes it only on OK.
class OptionsWin : public QDialog {
    Q_OBJECT
public:
    // The free-odds limit each member of FreeOddsLimitButton stands for; member 0 is the
    // standard odds and has none. The captions say 20X and 100X, so those are the multiples.
    static constexpr std::array<int32_t, 4> FreeOddsMultiples{0, 5, 20, 100};

    explicit OptionsWin(QWidget* parent = nullptr);

    QGroupBox* GroupBox1() const { return mGroupBox1; }
    QLabel* StaticText1() const { return mStaticText1; }
    QLineEdit* DiceRollSpeed() const { return mDiceRollSpeed; }
    QSlider* Slider1() const { return mSlider1; }
    QGroupBox* GroupBox2() const { return mGroupBox2; }
    QRadioButton* FreeOddsLimitButton(int index) const;
    QGroupBox* GroupBox4() const { return mGroupBox4; }
    QRadioButton* PutBuyButton(int index) const;
    QPushButton* OKBtn1() const { return mOKBtn1; }
    QPushButton* CancelBtn1() const { return mCancelBtn1; }
    QGroupBox* GroupBox5() const { return mGroupBox5; }
    QRadioButton* ComeOutRadio(int index) const;
    QGroupBox* GroupBox3() const { return mGroupBox3; }
    QRadioButton* AutoComeBetOptionsButton(int index) const;

    // The member groups, ids being the member indexes.
    QButtonGroup* FreeOddsLimitGroup() const { return mFreeOddsLimitGroup; }
    QButtonGroup* PutBuyGroup() const { return mPutBuyGroup; }
    QButtonGroup* ComeOutGroup() const { return mComeOutGroup; }
    QButtonGroup* AutoComeBetOptionsGroup() const { return mAutoComeBetOptionsGroup; }

private:
    void Layout();
    void CreateControls();
    QGroupBox* MakeBox(const char* name, const char* title, int textSize, int left, int top,
                       int width, int height);
    QRadioButton* MakeMember(QButtonGroup* group, QGroupBox* box, const char* name, int index,
                             const char* caption, int textSize, int left, int top, int width);
    // A caption of the speed box, placed in the dialog's coordinates.
    QLabel* MakeLabel(const char* name, const char* text, int textSize, bool bold,
                      Qt::Alignment side, const QColor& colour, int left, int top, int width);
    void DiceRollSpeed_TextChange();
    void Slider1_ValueChanged();
    void OKBtn1_Action();
    void CancelBtn1_Action();
    void Event_Open();

    QGroupBox* mGroupBox1 = nullptr;
    QLabel* mStaticText1 = nullptr;
    QLineEdit* mDiceRollSpeed = nullptr;
    QSlider* mSlider1 = nullptr;
    QGroupBox* mGroupBox2 = nullptr;
    QGroupBox* mGroupBox4 = nullptr;
    QPushButton* mOKBtn1 = nullptr;
    QPushButton* mCancelBtn1 = nullptr;
    QGroupBox* mGroupBox5 = nullptr;
    QGroupBox* mGroupBox3 = nullptr;
    QButtonGroup* mFreeOddsLimitGroup = nullptr;
    QButtonGroup* mPutBuyGroup = nullptr;
    QButtonGroup* mComeOutGroup = nullptr;
    QButtonGroup* mAutoComeBetOptionsGroup = nullptr;
    // Set while the field's handler moves the slider, so the slider does not rewrite the text
    // the player is typing.
    bool mFollowingField = false;
};
