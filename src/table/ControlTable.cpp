/*
 * Turns a constant table of rows into the table window's widgets. Build walks Rows in order, asks
 * Make for a widget of each row's kind, then names it, places it, and sets its font and colour. It
 * also whitens text-entry backgrounds, sets the tooltip, and hides the widget if the row says so.
 * A Placard row is remembered so that the InPlacard rows after it become its children, with their
 * window coordinates shifted into the placard's own. The results control shares the game state's
 * log document, and the table canvas receives the shared pictures and preset amount text from
 * Sources.
 */
#include "ControlTable.h"

#include "CalcsModule.h"
#include "ComeBetOddsButton.h"
#include "DragCanvas.h"
#include "EventCanvas.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextDocument>
#include <QToolButton>

#include <cstdint>

namespace {

// Chooses which widget Make builds for a row. Several kinds share a widget class but differ in
// set-up; for example, Label and WrappedLabel differ only in word wrap.
enum class ControlKind {
    TableCanvas,  // the table itself, where chips are dragged
    PaintedPanel, // drawn by the window: the money panel and the picture buttons
    ResultsLog,
    HistoryList,
    Label,
    WrappedLabel,
    AmountField,
    SoundToggle,
    ToolButton,
    Placard,    // holds the rows marked InPlacard that follow it
    OddsChoice, // a member of the come-bet odds pair
    PushButton,
};

// One control's description. Rows fill the fields by position up to Colour. Index, InPlacard and
// Hidden keep their defaults unless a row names them, as the odds pair, the placard's label and
// CBOddsBtn do.
struct ControlRow {
    const char* Name;
    ControlKind Kind;
    int Left, Top, Width, Height; // window coordinates, also inside the placard
    const char* Caption;
    const char* Tip;
    int FontPixels; // 0: the control's own font
    bool Bold;
    QRgb Colour;   // 0: the control's own text colour
    int Index = 0; // the member of the odds pair
    bool InPlacard = false;
    bool Hidden = false;
};

// Opaque black in QRgb's ARGB layout. A Colour of 0 means "keep the control's own colour", so
// black needs its alpha byte set to be told apart.
constexpr QRgb Black = 0xFF000000;
// Shared by all five preset amount fields.
constexpr const char* AmountTip = "Enter any Number to change. Drag & Drop Gold Coin as a Bet.";
// Shared by both members of the odds pair.
constexpr const char* OddsTip = "Come Bets Odds can be On (Working) or Off on the Come Out Roll.";
constexpr const char* HistoryTip = "Made Points show Green.\nSeven Outs show Red.";

// In the order they are made: the one-roll button comes before the hardways.
constexpr ControlRow Rows[] = {
    // name, kind, left, top, width, height, caption, tip, font pixels, bold, colour
    {"Canvas1", ControlKind::TableCanvas, 0, 0, 894, 570, "", "", 0, false, 0},
    {"ResultsMsg", ControlKind::ResultsLog, 474, 634, 258, 72, "", "", 12, false, Black},
    {"HistoryList", ControlKind::HistoryList, 906, 46, 84, 454, "", HistoryTip, 12, false, 0},
    {"StatusMsg", ControlKind::WrappedLabel, 302, 636, 148, 70, "", "", 12, true, 0xFF004080},
    {"OnTableText", ControlKind::WrappedLabel, 214, 626, 60, 35, "On Table", "", 12, true, Black},
    {"PAmt1TF", ControlKind::AmountField, 638, 577, 34, 24, "", AmountTip, 14, false, Black},
    {"PAmt2TF", ControlKind::AmountField, 690, 577, 34, 24, "", AmountTip, 14, false, Black},
    {"PAmt3TF", ControlKind::AmountField, 742, 577, 34, 24, "", AmountTip, 14, false, Black},
    {"PAmt4TF", ControlKind::AmountField, 794, 577, 34, 24, "", AmountTip, 14, false, Black},
    {"PAmt5TF", ControlKind::AmountField, 846, 577, 34, 24, "", AmountTip, 14, false, Black},
    {"Canvas2", ControlKind::PaintedPanel, 871, 637, 112, 68, "", "", 0, false, 0},
    {"AudioBtn", ControlKind::SoundToggle, 180, 676, 52, 40, "", "Click to toggle Sound On or Off.",
     12, false, Black},
    {"ComeOddsPlacard", ControlKind::Placard, 900, 532, 94, 67, "", "", 0, false, 0},
    {"ComeBetOddsButton", ControlKind::OddsChoice, 917, 574, 33, 20, "On", OddsTip, 10, false, 0, 1,
     true},
    {"ComeBetOddsButton", ControlKind::OddsChoice, 917, 554, 35, 20, "Off", OddsTip, 10, false, 0,
     0, true},
    {"StaticText3", ControlKind::Label, 904, 534, 86, 20, "Come Bet Odds", "", 10, true, Black, 0,
     true},
    {"RollDiceBtn", ControlKind::PaintedPanel, 522, 574, 94, 34, "", "", 0, false, 0},
    {"SponsorBtn", ControlKind::PaintedPanel, 10, 679, 148, 36, "", "", 0, false, 0},
    {"CashierBtn", ControlKind::ToolButton, 10, 626, 76, 28, "Cashier",
     "Click me to add money to your Rail Bankroll.", 12, true, Black},
    {"Preset1Btn", ControlKind::PushButton, 6, 578, 88, 22, "Pass Line",
     "Right-Click to setup Pass Line Amount.", 13, false, 0},
    {"Preset2Btn", ControlKind::PushButton, 102, 577, 86, 22, "Dont Pass",
     "Right-Click to setup Dont Pass Amount.", 13, false, 0},
    {"Preset3Btn", ControlKind::PushButton, 194, 578, 52, 22, "Place",
     "Right-Click to setup Place number bet Amounts.", 13, false, 0},
    {"Preset5Btn", ControlKind::PushButton, 344, 578, 74, 22, "One Roll",
     "Right-Click to setup One Rolls Amounts.", 13, false, 0},
    {"Preset4Btn", ControlKind::PushButton, 254, 578, 84, 22, "Hardways",
     "Right-Click to setup Hardway Amounts.", 13, false, 0},
    {"MaxOddsBtn", ControlKind::PushButton, 426, 578, 84, 22, "Max Odds",
     "Click for Maximum House Odds.", 13, false, 0},
    {"PointsMadeText", ControlKind::Label, 806, 637, 29, 24, "", "", 18, true, 0xFF008040},
    {"SevensOutText", ControlKind::Label, 806, 676, 29, 24, "", "", 18, true, 0xFFFF0000},
    {"CBOddsBtn", ControlKind::PaintedPanel, 102, 626, 100, 46, "", "See Preferences for setup", 0,
     false, 0, 0, false, true},
};

// Control text sizes are in pixels, as the table's layout was drawn for them.
void SetText(QWidget* w, int pixelSize, bool bold, QRgb colour) {
    // Starts from the application font so its family carries over, then sets pixel size and
    // weight. Italic and underline are cleared.
    QFont f = QApplication::font();
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setItalic(false);
    f.setUnderline(false);
    w->setFont(f);
    // WindowText, Text and ButtonText are all set so the colour reaches a label, a line edit or a
    // button, whichever the widget is.
    if (colour != 0) {
        QPalette p = w->palette();
        p.setColor(QPalette::WindowText, QColor::fromRgba(colour));
        p.setColor(QPalette::Text, QColor::fromRgba(colour));
        p.setColor(QPalette::ButtonText, QColor::fromRgba(colour));
        w->setPalette(p);
    }
}

// Base is the background role of text-entry widgets. The results log and the amount fields get
// white here whatever the style's default is.
void SetWhiteBase(QWidget* w) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, Qt::white);
    w->setPalette(p);
}

QWidget* MakeResultsLog(QWidget* parent, QTextDocument& document) {
    // QPlainTextEdit accepts only a document laid out by QPlainTextDocumentLayout, so one is
    // installed first, owned by the document, unless it already has one.
    auto* log = new QPlainTextEdit(parent);
    // The control shows the rules' own log: the log is kept once, and trimmed in one place.
    if (!qobject_cast<QPlainTextDocumentLayout*>(document.documentLayout()))
        document.setDocumentLayout(new QPlainTextDocumentLayout(&document));
    // The document's parent is not the edit, so the edit displays the log without owning it.
    log->setDocument(&document);
    log->setReadOnly(true);
    log->setFrameShape(QFrame::NoFrame);
    // The vertical bar is always shown so the text width does not change as the log grows.
    // Horizontal scrolling is off because lines wrap at the widget's width.
    log->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    log->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    log->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    log->setTabChangesFocus(true);
    // The log never takes keyboard focus, like the buttons and lists here.
    log->setFocusPolicy(Qt::NoFocus);
    return log;
}

QWidget* MakeHistoryList(QWidget* parent) {
    // The small dice, the total, and a hidden column holding the row's mark.
    auto* list = new QTableWidget(0, 3, parent);
    list->horizontalHeader()->hide();
    list->verticalHeader()->hide();
    // The two 32-pixel columns take 64 of the list's 84 pixels, leaving room for the vertical
    // scroll bar.
    list->setColumnWidth(0, 32);
    list->setColumnWidth(1, 32);
    // The mark column has zero width. The header's minimum section size is lowered to 0 so this
    // width is allowed.
    list->setColumnWidth(2, 0);
    list->horizontalHeader()->setMinimumSectionSize(0);
    list->setShowGrid(false);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Rows can be selected one at a time but never edited or dragged.
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setDragEnabled(false);
    list->setFocusPolicy(Qt::NoFocus);
    return list;
}

QWidget* MakeSoundToggle(QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setCheckable(true); // a toggle: its pressed look alternates with each click
    // A 44 by 32 icon inside the 52 by 40 button its row gives it.
    button->setIconSize(QSize(44, 32));
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QWidget* MakePlacard(QWidget* parent) {
    // A raised styled panel, filled so it is opaque over the window's backdrop like the labels.
    auto* placard = new QFrame(parent);
    placard->setFrameShape(QFrame::StyledPanel);
    placard->setFrameShadow(QFrame::Raised);
    placard->setAutoFillBackground(true);
    return placard;
}

// Returns a new widget parented to parent and set up only in what differs by kind. Build then sets
// name, geometry, font, tooltip and visibility for every kind alike.
QWidget* Make(const ControlRow& row, QWidget* parent, const ControlTable::Sources& sources) {
    const QString caption = QString::fromUtf8(row.Caption);
    switch (row.Kind) {
    case ControlKind::TableCanvas:
        // The table canvas is the only control that takes all three Sources.
        return new DragCanvas(sources.Calcs, sources.Shared, sources.PresetAmountText, parent);
    case ControlKind::PaintedPanel:
        return new EventCanvas(parent);
    case ControlKind::ResultsLog:
        return MakeResultsLog(parent, sources.Calcs.Log.Document());
    case ControlKind::HistoryList:
        return MakeHistoryList(parent);
    case ControlKind::Label:
    case ControlKind::WrappedLabel: {
        auto* label = new QLabel(caption, parent);
        label->setWordWrap(row.Kind == ControlKind::WrappedLabel);
        label->setAutoFillBackground(true); // opaque over the window's backdrop
        return label;
    }
    case ControlKind::AmountField: {
        auto* field = new QLineEdit(parent);
        // Unlike the buttons, lists and log, which are set to NoFocus, the amount fields take
        // focus by tab and by click.
        field->setFocusPolicy(Qt::StrongFocus);
        return field;
    }
    case ControlKind::SoundToggle:
        return MakeSoundToggle(parent);
    case ControlKind::ToolButton: {
        auto* button = new QToolButton(parent);
        button->setText(caption);
        button->setFocusPolicy(Qt::NoFocus);
        return button;
    }
    case ControlKind::Placard:
        return MakePlacard(parent);
    case ControlKind::OddsChoice: {
        // The row's Index goes into the button. The two members share one name and are told apart
        // by it: 1 for On, 0 for Off.
        auto* member = new ComeBetOddsButton(row.Index, parent);
        member->setText(caption);
        member->setFocusPolicy(Qt::NoFocus);
        return member;
    }
    case ControlKind::PushButton: {
        auto* button = new QPushButton(caption, parent);
        button->setFocusPolicy(Qt::NoFocus);
        // autoDefault is off, so the button never takes on the default-button role.
        button->setAutoDefault(false);
        return button;
    }
    }
    return nullptr;
}

} // namespace

void ControlTable::Build(QWidget* content, const Sources& sources) {
    // Stays null until the Placard row is made; an InPlacard row met before then would go on
    // content.
    QWidget* placard = nullptr;
    for (const ControlRow& row : Rows) {
        QWidget* parent = row.InPlacard && placard ? placard : content;
        QWidget* control = Make(row, parent, sources);
        control->setObjectName(QLatin1String(row.Name));
        // Rows hold window coordinates, so a placard child is moved by the placard's position. For
        // example, the On member at (917, 574) inside the placard at (900, 532) is placed at (17,
        // 42).
        const QPoint origin = parent == content ? QPoint() : parent->pos();
        control->setGeometry(row.Left - origin.x(), row.Top - origin.y(), row.Width, row.Height);
        // A FontPixels of 0 leaves font and palette untouched, so the row's Bold and Colour are
        // then ignored too.
        if (row.FontPixels > 0)
            SetText(control, row.FontPixels, row.Bold, row.Colour);
        if (row.Kind == ControlKind::ResultsLog || row.Kind == ControlKind::AmountField)
            SetWhiteBase(control);
        // An empty tip sets no tooltip.
        if (*row.Tip)
            control->setToolTip(QString::fromUtf8(row.Tip));
        // Hidden controls are still made and named, so the window can find them.
        if (row.Hidden)
            control->hide();
        // Set only after the placard's own row is finished, so the placard is never its own
        // parent. A later Placard row would take over for the rows after it.
        if (row.Kind == ControlKind::Placard)
            placard = control;
    }
}
