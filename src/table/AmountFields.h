#pragma once

#include "Notifier.h"

#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>

class CalcsModule;
class QKeyEvent;
class QLineEdit;

// The five preset amount fields: at most three digits, selected whole when they get the focus,
// and read into the game's preset amounts when the focus moves on to another control of the
// window, never below one. The roll keys typed into a field, pressed and released, go to the
// window.
class AmountFields : public QObject {
public:
    using Fields = std::array<QLineEdit*, 5>;
    using RollKey = std::function<void(QKeyEvent*)>;

    // The amounts are read into and shown from the game state's preset amounts.
    AmountFields(const Fields& fields, CalcsModule& calcs, Notifier& notifier, RollKey rollKey);

    // By preset number, 1 to 5; nullptr for any other.
    QLineEdit* Field(int32_t n) const;
    void Open(int32_t n);

    // The game's preset amounts written into the fields.
    void ShowAmounts();
    std::array<QString, 5> Texts() const;

    static bool IsRollKey(int key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void GotFocus(int32_t n);
    void LostFocus(int32_t n);
    // The preset number of a field, 0 for anything else.
    int32_t NumberOf(const QObject* watched) const;
    std::array<int32_t*, 5> PresetAmounts() const;

    Fields mFields;
    CalcsModule& mCalcs;
    Notifier& mNotifier;
    RollKey mRollKey;
};
