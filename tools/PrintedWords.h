#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <vector>

// The words a painter prints on a picture, kept with their box, font and colours so that their
// size and contrast can be measured against the ground they stand on.
class PrintedWords {
public:
    struct Word {
        QRectF Box;
        int Flags = Qt::AlignCenter;
        QString Text;
        QFont Font;
        QColor Ink;
        // A rim of this colour around every letter; invalid when the word stands on the ground.
        QColor Halo;
        double HaloWidth = 0;

        // Where the letters' ink lies in the picture.
        QRectF InkRect() const;
        // The box the text takes when laid out in Box.
        QRectF LaidOut() const;
    };

    // draw false records the words without printing them, to paint the ground alone.
    explicit PrintedWords(bool draw = true) : mDraw(draw) {}

    void Print(QPainter& painter, const QRectF& box, const QString& text, const QFont& font,
               const QColor& ink, int flags = Qt::AlignCenter);
    // The letters get a rim of halo, haloWidth pixels wide, so they read on any ground.
    void PrintWithHalo(QPainter& painter, const QRectF& box, const QString& text, const QFont& font,
                       const QColor& ink, const QColor& halo, double haloWidth,
                       int flags = Qt::AlignCenter);

    const std::vector<Word>& Words() const { return mWords; }

private:
    bool mDraw;
    std::vector<Word> mWords;
};
