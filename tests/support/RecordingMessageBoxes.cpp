#include "RecordingMessageBoxes.h"

int RecordingMessageBoxes::Show(const std::string& text, int flags, const std::string& title)
{
    shown.push_back(Shown{text, flags, title});
    if (whileShown)
        whileShown();
    if (answers.empty())
        return 1;
    const int answer = answers.front();
    answers.pop_front();
    return answer;
}

const fw::MessageDialogButton& RecordingMessageBoxes::ShowDialog(const fw::MessageDialog& dialog)
{
    dialogs.push_back(dialog);
    if (whileShown)
        whileShown();
    if (presses.empty())
        return dialog.CancelButton;
    const auto button = presses.front();
    presses.pop_front();
    return dialog.*button;
}
