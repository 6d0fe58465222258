#include "PrivatePreferences.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

PrivatePreferences::PrivatePreferences() : configHome_("XDG_CONFIG_HOME", dir_.path().toUtf8())
{
    if (!dir_.isValid())
        throw std::runtime_error("no temporary folder for the preferences");
}

std::string PrivatePreferences::Folder() const { return dir_.path().toStdString(); }

std::string PrivatePreferences::FilePath(const std::string& name) const
{
    return QDir(dir_.path()).filePath(QString::fromStdString(name)).toStdString();
}

void PrivatePreferences::Write(const std::string& name, const std::vector<std::string>& lines) const
{
    QFile file(QString::fromStdString(FilePath(name)));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write " + FilePath(name));
    file.write(QByteArray::fromStdString(joinLines(lines)));
}

std::optional<std::string> PrivatePreferences::Contents(const std::string& name) const
{
    QFile file(QString::fromStdString(FilePath(name)));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll().toStdString();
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
