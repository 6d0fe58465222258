#include "SpecialFolder.h"

#include <QStandardPaths>

namespace fw {

FolderItem SpecialFolder::Preferences()
{
    return FolderItem(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString());
}

}  // namespace fw
