#pragma once

#include "FolderItem.h"
#include "Module1.h"

#include <array>
#include <string>
#include <vector>

// The ten lines of the settings file and what they hold, free of any
// window: sound, calling speed, next card number, batch size, colour
// scheme and the five column letters, one value a line in that order.
namespace SettingsFile {

inline constexpr const char* FileName = "vornalee1.txt";
inline constexpr int LineCount = 10;

struct Settings {
    bool sound = false;
    int speed = 0;  // the calling-speed slider's value
    int cardNumber = 0;
    int batchSize = 0;
    std::string fontColor;
    Module1::LetterSet letters;

    bool operator==(const Settings&) const = default;
};

// The settings file in the user's preferences folder.
fw::FolderItem Location();

// Tells the user that the next card number is not in the settings file and
// how to keep the cards printed so far from being printed again.
std::string NotSavedMessage(const std::string& path, int cardNumber);

// What a first start writes and what is used when the file cannot be read.
Settings Defaults();

// Reads the settings as they stand, checking nothing: a missing line is
// empty, a number line without a number gives 0 and a fraction its integer
// part; sound is on only for "True".
Settings Read(const std::vector<std::string>& lines);
std::vector<std::string> Lines(const Settings& settings);

// The letters are B, I, N, G, O.
bool AreDefaultLetters(const Module1::LetterSet& letters);

}  // namespace SettingsFile
