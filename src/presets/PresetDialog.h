#pragma once

#include "Notifier.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

#include <cstdint>
#include <initializer_list>
#include <span>

class QEvent;

// What the five preset dialogs share: a fixed-size window without a close box that leaves the
// table free to play; amount fields that take digits only and select their text when they take
// the focus; and the check a dialog runs when the player moves the focus out of a field.
class PresetDialog : public QDialog {
    Q_OBJECT
public:
    // On a contextual click, a new dialog of the kind owned by the window, deleted when it
    // closes and active; true when the click opened one, so it lays no bet.
    template <class Dialog>
    static bool OpenOnContextualClick(bool contextual, Notifier& notifier, QWidget* owner) {
        if (!contextual)
            return false;
        auto* dialog = new Dialog(notifier, owner);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->show();
        // Typing goes to the new dialog's first field, also where no window manager activates
        // new windows.
        dialog->activateWindow();
        return true;
    }

    // The whole dollars a field holds: its leading whole number, an empty field reading as 0.
    static int32_t ReadAmount(const QLineEdit* field);
    // Shows the amount whole, also when it is longer than the field takes when typed.
    static void ShowAmount(QLineEdit* field, int32_t amount);

protected:
    PresetDialog(Notifier& notifier, QWidget* owner);

    void SetUpWindow(const QString& title, int width, int height);
    // A field that takes up to maxLength digits, placed by window coordinates.
    QLineEdit* MakeAmountField(QWidget* parent, const char* name, int maxLength, int textSize,
                               int left, int top, int width, int height);
    QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int textSize,
                      int left, int top, int width, int height);
    QLabel* MakeBoldLabel(QWidget* parent, const char* name, const QString& text, int textSize,
                          int left, int top, int width, int height);
    // A label of several lines, read from its top left.
    QLabel* MakeNote(QWidget* parent, const char* name, const QString& text, int textSize, int left,
                     int top, int width, int height);
    // A raised panel that groups one bet's controls.
    QFrame* MakePlacard(const char* name, int left, int top, int width, int height);
    // OK is the default button and Cancel the cancel button (Return and Escape press them).
    QPushButton* MakeButton(const char* name, const QString& caption, bool isDefault, int left,
                            int top, int width, int height);

    // Tab visits the fields in order, then the buttons.
    void ChainTabOrder(std::span<QLineEdit* const> fields,
                       std::initializer_list<QWidget*> buttons = {});
    // Shrinks every text that would run out of its box, the labels of several lines too: the
    // forms were drawn for a narrower system font than most desktops have.
    void FitTexts();

    // The player moved the focus from the field to another control of this dialog.
    virtual void AmountFieldLeft(QLineEdit* field);
    void ShowMessage(const QString& text);
    // Stores the field's amount; a negative one becomes 0 in the field and the amount, with a
    // message.
    void StoreZeroOrMore(QLineEdit* field, int32_t& amount);
    // Gives the field the focus with its text selected. The field it leaves is not checked: the
    // dialog moved the focus, not the player.
    void MoveFocusTo(QLineEdit* field);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Notifier& mNotifier;
    bool mMovingFocus = false;
};
