#pragma once

#include "UniformSource.h"

#include <random>

// Seeds every new generator from the operating system's entropy, so two generators made in the
// same instant still differ.
class EntropySource : public UniformSource {
public:
    std::unique_ptr<UniformGenerator> NewGenerator() override;

private:
    std::random_device mDevice;
};
