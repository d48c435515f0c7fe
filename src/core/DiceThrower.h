#pragma once

#include <cstdint>
#include <utility>

// Throws the two dice of one roll: (first die, second die), each 1 to 6.
class DiceThrower {
public:
    virtual ~DiceThrower() = default;
    virtual std::pair<int32_t, int32_t> Throw() = 0;
};
