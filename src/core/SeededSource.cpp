/*
 * Each generator takes the next seed, so a starting seed always repeats the same sequence.
 */
#include "SeededSource.h"

#include "Mt19937Generator.h"

std::unique_ptr<UniformGenerator> SeededSource::NewGenerator() {
    std::seed_seq seeds{mNext++};
    return std::make_unique<Mt19937Generator>(seeds);
}
