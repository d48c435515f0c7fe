#include "WindowServices.h"

#include "AboutBox.h"
#include "BrowserPage.h"
#include "CashierWin.h"
#include "DesktopOpener.h"
#include "OptionsWin.h"
#include "WindowNotifier.h"

#include <QPointer>
#include <QTimer>

#include <chrono>
#include <utility>

namespace {

// The window the modal dialogs open over, and whether a roll plays on it: asked of the window, as
// the services sit below it.
QPointer<QWidget> sDialogParent;
std::function<bool()> sRollPlays;

// How often a failure that came during a roll looks whether the roll has ended.
constexpr std::chrono::milliseconds RollEndCheck{100};

// The desktop may report a failure in one of a roll's pauses, which run the event loop: a modal
// box then would hold the dice in the air and take input in the middle of the settlement.
void WhenNoRollPlays(const PageOpener::Failed& report) {
    if (sDialogParent && sRollPlays && sRollPlays()) {
        QTimer::singleShot(RollEndCheck, [report] { WhenNoRollPlays(report); });
        return;
    }
    report();
}

// The opener of the window's pages and of its about box's.
PageOpener WindowOpener() {
    return [](const QUrl& page, const PageOpener::Failed& failed) {
        WindowServices::Current().OpenUrl.Open(page, [failed] { WhenNoRollPlays(failed); });
    };
}

} // namespace

WindowServices& WindowServices::Current() {
    static WindowServices services = Desktop();
    return services;
}

void WindowServices::UseDesktop() {
    Current() = Desktop();
}

void WindowServices::SetDialogHost(QWidget* window, std::function<bool()> rollPlays) {
    sDialogParent = window;
    sRollPlays = std::move(rollPlays);
}

void WindowServices::OpenPage(const QUrl& page) {
    BrowserPage::Open(page, WindowOpener(), *Current().Messages);
}

WindowServices WindowServices::Desktop() {
    WindowServices s;
    static WindowNotifier messageBox;
    s.Messages = &messageBox;
    s.OpenUrl = DesktopOpener::Open;
    // Each opening makes a new dialog, shown modally over the table.
    s.RunCashier = [] {
        if (!sDialogParent)
            return;
        CashierWin dialog(*Current().Messages, sDialogParent.data());
        dialog.exec();
    };
    s.RunAbout = [] {
        if (!sDialogParent)
            return;
        AboutBox dialog(*Current().Messages, WindowOpener(), sDialogParent.data());
        dialog.exec();
    };
    s.RunPreferences = [] {
        OptionsWin dialog(sDialogParent.data());
        dialog.exec();
    };
    return s;
}
