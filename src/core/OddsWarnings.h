#pragma once

#include <QString>

#include <cstdint>
#include <functional>

// The status line's warnings about stakes the table cannot pay in whole dollars: odds, place
// and lay bets that are not a multiple of what their payout divides by.
class OddsWarnings {
public:
    using StakeOf = std::function<int32_t(int32_t zone)>;

    // The warning for the stakes as they stand, or an empty text. The line odds are checked
    // against the point; where several stakes are off, the last one checked is the warning.
    static QString Find(int32_t point, int32_t passLineOdds, int32_t dontPassOdds,
                        const StakeOf& stakeOf);
};
