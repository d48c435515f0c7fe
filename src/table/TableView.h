#pragma once

class DragCanvas;
struct TableShared;

// The composed table: the table picture with the last roll's dice, the active overlays and each
// zone's top chip, kept in the shared buffer and shown on the table canvas. It is composed only
// once the table has opened.
class TableView {
public:
    TableView(DragCanvas& canvas, TableShared& shared);

    void Compose();
    // Composes unless the table has not opened yet.
    void ComposeIfOpened();

    bool Opened() const { return mOpened; }
    void MarkOpened() { mOpened = true; }

private:
    DragCanvas& mCanvas;
    TableShared& mShared;
    bool mOpened = false;
};
