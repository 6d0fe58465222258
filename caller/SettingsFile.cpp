#include "SettingsFile.h"

#include "SpecialFolder.h"
#include "Text.h"

namespace SettingsFile {
namespace {

enum Line { Sound, Speed, CardNumber, BatchSize, FontColor, FirstLetter };

std::string lineAt(const std::vector<std::string>& lines, int index)
{
    return index < static_cast<int>(lines.size()) ? lines[index] : std::string();
}

int numberAt(const std::vector<std::string>& lines, int index) { return fw::Int(fw::Val(lineAt(lines, index))); }

}  // namespace

fw::FolderItem Location() { return fw::SpecialFolder::Preferences().Child(FileName); }

std::string NotSavedMessage(const std::string& path, int cardNumber)
{
    const std::string number = fw::Str(cardNumber);
    return "The next card number, " + number + ", could not be saved in the settings file \"" + path
           + "\". Before you print again, make line 3 of that file read " + number
           + ", so that no card number is printed twice.";
}

Settings Defaults() { return Settings{true, 21084, 1, 1, "Blue", Module1::DefaultLetters}; }

Settings Read(const std::vector<std::string>& lines)
{
    Settings settings;
    settings.sound = lineAt(lines, Sound) == "True";
    settings.speed = numberAt(lines, Speed);
    settings.cardNumber = numberAt(lines, CardNumber);
    settings.batchSize = numberAt(lines, BatchSize);
    settings.fontColor = lineAt(lines, FontColor);
    for (std::size_t i = 0; i < settings.letters.size(); ++i)
        settings.letters[i] = lineAt(lines, FirstLetter + static_cast<int>(i));
    return settings;
}

std::vector<std::string> Lines(const Settings& settings)
{
    std::vector<std::string> lines = {settings.sound ? "True" : "False", fw::Str(settings.speed),
                                      fw::Str(settings.cardNumber), fw::Str(settings.batchSize), settings.fontColor};
    lines.insert(lines.end(), settings.letters.begin(), settings.letters.end());
    return lines;
}

bool AreDefaultLetters(const Module1::LetterSet& letters) { return letters == Module1::DefaultLetters; }

}  // namespace SettingsFile
