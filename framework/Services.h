#pragma once

#include "Graphics.h"

#include <memory>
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
// Texts waiting their turn to be spoken are not spoken; the one being
// spoken ends as usual.
void DropWaitingSpeech();
// Starts the voice afresh and gets it ready now, so that the next text is
// spoken on time; for the start of the program and when sound is switched on.
void RestartVoice();
void Shuffle(std::vector<int>& values);
void Beep();
// Opens the address in the user's default browser, or mail program for a
// "mailto:" address; returns at once.
void ShowURL(const std::string& address);

// Shows the print dialog; the page surface of the printer chosen, or null
// when the user cancelled. Releasing the surface ends the print job.
std::unique_ptr<Graphics> OpenPrinterDialog();

// Gives the event loop a turn: handles the events waiting, so that windows
// repaint, timers fire and commands run during a long piece of work.
void DoEvents();

// Closes every open window, so that their Close events run, then ends the
// event loop with the given exit code, once work that must finish first
// (FinishBeforeQuit) has finished.
void Quit(int exitCode = 0);

}  // namespace fw
