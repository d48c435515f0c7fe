#include "TableView.h"

#include "DragCanvas.h"
#include "TableShared.h"

TableView::TableView(DragCanvas& canvas) : mCanvas(canvas) {
}

void TableView::Compose() {
    // Only the boxes that changed since the last composition are drawn and repainted.
    mCanvas.ShowComposed(TableShared::Shared().Buffer, TableComposer::Dice::Always);
}

void TableView::ComposeIfOpened() {
    if (mOpened)
        Compose();
}
