#pragma once

#include "CalcsModule.h"
#include "Preset1.h"
#include "Preset2.h"
#include "Preset3.h"
#include "Preset4.h"
#include "Preset5.h"
#include "QtPrinters.h"
#include "RecordingNotifier.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>
#include <ostream>
#include <vector>

using Amount = int32_t GameState::*;

// One of the five preset dialogs as a test sees it: its fields in tab order with their amounts.
struct DialogKind {
    const char* Name;
    PresetDialog* (*Make)(Notifier&);
    std::vector<const char*> Fields;
    std::vector<Amount> Amounts;
    const char* Ok;
    const char* Cancel;
};

inline void PrintTo(const DialogKind& k, std::ostream* os) {
    *os << k.Name;
}

namespace Kinds {

using G = GameState;

inline const DialogKind PassLine{
    "PassLine",     [](Notifier& n) -> PresetDialog* { return new Preset1(n); },
    {"Preset1Val"}, {&G::Preset1Amt},
    "OKBtn1",       "CancelBtn1"};
inline const DialogKind DontPass{
    "DontPass",     [](Notifier& n) -> PresetDialog* { return new Preset2(n); },
    {"Preset2Val"}, {&G::Preset2Amt},
    "OKBtn1",       "CancelBtn1"};
inline const DialogKind Place{"Place",
                              [](Notifier& n) -> PresetDialog* { return new Preset3(n); },
                              {"P4Val", "P5Val", "P6Val", "P8Val", "P9Val", "P10Val"},
                              {&G::Preset3_4Amt, &G::Preset3_5Amt, &G::Preset3_6Amt,
                               &G::Preset3_8Amt, &G::Preset3_9Amt, &G::Preset3_10Amt},
                              "OKBtn1",
                              "CancelBtn1"};
inline const DialogKind Hardways{
    "Hardways",
    [](Notifier& n) -> PresetDialog* { return new Preset4(n); },
    {"H6Val", "H8Val", "H4Val", "H10Val"},
    {&G::Preset4_6Amt, &G::Preset4_8Amt, &G::Preset4_4Amt, &G::Preset4_10Amt},
    "PushButton1",
    "PushButton2"};
inline const DialogKind OneRoll{"OneRoll",
                                [](Notifier& n) -> PresetDialog* { return new Preset5(n); },
                                {"Preset5_1Val", "Preset5_2Val", "Preset5_3Val", "Preset5_4Val",
                                 "Preset5_5Val", "Preset5_6Val", "Preset5_7Val"},
                                {&G::Preset5_1Amt, &G::Preset5_2Amt, &G::Preset5_3Amt,
                                 &G::Preset5_4Amt, &G::Preset5_5Amt, &G::Preset5_6Amt,
                                 &G::Preset5_7Amt},
                                "OKBtn1",
                                "CancelBtn1"};

} // namespace Kinds

// The shared state at its start values and a dialog opened on it, shown and active, as a
// contextual click opens one; its message boxes go to Notes.
class DialogFixture : public ::testing::Test {
protected:
    void SetUp() override { Calcs().ResetToStart(); }
    void TearDown() override {
        delete Dialog.data();
        Calcs().ResetToStart();
    }

    void Open(const DialogKind& kind, Notifier* notifier = nullptr) {
        Kind = &kind;
        Dialog = kind.Make(notifier ? *notifier : Notes);
        Dialog->setAttribute(Qt::WA_DeleteOnClose);
        Dialog->show();
        QApplication::setActiveWindow(Dialog);
    }

    QLineEdit* Field(int index) const {
        return Dialog->findChild<QLineEdit*>(Kind->Fields.at(index));
    }
    QPushButton* Button(const char* name) const { return Dialog->findChild<QPushButton*>(name); }
    int32_t& Stored(int index) const { return Calcs().*Kind->Amounts.at(index); }
    QString FocusName() const {
        QWidget* w = QApplication::focusWidget();
        return w ? w->objectName() : QString();
    }
    // Keys go where the player's keys would: to the control with the focus.
    static void Type(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }
    static void Press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
    // The dialog closed (and, being deleted on close, is gone once deletions run).
    bool Closed() const { return !Dialog || !Dialog->isVisible(); }

    static CalcsModule& Calcs() { return CalcsModule::Shared(); }

    RecordingNotifier Notes;
    const DialogKind* Kind = nullptr;
    QPointer<PresetDialog> Dialog;
};
