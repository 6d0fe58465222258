#include "ScriptedShuffle.h"

#include <algorithm>

void ScriptedShuffle::Shuffle(std::vector<int>& values)
{
    ++calls;
    if (order_ == Order::Reversed)
        std::reverse(values.begin(), values.end());
}
