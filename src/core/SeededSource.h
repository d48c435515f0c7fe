#pragma once

#include "UniformSource.h"

#include <cstdint>

// Deterministic generators for tests and benchmarks: the n-th generator made is seeded with
// seed + n.
class SeededSource : public UniformSource {
public:
    explicit SeededSource(uint32_t seed) : mNext(seed) {}
    std::unique_ptr<UniformGenerator> NewGenerator() override;

private:
    uint32_t mNext;
};
