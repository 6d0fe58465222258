#pragma once

#include "Color.h"

#include <array>
#include <string>
#include <vector>

// The program's global state, read and written directly by every subsystem.
namespace Module1 {

inline constexpr int BallCount = 75;

// Settings, kept in the settings file.
inline bool SoundFlag = false;
inline int BatchSize = 0;
inline std::string FontColor;
inline std::string Letter1;
inline std::string Letter2;
inline std::string Letter3;
inline std::string Letter4;
inline std::string Letter5;
inline int CardNumber = 0;

// The game in progress: the draw order (value v stands for number v + 1,
// calls take it from the last index down), numbers left and called, the
// number just called and the spoken text of that call.
inline std::vector<int> NumberSet(BallCount, 0);
inline int Plays = 0;
inline int Balls = 0;
inline int MyNumber = 0;
inline std::string String1;

// The letters read from the settings file at start were B, I, N, G, O.
inline bool DefaultBingo = false;
// Colour of the numbers called from now on and of the caller's labels.
inline fw::Color C = fw::RGB(0, 0, 0);

// Gives every global its start value: the array 75 zeros, the rest zero,
// false, empty or black. Runs once at start-up, before the application object.
void Create();

// The five letters in column order, read and written together.
using LetterSet = std::array<std::string, 5>;
inline const LetterSet DefaultLetters = {"B", "I", "N", "G", "O"};
LetterSet Letters();
void SetLetters(const LetterSet& letters);

// Releases the array and the texts, in the order the shut-down gives.
void Release();

}  // namespace Module1
