#pragma once

#include "ScopedVariable.h"

#include <QTemporaryDir>

#include <optional>
#include <string>
#include <vector>

// Points the user's preferences folder ($XDG_CONFIG_HOME) at a fresh
// temporary folder for as long as it lives, so that tests never touch the
// real one nor each other's. Names are taken byte for byte, as the file
// system takes them, UTF-8 or not.
class PrivatePreferences {
public:
    PrivatePreferences();
    ~PrivatePreferences();
    PrivatePreferences(const PrivatePreferences&) = delete;
    PrivatePreferences& operator=(const PrivatePreferences&) = delete;

    std::string Folder() const;
    std::string FilePath(const std::string& name) const;
    // Writes a file of these lines, each ended by a newline.
    void Write(const std::string& name, const std::vector<std::string>& lines) const;
    // The file's whole text; nothing when there is no such file.
    std::optional<std::string> Contents(const std::string& name) const;
    // The names in the folder, or in a folder inside it, sorted.
    std::vector<std::string> Entries(const std::string& name = "") const;
    // Points the preferences folder at a regular file, where no folder can be.
    void MakeUnusable() const;
    // Points the preferences folder at a subfolder that does not exist yet;
    // returns its path.
    std::string MoveToMissingSubfolder(const std::string& name) const;

private:
    QTemporaryDir dir_;
    ScopedVariable configHome_;
};

// The text of a file of these lines, each ended by a newline.
std::string joinLines(const std::vector<std::string>& lines);
