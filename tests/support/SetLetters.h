#pragma once

#include "Module1.h"

#include <array>
#include <string>

// Sets the five column letters, Module1.Letter1 to Module1.Letter5.
inline void setLetters(const std::array<std::string, 5>& letters)
{
    Module1::Letter1 = letters[0];
    Module1::Letter2 = letters[1];
    Module1::Letter3 = letters[2];
    Module1::Letter4 = letters[3];
    Module1::Letter5 = letters[4];
}
