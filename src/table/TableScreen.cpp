#include "TableScreen.h"

#include "CalcsModule.h"
#include "ChipFaces.h"
#include "DragCanvas.h"
#include "MessageText.h"
#include "TableShared.h"
#include "TableView.h"
#include "WindowServices.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>

TableScreen::TableScreen(const Controls& controls, TableView& view, const CalcsModule& calcs,
                         const TableShared& shared)
    : mControls(controls), mView(view), mCalcs(calcs), mShared(shared) {
}

void TableScreen::PaintMoneyPanel(QPainter& g) const {
    g.fillRect(0, 0, 112, 68, Qt::black);
    if (!mHasStats)
        return;
    QFont font(mCalcs.StdFont);
    font.setPixelSize(16);
    g.setFont(font);
    // Each line is centred on x 50 with its baseline on the anchor's y.
    const QFontMetrics metrics(font);
    auto line = [&](const QString& text, const QColor& colour, int baseline) {
        g.setPen(colour);
        g.drawText(50 - metrics.horizontalAdvance(text) / 2, baseline, text);
    };
    line(mStats.RailLine, mStats.RailColor, 20);
    line(mStats.UpDownLine, mStats.UpDownColor, 48);
}

void TableScreen::RepaintNow() {
    // Only what is pending: repainting every control on every frame would cost far more.
    if (mControls.Window->isVisible())
        QCoreApplication::sendPostedEvents(mControls.Window, QEvent::UpdateRequest);
}

void TableScreen::SetStatusText(const QString& text) {
    mControls.Status->setText(MessageText::WithLineBreaks(text));
}

void TableScreen::ShowStatistics(const StatsFigures& figures) {
    mControls.PointsMade->setText(figures.PointsMadeText);
    mControls.SevensOut->setText(figures.SevensOutText);
    mControls.OnTable->setText(MessageText::WithLineBreaks(figures.OnTableText));
    mStats = figures;
    mHasStats = true;
    mControls.MoneyPanel->update();
}

void TableScreen::ShowMessage(const QString& text) {
    WindowServices::Current().Messages->ShowMessage(text);
}

void TableScreen::SetComeOddsPlacardVisible(bool visible) {
    mControls.ComeOddsPlacard->setVisible(visible);
}

void TableScreen::SelectComeBetOdds(bool on) {
    QRadioButton* const off = mControls.ComeBetOdds[0];
    QRadioButton* const onButton = mControls.ComeBetOdds[1];
    // Both members are set, so neither keeps a stale selection.
    onButton->setAutoExclusive(false);
    off->setAutoExclusive(false);
    onButton->setChecked(on);
    off->setChecked(!on);
    onButton->setAutoExclusive(true);
    off->setAutoExclusive(true);
}

void TableScreen::SetComeOddsButtonVisible(bool visible) {
    mControls.ComeOddsButton->setVisible(visible);
}

void TableScreen::PlaySound(SoundClip& sound) {
    sound.Play();
}

void TableScreen::FlyChipToRail(const QImage& chip, int32_t x, int32_t y) {
    mControls.Table->FlyPicture(chip, FlightPath::ToRail(x, y));
}

void TableScreen::FlyChipToHouse(const QImage& chip, int32_t x, int32_t y) {
    mControls.Table->FlyPicture(chip, FlightPath::ToHouse(x, y));
}

void TableScreen::FlyChip(const QImage& chip, const FlightPath::Frames& frames) {
    mControls.Table->FlyPicture(chip, frames);
}

void TableScreen::ShowWinnerFrame(const QImage& highlight, int32_t x, int32_t y, bool lit) {
    if (mShared.Buffer.isNull())
        mView.Compose();
    // The highlight lies over the table, never in it, so taking it away repaints one box.
    if (lit)
        mControls.Table->ShowSprite(highlight, x, y);
    else
        mControls.Table->ClearSprite();
    mControls.Table->PaintPending();
}

QImage TableScreen::ChipFace(int32_t amount) {
    return ChipFaces::Face(amount);
}

void TableScreen::RedrawTable() {
    mView.Compose();
}

void TableScreen::UpdateNow() {
    // An immediate update of the window recomposes the table, so a changed puck or chip shows.
    mView.ComposeIfOpened();
    RepaintNow();
}
