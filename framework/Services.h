#pragma once

#include <string>
#include <vector>

// The platform services the program calls by name.
namespace fw {

// A modal box with one OK button.
void MsgBox(const std::string& text);
// A modal box with buttons and icon chosen by flags (see MessageBoxService);
// returns 1 for OK.
int MsgBox(const std::string& text, int flags, const std::string& title);

void Speak(const std::string& text, bool interrupt);
void Shuffle(std::vector<int>& values);
void Beep();

// Closes every open window, so that their Close events run, then ends the
// event loop with the given exit code.
void Quit(int exitCode = 0);

}  // namespace fw
