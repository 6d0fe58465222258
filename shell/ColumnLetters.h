#pragma once

#include "Module1.h"

// The column letters in use, as the letters commands and the letters
// dialog set them.
namespace ColumnLetters {

// Puts the letters into use: the five globals, the caller window's five
// letter labels, and the letters mark on "Use Default Letters (BINGO)" or
// on "Change Letters".
void Use(const Module1::LetterSet& letters, bool markDefault);

}  // namespace ColumnLetters
