#include "PrivatePreferences.h"

#include <QFile>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

PrivatePreferences::PrivatePreferences() : configHome_("XDG_CONFIG_HOME", dir_.path().toUtf8())
{
    if (!dir_.isValid())
        throw std::runtime_error("no temporary folder for the preferences");
}

// Qt cannot name a file whose name is no UTF-8, so it would leave such a
// file behind; the folder goes with all it holds.
PrivatePreferences::~PrivatePreferences()
{
    std::error_code leftBehind;
    std::filesystem::remove_all(Folder(), leftBehind);
}

std::string PrivatePreferences::Folder() const { return dir_.path().toStdString(); }

std::string PrivatePreferences::FilePath(const std::string& name) const
{
    return (std::filesystem::path(Folder()) / name).native();
}

void PrivatePreferences::Write(const std::string& name, const std::vector<std::string>& lines) const
{
    std::ofstream file(FilePath(name), std::ios::binary | std::ios::trunc);
    if (!(file << joinLines(lines) << std::flush))
        throw std::runtime_error("cannot write " + FilePath(name));
}

std::optional<std::string> PrivatePreferences::Contents(const std::string& name) const
{
    std::ifstream file(FilePath(name), std::ios::binary);
    std::error_code error;
    if (!file || std::filesystem::is_directory(FilePath(name), error))
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), {});
}

std::vector<std::string> PrivatePreferences::Entries(const std::string& name) const
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(FilePath(name)))
        names.push_back(entry.path().filename().native());
    std::sort(names.begin(), names.end());
    return names;
}

void PrivatePreferences::MakeUnusable() const
{
    const std::string blocker = FilePath("not-a-folder");
    QFile file(QString::fromStdString(blocker));
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write " + blocker);
    configHome_.Set(QByteArray::fromStdString(blocker));
}

std::string PrivatePreferences::MoveToMissingSubfolder(const std::string& name) const
{
    const std::string folder = FilePath(name);
    configHome_.Set(QByteArray::fromStdString(folder));
    return folder;
}

std::string joinLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}
