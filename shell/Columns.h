#pragma once

#include <string>

// The column rule shared by the caller and the printed cards: values 0-14
// (numbers 1-15) belong to the first letter, 15-29 to the second, and so on.
namespace Columns {

inline constexpr int Count = 5;
inline constexpr int NumbersPerColumn = 15;

// Column 0-4 of a value 0-74.
int OfValue(int value);
// The first number (1, 16, 31, 46, 61) of column 0-4.
int FirstNumber(int column);
// The letter of column 0-4, from Module1.Letter1 to Module1.Letter5.
std::string Letter(int column);

}  // namespace Columns
