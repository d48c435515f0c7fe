#pragma once

#include <QString>

#include <cstddef>
#include <deque>
#include <memory>

class QTextDocument;

// The results log: newest message on top, each message followed by a carriage return. It is
// kept once, as the text document the log control shows, and holds the newest MaxLines lines
// like a terminal's scrollback: an endless session must not grow without bound. One more
// message costs the same however long the session has run.
class ResultsLog {
public:
    static constexpr int MaxLines = 10'000;

    ResultsLog();
    ~ResultsLog();
    // Copies take the text; a log keeps its own document, so a control showing it stays valid.
    ResultsLog(const ResultsLog& other);
    ResultsLog& operator=(const ResultsLog& other);

    void Prepend(const QString& message);
    // Replaces the whole log by one text (the welcome text), below which messages pile up.
    void SetText(const QString& text);

    // Messages still wholly or partly in the log.
    std::size_t Count() const { return mMessageLines.size(); }
    // The n-th newest message, 0 being the newest; its lines still in the log.
    QString Newest(std::size_t n = 0) const;
    // The whole log as one text, lines ended by carriage returns, as the log control shows it.
    QString Text() const;
    int LineCount() const;

    // The document the log control shows.
    QTextDocument& Document() { return *mDocument; }

private:
    void DropOldestLines();
    QString Lines(int first, int count) const;

    std::unique_ptr<QTextDocument> mDocument;
    std::deque<int> mMessageLines; // lines of each message in the log, newest first
    int mBaseLines = 0;            // lines of the text below the messages
};
