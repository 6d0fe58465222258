#include "ShuffleService.h"

#include <QRandomGenerator>

#include <algorithm>

namespace fw {
namespace {

// Fisher-Yates through std::shuffle, drawing from Qt's system-seeded generator.
class RandomShuffle final : public ShuffleService {
public:
    void Shuffle(std::vector<int>& values) override
    {
        std::shuffle(values.begin(), values.end(), *QRandomGenerator::global());
    }
};

}  // namespace

ShuffleService& ShuffleService::Real()
{
    static RandomShuffle shuffle;
    return shuffle;
}

}  // namespace fw
