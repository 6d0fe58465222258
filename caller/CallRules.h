#pragma once

#include <string>

// The rules of a call and of the calling speed, free of any window.
namespace CallRules {

// What the call label reads between games, and only then.
inline constexpr const char* ReadyText = "Ready";
// The pause button's caption while the calls run, and while they are paused.
inline constexpr const char* PauseCaption = "Pause";
inline constexpr const char* ContinueCaption = "Continue";

// What the call label shows: "N 42".
std::string CallText(const std::string& letter, int number);
// What is spoken: "N-42. N4,2"; a one-digit number has no tens digit ("B-7. B,7").
std::string SpokenText(const std::string& letter, int number);

// The calling period in milliseconds for a slider value 1000-26000.
int PeriodFor(int sliderValue);
// The speed label for a slider value: the interval rounded up to the next
// tenth of a second, "10 Sec", "5.1 Sec".
std::string SpeedText(int sliderValue);

}  // namespace CallRules
