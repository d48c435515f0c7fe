#include "TableView.h"

#include "CalcsModule.h"
#include "DragCanvas.h"
#include "TableMedia.h"
#include "TableShared.h"
#include "ZoneTable.h"

#include <QPainter>

TableView::TableView(DragCanvas& canvas) : mCanvas(canvas) {
}

void TableView::Compose() {
    const CalcsModule& calcs = CalcsModule::Shared();
    TableShared& shared = TableShared::Shared();

    QImage buffer(ZoneTable::TableWidth, ZoneTable::TableHeight,
                  QImage::Format_ARGB32_Premultiplied);
    buffer.fill(Qt::black);
    {
        QPainter g(&buffer);
        const QImage& table = TableMedia::CrapsTableTop();
        if (!table.isNull())
            g.drawImage(QPoint(0, 0), table,
                        QRect(0, 0, ZoneTable::TableWidth, ZoneTable::TableHeight));
        // The dice of the last roll stay on the table whatever the slot's flag says.
        if (!calcs.Images.empty() && !calcs.Images[0].Img.isNull())
            g.drawImage(calcs.Images[0].ImgX, calcs.Images[0].ImgY, calcs.Images[0].Img);
        for (std::size_t slot = 1; slot < calcs.Images.size(); ++slot) {
            const ImgObj& img = calcs.Images[slot];
            if (img.Active && !img.Img.isNull())
                g.drawImage(img.ImgX, img.ImgY, img.Img);
        }
        for (int32_t i = ZoneTable::FirstZone; i <= ZoneTable::LastZone; ++i) {
            const auto& zone = calcs.Zones[i];
            if (zone && zone->Value > 0 && !zone->LastChip.isNull())
                g.drawImage(zone->SpotX - ZoneTable::ChipHalf, zone->SpotY - ZoneTable::ChipHalf,
                            zone->LastChip);
        }
    }
    shared.Buffer = buffer;
    mCanvas.ShowPicture(shared.Buffer);
}

void TableView::ComposeIfOpened() {
    if (mOpened)
        Compose();
}

void TableView::ComposeIfNeverComposed() {
    if (mOpened && TableShared::Shared().Buffer.isNull())
        Compose();
}
