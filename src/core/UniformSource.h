#pragma once

#include "UniformGenerator.h"

#include <memory>

// Makes new generators. Each roll makes its own, so no generator state carries between rolls.
class UniformSource {
public:
    virtual ~UniformSource() = default;
    virtual std::unique_ptr<UniformGenerator> NewGenerator() = 0;
};
