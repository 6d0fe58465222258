#include "SpecialFolder.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace fw {
namespace {

// The home folder the user database gives; empty when it knows no such user.
QString userDatabaseHome()
{
    passwd entry{};
    passwd* found = nullptr;
    for (std::vector<char> buffer(1024);; buffer.resize(buffer.size() * 2)) {
        const int error = ::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found);
        if (error != ERANGE)
            return error == 0 && found ? QFile::decodeName(found->pw_dir) : QString();
    }
}

// Qt's own answer takes the root folder when HOME is not set.
QString homeFolder()
{
    const QString home = qEnvironmentVariable("HOME");
    return home.isEmpty() ? userDatabaseHome() : home;
}

}  // namespace

// A relative XDG_CONFIG_HOME is no folder of the user's: the XDG base
// directory rules have it ignored, where Qt would take it from the folder the
// program was started in.
FolderItem SpecialFolder::Preferences()
{
    const QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (QDir::isAbsolutePath(configHome))
        return FolderItem(configHome.toStdString());
    return FolderItem(QDir::cleanPath(homeFolder() + "/.config").toStdString());
}

}  // namespace fw
