#pragma once

#include <cstdint>
#include <memory>
#include <random>

// A generator of uniform integers in a closed range.
class UniformGenerator {
public:
    virtual ~UniformGenerator() = default;
    virtual int32_t Draw(int32_t low, int32_t high) = 0;
};

// Makes new generators. Each roll makes its own, so no generator state carries between rolls.
class UniformSource {
public:
    virtual ~UniformSource() = default;
    virtual std::unique_ptr<UniformGenerator> NewGenerator() = 0;
};

class Mt19937Generator : public UniformGenerator {
public:
    explicit Mt19937Generator(std::seed_seq& seeds) : mEngine(seeds) {}
    int32_t Draw(int32_t low, int32_t high) override {
        return std::uniform_int_distribution<int32_t>(low, high)(mEngine);
    }

private:
    std::mt19937 mEngine;
};

// Seeds every new generator from the operating system's entropy, so two generators made in the
// same instant still differ.
class EntropySource : public UniformSource {
public:
    std::unique_ptr<UniformGenerator> NewGenerator() override;

private:
    std::random_device mDevice;
};

// Deterministic generators for tests: the n-th generator made is seeded with seed + n.
class SeededSource : public UniformSource {
public:
    explicit SeededSource(uint32_t seed) : mNext(seed) {}
    std::unique_ptr<UniformGenerator> NewGenerator() override;

private:
    uint32_t mNext;
};
