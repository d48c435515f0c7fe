#pragma once

#include <QMenuBar>
#include <QString>

#include <functional>

class QAction;

// The main window's menu bar: the Edit menu and the Help menu. Items are found by name; the
// application binds its commands to item names, and a chosen item runs the command bound to its
// name at that moment.
class MenuBar1 : public QMenuBar {
    Q_OBJECT

public:
    // The one menu bar, made and filled on first use (again if its window took it down with it).
    static MenuBar1* Get();

    // The item of that name anywhere in the bar (a menu's own item included), or nullptr.
    QAction* Item(const QString& name) const;

    using Handler = std::function<bool()>;
    static void AddMenuHandler(const QString& itemName, Handler handler);
    static void ClearMenuHandlers();
    // Runs the command bound to the name; false when none is bound.
    static bool Run(const QString& itemName);

private:
    MenuBar1();
    void Untitled0();
    void Untitled1();
    QAction* AddItem(QMenu* menu, const char* name, const QString& text,
                     const QKeySequence& shortcut);
};
