#pragma once

#include "MessageBoxService.h"

#include <deque>
#include <string>
#include <vector>

// Answers message boxes from a script (OK when the script runs out) and
// records what each box showed.
class RecordingMessageBoxes final : public fw::MessageBoxService {
public:
    struct Shown {
        std::string text;
        int flags;
        std::string title;
    };

    int Show(const std::string& text, int flags, const std::string& title) override;

    void Answer(int result) { answers.push_back(result); }

    std::deque<int> answers;
    std::vector<Shown> shown;
};
