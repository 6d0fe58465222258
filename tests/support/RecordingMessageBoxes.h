#pragma once

#include "MessageBoxService.h"
#include "MessageDialog.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

// Answers message boxes from a script (OK when the script runs out) and
// dialogs from another (their cancel button when it runs out), and records
// what each box and dialog showed.
class RecordingMessageBoxes final : public fw::MessageBoxService {
public:
    struct Shown {
        std::string text;
        int flags;
        std::string title;
    };

    int Show(const std::string& text, int flags, const std::string& title) override;

    const fw::MessageDialogButton& ShowDialog(const fw::MessageDialog& dialog) override;

    void Answer(int result) { answers.push_back(result); }
    // Which of the next dialog's buttons is pressed, as in
    // Press(&fw::MessageDialog::AlternateActionButton).
    void Press(fw::MessageDialogButton fw::MessageDialog::*button) { presses.push_back(button); }

    std::deque<int> answers;
    std::vector<Shown> shown;
    std::deque<fw::MessageDialogButton fw::MessageDialog::*> presses;
    std::vector<fw::MessageDialog> dialogs;
    // Runs while each box or dialog is up, to look at the program then.
    std::function<void()> whileShown;
};
