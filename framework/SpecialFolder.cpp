#include "SpecialFolder.h"

#include <QByteArray>

#include <cerrno>
#include <filesystem>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace fw {
namespace {

// The home folder the user database gives; empty when it knows no such user.
std::string userDatabaseHome()
{
    passwd entry{};
    passwd* found = nullptr;
    for (std::vector<char> buffer(1024);; buffer.resize(buffer.size() * 2)) {
        const int error = ::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found);
        if (error != ERANGE)
            return error == 0 && found ? found->pw_dir : std::string();
    }
}

// The variable's value when it is an absolute path, byte for byte: a folder
// named in another encoding than UTF-8 is still the user's. A relative path
// is no folder of the user's: it would name one under the folder the program
// was started in. Empty for those, as for an unset variable.
std::string absolutePathIn(const char* variable)
{
    const QByteArray value = qgetenv(variable);
    return value.startsWith('/') ? value.toStdString() : std::string();
}

// Qt's own answer takes the root folder when HOME is not set.
std::string homeFolder()
{
    const std::string home = absolutePathIn("HOME");
    return home.empty() ? userDatabaseHome() : home;
}

}  // namespace

// The XDG base directory rules have a relative XDG_CONFIG_HOME ignored, where
// Qt would take it from the folder the program was started in.
FolderItem SpecialFolder::Preferences()
{
    const std::string configHome = absolutePathIn("XDG_CONFIG_HOME");
    if (!configHome.empty())
        return FolderItem(configHome);
    return FolderItem(std::filesystem::path(homeFolder() + "/.config").lexically_normal().native());
}

}  // namespace fw
