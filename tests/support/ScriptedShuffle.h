#pragma once

#include "ShuffleService.h"

// Leaves arrays in the order they come (the identity shuffle), or reverses
// them, and counts the calls.
class ScriptedShuffle final : public fw::ShuffleService {
public:
    enum class Order { Identity, Reversed };

    explicit ScriptedShuffle(Order order = Order::Identity) : order_(order) {}

    void Shuffle(std::vector<int>& values) override;

    int calls = 0;

private:
    Order order_;
};
