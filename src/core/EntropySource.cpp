/*
 * Makes each new generator from eight fresh words of device entropy, passed through a seed
 * sequence.
 */
#include "EntropySource.h"

#include "Mt19937Generator.h"

#include <array>

std::unique_ptr<UniformGenerator> EntropySource::NewGenerator() {
    std::array<uint32_t, 8> words{};
    for (auto& w : words)
        w = mDevice();
    std::seed_seq seeds(words.begin(), words.end());
    return std::make_unique<Mt19937Generator>(seeds);
}
