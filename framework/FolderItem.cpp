#include "FolderItem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

namespace fw {
namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

FolderItem::FolderItem(std::string path) : path_(std::move(path)) {}

FolderItem FolderItem::Child(const std::string& name) const
{
    return FolderItem(QDir(q(path_)).filePath(q(name)).toStdString());
}

bool FolderItem::Exists() const { return QFileInfo::exists(q(path_)); }

std::optional<std::vector<std::string>> FolderItem::ReadLines(int maxLines) const
{
    QFile file(q(path_));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    QTextStream in(&file);
    std::vector<std::string> lines;
    while (static_cast<int>(lines.size()) < maxLines && !in.atEnd())
        lines.push_back(in.readLine().toStdString());
    if (in.status() != QTextStream::Ok || file.error() != QFileDevice::NoError)
        return std::nullopt;
    return lines;
}

bool FolderItem::WriteLines(const std::vector<std::string>& lines) const
{
    const QFileInfo target(q(path_));
    if (!QDir().mkpath(target.absolutePath()))
        return false;
    QSaveFile file(target.absoluteFilePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream out(&file);
    for (const std::string& line : lines)
        out << q(line) << '\n';
    out.flush();
    return out.status() == QTextStream::Ok && file.commit();
}

}  // namespace fw
