#pragma once

#include <string>

// The text and number functions the program's code is written against.
// Texts are UTF-8; positions and lengths count characters, 1-based like the
// rest of the program's vocabulary.
namespace fw {

std::string Str(long long value);
inline std::string Str(int value) { return Str(static_cast<long long>(value)); }
// Whole numbers print without decimals; others with as few digits as needed.
std::string Str(double value);

// The leading number of a text (after blanks); 0 for a text that holds none.
double Val(const std::string& text);

// Integer part of a real value, truncated toward zero; a value beyond the
// integer range gives the nearest end of it.
int Int(double value);

// Formats a number with a picture of '#' (digit if any), '0' (digit always)
// and '.' (decimal point); "########" gives the plain decimal number.
std::string Format(double value, const std::string& picture);

int Len(const std::string& text);
std::string Left(const std::string& text, int count);
std::string Right(const std::string& text, int count);
std::string Mid(const std::string& text, int start, int count = -1);
// 1-based position of what in text at or after start, 0 when absent.
int InStr(const std::string& text, const std::string& what, int start = 1);
// The field-th (1-based) piece of text split at separator; empty past the end.
std::string NthField(const std::string& text, const std::string& separator, int field);

}  // namespace fw
