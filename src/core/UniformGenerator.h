#pragma once

#include <cstdint>

// A generator of uniform integers in a closed range.
class UniformGenerator {
public:
    virtual ~UniformGenerator() = default;
    virtual int32_t Draw(int32_t low, int32_t high) = 0;
};
