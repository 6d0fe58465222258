#include "FontMap.h"

#include <map>

namespace fw {
namespace {

const QString Sans = QStringLiteral("Liberation Sans");
const QString Mono = QStringLiteral("Liberation Mono");

}  // namespace

QString FontMap::Family(const std::string& name)
{
    static const std::map<std::string, QString> families = {
        {"Helvetica", Sans}, {"Helvetica Neue", Sans}, {"Arial", Sans}, {"System", Sans}, {"Courier", Mono},
    };
    const auto found = families.find(name);
    return found != families.end() ? found->second : Sans;
}

QFont FontMap::ScreenFont(const std::string& name, double size, bool bold)
{
    QFont font(Family(name));
    font.setStyleHint(name == "Courier" ? QFont::Monospace : QFont::SansSerif);
    font.setPixelSize(std::max(1, static_cast<int>(size > 0 ? size + 0.5 : DefaultScreenSize)));
    font.setBold(bold);
    return font;
}

}  // namespace fw
