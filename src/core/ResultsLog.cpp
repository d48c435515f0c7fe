/*
 * Keeps the log in one QTextDocument, newest text on top, together with the line count of each
 * message, newest first, and the line count of the base text below them. Prepend inserts at the
 * document's start; SetText replaces everything and makes it the base. Both then cut lines beyond
 * MaxLines from the bottom, charging the cut first to the base and then to the oldest messages.
 * Newest finds a message by summing the counts above it.
 */
#include "ResultsLog.h"

#include "MessageText.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <numeric>

using MessageText::CR;

namespace {

std::unique_ptr<QTextDocument> NewDocument() {
    auto document = std::make_unique<QTextDocument>();
    // Nobody undoes a log line: an undo history would keep every message ever written.
    document->setUndoRedoEnabled(false);
    return document;
}

} // namespace

ResultsLog::ResultsLog() : mDocument(NewDocument()) {
}

ResultsLog::~ResultsLog() = default;

// The copy builds its own document before taking the text, so the two logs never share one.
ResultsLog::ResultsLog(const ResultsLog& other) : mDocument(NewDocument()) {
    *this = other;
}

ResultsLog& ResultsLog::operator=(const ResultsLog& other) {
    if (this == &other)
        return *this;
    QTextCursor cursor(mDocument.get());
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.insertText(other.mDocument->toRawText());
    cursor.endEditBlock();
    mMessageLines = other.mMessageLines;
    mBaseLines = other.mBaseLines;
    return *this;
}

void ResultsLog::Prepend(const QString& message) {
    const int before = mDocument->blockCount();
    // Edited as one block: the cursor does not lay out text nobody looks at.
    QTextCursor cursor(mDocument.get());
    cursor.beginEditBlock();
    cursor.insertText(message + CR);
    cursor.endEditBlock();
    // The message's line count is the number of blocks the insertion added.
    mMessageLines.push_front(mDocument->blockCount() - before);
    DropOldestLines();
}

void ResultsLog::SetText(const QString& text) {
    QTextCursor cursor(mDocument.get());
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.insertText(text);
    cursor.endEditBlock();
    mMessageLines.clear();
    mBaseLines = LineCount();
    DropOldestLines();
}

int ResultsLog::LineCount() const {
    // A text that ends in a carriage return ends in an empty block that is no line.
    const int blocks = mDocument->blockCount();
    // A block's length counts its separator, so an empty last block has length 1.
    return mDocument->lastBlock().length() <= 1 ? blocks - 1 : blocks;
}

void ResultsLog::DropOldestLines() {
    int excess = LineCount() - MaxLines;
    if (excess <= 0)
        return;
    QTextCursor cursor(mDocument.get());
    cursor.beginEditBlock();
    // Everything from the start of block MaxLines to the end is removed. The separator before it
    // stays, so the text still ends in a line break.
    cursor.setPosition(mDocument->findBlockByNumber(MaxLines).position());
    cursor.setPosition(mDocument->characterCount() - 1, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    cursor.endEditBlock();

    // The base text lies at the bottom, so it loses lines first. With 10,003 lines and a 2-line
    // base, the base goes to 0 and the oldest message loses 1.
    const int fromBase = std::min(excess, mBaseLines);
    mBaseLines -= fromBase;
    excess -= fromBase;
    while (excess > 0 && !mMessageLines.empty()) {
        const int fromMessage = std::min(excess, mMessageLines.back());
        mMessageLines.back() -= fromMessage;
        excess -= fromMessage;
        if (mMessageLines.back() == 0)
            mMessageLines.pop_back();
    }
}

QString ResultsLog::Lines(int first, int count) const {
    QStringList lines;
    QTextBlock block = mDocument->findBlockByNumber(first);
    for (int i = 0; i < count && block.isValid(); ++i, block = block.next())
        lines << block.text();
    return lines.join(CR);
}

QString ResultsLog::Newest(std::size_t n) const {
    const int count = mMessageLines.at(n);
    const int first = std::accumulate(mMessageLines.begin(),
                                      mMessageLines.begin() + static_cast<std::ptrdiff_t>(n), 0);
    return Lines(first, count);
}

QString ResultsLog::Text() const {
    QString text = mDocument->toRawText();
    // Raw text separates blocks with paragraph separators; these become carriage returns to match
    // the log's line ending.
    text.replace(QChar::ParagraphSeparator, CR);
    return text;
}
