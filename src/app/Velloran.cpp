#include "Velloran.h"

#include "CalcsModule.h"
#include "DisplayChoice.h"
#include "EndSignals.h"
#include "ExitDuringPlay.h"
#include "GameFolder.h"
#include "ImageLoader.h"
#include "MenuBar1.h"
#include "PicturePrefetch.h"
#include "SessionBusPreload.h"
#include "TableLayout.h"
#include "TableShared.h"
#include "WindowServices.h"

#include <QDialog>
#include <QFileInfo>
#include <QStringList>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <utility>

namespace {

// The game folder the open step finds: the bundle this executable lies in.
QString FolderOfThisExecutable() {
    const QString path = QCoreApplication::applicationFilePath();
    return Velloran::GameDirFor(path, QFileInfo(path).fileName());
}

} // namespace

Velloran::Velloran(int& argc, char** argv) : QApplication(argc, argv) {
    DisplayChoice::Settle();
    setApplicationName("Velloran");
#if QT_CONFIG(sessionmanager)
    // Since Qt 6 nothing closes the windows when a session manager asks for the data at logout.
    connect(this, &QGuiApplication::commitDataRequest, this, &Velloran::SaveForLogout);
#endif
}

void Velloran::StartBackgroundSteps() {
    SessionBusPreload::Start();
    // The pictures come from the game folder when whoever starts the game has set it, else from
    // the folder the open step will find; a folder that differs later only makes the loader
    // decode them itself.
    const QString folder = GameFolder::Path();
    ImageLoader::PrefetchTableImages(folder.isEmpty() ? FolderOfThisExecutable() : folder);
}

Velloran::~Velloran() {
    SessionBusPreload::Wait();
    PicturePrefetch::Finish();
}

QString Velloran::GameDir() {
    return GameFolder::Path();
}

void Velloran::SetGameDir(const QString& folder) {
    GameFolder::SetPath(folder);
}

QString Velloran::GameDirFor(const QString& executablePath, const QString& executableName) {
    const QString bundle = executableName + ".app";
    const QStringList components = executablePath.split('/');
    QString result;
    for (qsizetype i = 0; i < components.size(); ++i) {
        result += components[i];
        if (components[i] == bundle)
            return result;
        result += '/';
    }
    // Not inside a bundle: the media are looked for beside the executable.
    return QFileInfo(executablePath).absolutePath();
}

Velloran* Velloran::App() {
    return qobject_cast<Velloran*>(QCoreApplication::instance());
}

void Velloran::Event_Open() {
    setQuitOnLastWindowClosed(true);
    SetGameDir(FolderOfThisExecutable());
}

bool Velloran::EditAbout_Action() {
    WindowServices::Current().RunAbout();
    return true;
}

bool Velloran::PreferencesItem_Action() {
    WindowServices::Current().RunPreferences();
    return true;
}

QUrl Velloran::HelpUrl() {
    return GameFolder::HelpPageUrl();
}

bool Velloran::HelpMenuItem1_Action() {
    WindowServices::OpenPage(HelpUrl());
    return true;
}

void Velloran::ApplicationAddMenuHandlers() {
    MenuBar1::AddMenuHandler("EditAbout", &Velloran::EditAbout_Action);
    MenuBar1::AddMenuHandler("PreferencesItem", &Velloran::PreferencesItem_Action);
    MenuBar1::AddMenuHandler("HelpMenuItem1", &Velloran::HelpMenuItem1_Action);
}

int Velloran::Run() {
    Event_Open();
    return RunInGameDir();
}

int Velloran::RunInGameDir() {
    // From here on the end signals close the game; before, nothing was held and they ended the
    // process as by default.
    EndSignals endSignals;
    connect(&endSignals, &EndSignals::Arrived, this, &Velloran::EndAsked);
    mMessagesBefore = WindowServices::Current().Messages;
    mLock.emplace();
    const int status = RunHoldingLock();
    mLock.reset();
    ExitDuringPlay::Set(nullptr);
    if (mEndAsked) {
        mEndAsked = false;
        removeEventFilter(this);
        WindowServices::Current().Messages = mMessagesBefore;
    }
    return status;
}

int Velloran::RunHoldingLock() {
    const SettingsLock::Outcome locked = mLock->TryLock();
    if (locked != SettingsLock::Outcome::HeldByOtherGame) {
        // From here an exit() lets the lock go, whatever box or table is up.
        ExitDuringPlay::Set([this] { EndAtExit(); });
        ExitDuringPlay::Arm();
    }
    if (!mLock->Message().isEmpty())
        WindowServices::Current().Messages->ShowMessage(mLock->Message());
    if (locked == SettingsLock::Outcome::HeldByOtherGame)
        return 1;
    ApplicationAddMenuHandlers();
    TableLayout& window = TableLayout::Window();
    if (!window.Event_Open()) {
        delete &window;
        return 1;
    }
    window.show();
    mRunning = true;
    mTableLoopLevel = QThread::currentThread()->loopLevel() + 1;
    // Statics made by the start (the table's fonts and pictures) go after the hook.
    ExitDuringPlay::Arm();
    // The sound library comes with the late media and makes statics of its own, which exit()
    // would otherwise destroy before the hook runs, under clips that still play.
    connect(&window.LateLoads(), &LateMedia::Loaded, this, &ExitDuringPlay::Arm);
    // Asked to end during the start: the table closes as soon as it runs.
    if (mEndAsked)
        QTimer::singleShot(0, this, &Velloran::CloseTableOnceNoBoxRuns);
    int status = exec();
    mRunning = false;
    // A loader that asked to quit after the table was shown ends the start as one before would.
    if (window.StartEndedEarly())
        status = 1;
    delete &window;
    // Pictures and texts of the run are let go before the toolkit goes down.
    TableShared::Shared().Reset();
    CalcsModule::Shared().ResetToStart();
    return status;
}

void Velloran::EndAsked() {
    if (!mEndAsked) {
        mEndAsked = true;
        WindowServices::Current().Messages = &mConsole;
        // A box that opens later (a dialog's own message, say) would hold the end up too.
        installEventFilter(this);
    }
    for (QWidget* widget : topLevelWidgets()) {
        if (!widget->isVisible())
            continue;
        if (auto* dialog = qobject_cast<QDialog*>(widget))
            dialog->reject();
        else if (widget->windowType() == Qt::Popup)
            widget->close();
    }
    if (mRunning)
        QTimer::singleShot(0, this, &Velloran::CloseTableOnceNoBoxRuns);
}

void Velloran::CloseTableOnceNoBoxRuns() {
    TableLayout* window = TableLayout::Existing();
    if (!window || !mRunning)
        return;
    // A box's loop runs inside the table's: the code that opened it has not finished yet, and
    // closing now would save before it does. The box was rejected, so its loop ends soon.
    if (QThread::currentThread()->loopLevel() > mTableLoopLevel) {
        QTimer::singleShot(BoxEndCheck, this, &Velloran::CloseTableOnceNoBoxRuns);
        return;
    }
    window->close();
}

bool Velloran::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && mEndAsked) {
        if (auto* dialog = qobject_cast<QDialog*>(watched); dialog && dialog->isWindow())
            QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
    }
    return QApplication::eventFilter(watched, event);
}

void Velloran::SaveForLogout() {
    if (TableLayout* window = TableLayout::Existing(); window && mRunning)
        SaveQuietly(*window);
}

void Velloran::SaveQuietly(TableLayout& window) {
    // A start that a loader ended saves nothing, as its close saves nothing.
    if (window.StartEndedEarly())
        return;
    WindowServices& services = WindowServices::Current();
    Notifier* const shown = std::exchange(services.Messages, &mConsole);
    window.Event_Close();
    services.Messages = shown;
}

void Velloran::EndAtExit() {
    // Only a table that runs has anything a close would save. A roll in flight cannot end now;
    // its money is saved as it stands, as SaveForLogout says.
    if (TableLayout* window = TableLayout::Existing(); window && mRunning)
        SaveQuietly(*window);
    mLock.reset();
}
