#pragma once

#include <vector>

namespace fw {

// The program's only source of randomness: an in-place shuffle.
class ShuffleService {
public:
    virtual ~ShuffleService() = default;
    virtual void Shuffle(std::vector<int>& values) = 0;

    static ShuffleService& Real();
};

}  // namespace fw
