#include "AmountFields.h"

#include "CalcsModule.h"
#include "DigitsValidator.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace {

// The focus went on to another control of the field's window. A focus lost to another window
// (the cashier, another program) or to a menu is no leaving of the field: its message would pop
// up over that window. The field is checked when the focus next moves on inside the window.
bool FocusMovedWithinWindow(const QWidget* field) {
    const QWidget* next = QApplication::focusWidget();
    return next && next != field && next->window() == field->window() &&
           field->window()->isActiveWindow();
}

} // namespace

AmountFields::AmountFields(const Fields& fields, CalcsModule& calcs, Notifier& notifier,
                           RollKey rollKey)
    : mFields(fields), mCalcs(calcs), mNotifier(notifier), mRollKey(std::move(rollKey)) {
    for (QLineEdit* field : mFields)
        field->installEventFilter(this);
}

bool AmountFields::IsRollKey(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Space || key == Qt::Key_Enter;
}

bool AmountFields::eventFilter(QObject* watched, QEvent* event) {
    const int32_t n = NumberOf(watched);
    if (n == 0)
        return false;
    const QEvent::Type type = event->type();
    if (type == QEvent::FocusIn)
        GotFocus(n);
    else if (type == QEvent::FocusOut && FocusMovedWithinWindow(Field(n)))
        LostFocus(n);
    else if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
        // The fields take digits only, and the first of them has the focus at start: the roll
        // keys still roll from there instead of being swallowed. Their releases go along too (a
        // field would keep them), as the window tells repeats of a held key by them.
        auto* key = static_cast<QKeyEvent*>(event);
        if (IsRollKey(key->key())) {
            mRollKey(key);
            return true;
        }
    }
    return false;
}

QLineEdit* AmountFields::Field(int32_t n) const {
    return n >= 1 && n <= 5 ? mFields[static_cast<std::size_t>(n - 1)] : nullptr;
}

int32_t AmountFields::NumberOf(const QObject* watched) const {
    for (std::size_t i = 0; i < mFields.size(); ++i) {
        if (watched == mFields[i])
            return static_cast<int32_t>(i + 1);
    }
    return 0;
}

std::array<int32_t*, 5> AmountFields::PresetAmounts() const {
    return {&mCalcs.PAmt1, &mCalcs.PAmt2, &mCalcs.PAmt3, &mCalcs.PAmt4, &mCalcs.PAmt5};
}

void AmountFields::Open(int32_t n) {
    // At most three digits; Qt's "###" mask would also take a sign.
    if (QLineEdit* field = Field(n))
        field->setValidator(new DigitsValidator(field, 3));
}

void AmountFields::GotFocus(int32_t n) {
    QLineEdit* field = Field(n);
    if (!field)
        return;
    field->selectAll();
    // A mouse click that gave the focus would place the cursor after this; select again then.
    QTimer::singleShot(0, field, [field] {
        if (field->hasFocus())
            field->selectAll();
    });
}

void AmountFields::LostFocus(int32_t n) {
    QLineEdit* field = Field(n);
    if (!field)
        return;
    int32_t& amount = *PresetAmounts()[static_cast<std::size_t>(n - 1)];
    amount = CalcsModule::LeadingNumber(field->text());
    if (amount < 1) {
        amount = 1;
        field->setText("1");
        mNotifier.ShowMessage("Preset Amount " + QString::number(n) +
                              " must be greater than Zero.");
    }
}

void AmountFields::ShowAmounts() {
    const std::array<int32_t*, 5> amounts = PresetAmounts();
    for (std::size_t i = 0; i < mFields.size(); ++i)
        mFields[i]->setText(QString::number(*amounts[i]));
}

std::array<QString, 5> AmountFields::Texts() const {
    std::array<QString, 5> texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = mFields[i]->text();
    return texts;
}
