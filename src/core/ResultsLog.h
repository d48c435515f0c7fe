#pragma once

#include <QString>

#include <cstddef>
#include <deque>

// The results log: newest message on top, each message followed by a carriage return. Kept as
// a list of messages so one more message costs the same however long the session has run.
class ResultsLog {
public:
    void Prepend(const QString& message) { mMessages.push_front(message); }
    // Replaces the whole log by one text (the welcome text), below which messages pile up.
    void SetText(const QString& text) {
        mMessages.clear();
        mBase = text;
    }

    std::size_t Count() const { return mMessages.size(); }
    // The n-th newest message, 0 being the newest.
    const QString& Newest(std::size_t n = 0) const { return mMessages.at(n); }
    // The whole log as one text, as the log control shows it.
    QString Text() const;

private:
    std::deque<QString> mMessages;
    QString mBase;
};
