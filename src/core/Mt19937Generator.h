#pragma once

#include "UniformGenerator.h"

#include <random>

// The standard Mersenne Twister behind every generator of the table.
class Mt19937Generator : public UniformGenerator {
public:
    explicit Mt19937Generator(std::seed_seq& seeds) : mEngine(seeds) {}
    int32_t Draw(int32_t low, int32_t high) override {
        return std::uniform_int_distribution<int32_t>(low, high)(mEngine);
    }

private:
    std::mt19937 mEngine;
};
