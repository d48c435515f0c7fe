#include "Velloran.h"

#include "CalcsModule.h"
#include "GameFolder.h"
#include "ImageLoader.h"
#include "MenuBar1.h"
#include "PicturePrefetch.h"
#include "SessionBusPreload.h"
#include "SettingsLock.h"
#include "TableLayout.h"
#include "TableShared.h"
#include "WindowServices.h"

#include <QFileInfo>
#include <QStringList>
#include <QUrl>

namespace {

// The game folder the open step finds: the bundle this executable lies in.
QString FolderOfThisExecutable() {
    const QString path = QCoreApplication::applicationFilePath();
    return Velloran::GameDirFor(path, QFileInfo(path).fileName());
}

} // namespace

Velloran::Velloran(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName("Velloran");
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
    // Held until the run ends: the close's save is the last thing the file sees of this game.
    SettingsLock lock;
    const SettingsLock::Outcome locked = lock.TryLock();
    if (!lock.Message().isEmpty())
        WindowServices::Current().Messages->ShowMessage(lock.Message());
    if (locked == SettingsLock::Outcome::HeldByOtherGame)
        return 1;
    ApplicationAddMenuHandlers();
    TableLayout& window = TableLayout::Window();
    if (!window.Event_Open()) {
        delete &window;
        return 1;
    }
    window.show();
    int status = exec();
    // A loader that asked to quit after the table was shown ends the start as one before would.
    if (window.StartEndedEarly())
        status = 1;
    delete &window;
    // Pictures and texts of the run are let go before the toolkit goes down.
    TableShared::Shared().Reset();
    CalcsModule::Shared().ResetToStart();
    return status;
}
