#include "TableView.h"

#include "DragCanvas.h"
#include "TableShared.h"

TableView::TableView(DragCanvas& canvas, TableShared& shared) : mCanvas(canvas), mShared(shared) {
}

void TableView::Compose() {
    // Only the boxes that changed since the last composition are drawn and repainted.
    mCanvas.ShowComposed(mShared.Buffer, TableComposer::Dice::Always);
}

void TableView::ComposeIfOpened() {
    if (mOpened)
        Compose();
}
