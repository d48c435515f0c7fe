#include "PresetDialog.h"

#include "CalcsModule.h"
#include "DialogKit.h"
#include "DigitsValidator.h"
#include "MessageText.h"

#include <QEvent>
#include <QFocusEvent>
#include <QFontInfo>
#include <QTimer>

#include <algorithm>

namespace {

// The limit a field keeps for typing while it shows a longer stored amount.
const char* const TypedLimit = "presetTypedLimit";

} // namespace

PresetDialog::PresetDialog(Notifier& notifier, QWidget* owner)
    : QDialog(owner), mNotifier(notifier) {
}

int32_t PresetDialog::ReadAmount(const QLineEdit* field) {
    return CalcsModule::LeadingNumber(field->text());
}

void PresetDialog::ShowAmount(QLineEdit* field, int32_t amount) {
    const QString text = QString::number(amount);
    // A hand-edited settings file may hold more digits than a field takes: cutting them would
    // change the amount the next read stores.
    const int limit = field->property(TypedLimit).toInt();
    field->setMaxLength(std::max(limit, static_cast<int>(text.size())));
    field->setText(text);
}

void PresetDialog::SetUpWindow(const QString& title, int width, int height) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(title);
    setFixedSize(width, height);
    setModal(false);
}

QLineEdit* PresetDialog::MakeAmountField(QWidget* parent, const char* name, int maxLength,
                                         int textSize, int left, int top, int width, int height) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    DialogKit::SetTextSize(field, textSize);
    DialogKit::Place(field, this, left, top, width, height);
    field->setValidator(new DigitsValidator(field));
    field->setProperty(TypedLimit, maxLength);
    field->setMaxLength(maxLength);
    connect(field, &QLineEdit::textEdited, field, [field](const QString& text) {
        const int limit = field->property(TypedLimit).toInt();
        if (text.size() <= limit)
            field->setMaxLength(limit);
    });
    field->installEventFilter(this);
    return field;
}

QLabel* PresetDialog::MakeLabel(QWidget* parent, const char* name, const QString& text,
                                int textSize, int left, int top, int width, int height) {
    auto* label = new QLabel(MessageText::WithLineBreaks(text), parent);
    label->setObjectName(name);
    DialogKit::SetTextSize(label, textSize);
    DialogKit::Place(label, this, left, top, width, height);
    return label;
}

QLabel* PresetDialog::MakeBoldLabel(QWidget* parent, const char* name, const QString& text,
                                    int textSize, int left, int top, int width, int height) {
    QLabel* label = MakeLabel(parent, name, text, textSize, left, top, width, height);
    DialogKit::SetTextSize(label, textSize, true);
    return label;
}

QLabel* PresetDialog::MakeNote(QWidget* parent, const char* name, const QString& text, int textSize,
                               int left, int top, int width, int height) {
    QLabel* label = MakeLabel(parent, name, text, textSize, left, top, width, height);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QFrame* PresetDialog::MakePlacard(const char* name, int left, int top, int width, int height) {
    auto* placard = new QFrame(this);
    placard->setObjectName(name);
    placard->setFrameShape(QFrame::StyledPanel);
    placard->setFrameShadow(QFrame::Raised);
    DialogKit::Place(placard, this, left, top, width, height);
    return placard;
}

QPushButton* PresetDialog::MakeButton(const char* name, const QString& caption, bool isDefault,
                                      int left, int top, int width, int height) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    DialogKit::SetTextSize(button, 16);
    DialogKit::Place(button, this, left, top, width, height);
    button->setDefault(isDefault);
    button->setAutoDefault(false);
    // Reached by Tab, but a click leaves the focus in the field: Cancel must not store the
    // amount being typed by taking the focus from its field.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

void PresetDialog::ChainTabOrder(std::span<QLineEdit* const> fields,
                                 std::initializer_list<QWidget*> buttons) {
    QWidget* previous = nullptr;
    auto visitNext = [this, &previous](QWidget* next) {
        if (previous)
            setTabOrder(previous, next);
        previous = next;
    };
    for (QWidget* field : fields)
        visitNext(field);
    for (QWidget* button : buttons)
        visitNext(button);
}

void PresetDialog::FitTexts() {
    DialogKit::FitTexts(this);
    constexpr int SmallestPixels = 9;
    for (QLabel* label : findChildren<QLabel*>()) {
        if (!label->wordWrap())
            continue;
        QFont font = label->font();
        int pixels = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
        while (pixels > SmallestPixels && label->heightForWidth(label->width()) > label->height()) {
            font.setPixelSize(--pixels);
            label->setFont(font);
        }
    }
}

void PresetDialog::AmountFieldLeft(QLineEdit*) {
}

void PresetDialog::ShowMessage(const QString& text) {
    mNotifier.ShowMessage(text);
    // The player goes on typing here; without a window manager the keys would go elsewhere.
    if (isVisible())
        activateWindow();
}

void PresetDialog::StoreZeroOrMore(QLineEdit* field, int32_t& amount) {
    amount = ReadAmount(field);
    if (amount < 0) {
        amount = 0;
        field->setText("0");
        ShowMessage("Preset Bet Amount must be zero or more.");
    }
}

void PresetDialog::MoveFocusTo(QLineEdit* field) {
    mMovingFocus = true;
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
    mMovingFocus = false;
}

bool PresetDialog::eventFilter(QObject* watched, QEvent* event) {
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (!field)
        return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        field->selectAll();
        // A click that gave the focus places the cursor after this; select again then.
        QTimer::singleShot(0, field, [field] {
            if (field->hasFocus())
                field->selectAll();
        });
    } else if (event->type() == QEvent::FocusOut && !mMovingFocus) {
        // Only a move to another control of this dialog leaves the field. Another window taking
        // the focus does not, and one of them is the message box of the field's own check:
        // counted, it would run the check again over it.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            AmountFieldLeft(field);
    }
    return false;
}
