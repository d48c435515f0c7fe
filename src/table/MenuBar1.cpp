/*
 * Builds a menu bar with an Edit and a Help menu whose items carry object names. A triggered item
 * looks its name up in a process-wide handler table at that moment, so handlers may be bound,
 * replaced or cleared after the bar is built; without a handler, or when it returns false, the
 * command goes to the focused text field.
 */
#include "MenuBar1.h"

#include <QAction>
#include <QApplication>
#include <QHash>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

namespace {

QHash<QString, MenuBar1::Handler>& Handlers() {
    // A function-local static: one table shared by every bar, made on first use.
    static QHash<QString, MenuBar1::Handler> handlers;
    return handlers;
}

// The Edit commands act on the focused text field, as the platform's own fields do.
void EditFocused(const QString& command) {
    QWidget* w = QApplication::focusWidget();
    // Line edits take every Edit command; plain and rich text views only Copy and Select All, so
    // other commands do nothing there, as they do with no text field focused.
    if (auto* line = qobject_cast<QLineEdit*>(w)) {
        if (command == "EditUndo")
            line->undo();
        else if (command == "EditCut")
            line->cut();
        else if (command == "EditCopy")
            line->copy();
        else if (command == "EditPaste")
            line->paste();
        else if (command == "EditClear")
            line->del();
        else if (command == "EditSelectAll")
            line->selectAll();
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(w)) {
        if (command == "EditCopy")
            text->copy();
        else if (command == "EditSelectAll")
            text->selectAll();
    } else if (auto* rich = qobject_cast<QTextEdit*>(w)) {
        if (command == "EditCopy")
            rich->copy();
        else if (command == "EditSelectAll")
            rich->selectAll();
    }
}

QPointer<MenuBar1>& Instance() {
    // QPointer turns null when the bar is deleted, so Get then builds a new one.
    static QPointer<MenuBar1> bar;
    return bar;
}

} // namespace

MenuBar1* MenuBar1::Get() {
    if (!Instance())
        Instance() = new MenuBar1();
    return Instance();
}

MenuBar1::MenuBar1() {
    setObjectName("MenuBar1");
    Untitled0();
    Untitled1();
}

QAction* MenuBar1::AddItem(QMenu* menu, const char* name, const QString& text,
                           const QKeySequence& shortcut) {
    QAction* item = menu->addAction(text);
    item->setObjectName(name);
    item->setShortcut(shortcut);
    const QString itemName = QString::fromLatin1(name);
    connect(item, &QAction::triggered, this, [itemName] {
        // The name is captured by value and looked up at trigger time, so the handler bound at the
        // click is the one run; a false result sends the command to the focused field.
        if (!Run(itemName))
            EditFocused(itemName);
    });
    return item;
}

void MenuBar1::Untitled0() {
    QMenu* edit = addMenu("&Edit");
    edit->setObjectName("EditMenu");
    // The menu's own action gets the same name so Item finds it among the top-level actions.
    edit->menuAction()->setObjectName("EditMenu");
    AddItem(edit, "EditUndo", "&Undo", QKeySequence::Undo);
    edit->addSeparator()->setObjectName("UntitledMenu1");
    AddItem(edit, "EditCut", "Cu&t", QKeySequence::Cut);
    AddItem(edit, "EditCopy", "&Copy", QKeySequence::Copy);
    AddItem(edit, "EditPaste", "&Paste", QKeySequence::Paste);
    AddItem(edit, "EditClear", "&Delete", QKeySequence());
    edit->addSeparator()->setObjectName("UntitledMenu0");
    AddItem(edit, "EditSelectAll", "Select &All", QKeySequence::SelectAll);
    // These menu roles let the platform move About and Preferences into its application menu.
    AddItem(edit, "EditAbout", "About Velloran", QKeySequence())->setMenuRole(QAction::AboutRole);
    AddItem(edit, "PreferencesItem", "Preferences", QKeySequence())
        ->setMenuRole(QAction::PreferencesRole);
}

void MenuBar1::Untitled1() {
    QMenu* help = addMenu("Help");
    help->setObjectName("HelpMenu");
    help->menuAction()->setObjectName("HelpMenu");
    AddItem(help, "HelpMenuItem1", "Velloran Help", QKeySequence());
}

QAction* MenuBar1::Item(const QString& name) const {
    for (QAction* top : actions()) {
        if (top->objectName() == name)
            return top;
        if (QMenu* menu = top->menu()) {
            for (QAction* item : menu->actions()) {
                if (item->objectName() == name)
                    return item;
            }
        }
    }
    return nullptr;
}

void MenuBar1::AddMenuHandler(const QString& itemName, Handler handler) {
    Handlers().insert(itemName, std::move(handler));
}

void MenuBar1::ClearMenuHandlers() {
    Handlers().clear();
}

bool MenuBar1::Run(const QString& itemName) {
    const auto it = Handlers().constFind(itemName);
    // A name bound to an empty function counts as unbound.
    if (it == Handlers().constEnd() || !*it)
        return false;
    return (*it)();
}
