#include "SpellChecker.h"

#include <QDir>
#include <QLocale>
#include <QStringEncoder>

#include <hunspell.hxx>

#include <optional>

namespace fw {
namespace {

const std::vector<std::string> SystemFolders = {"/usr/share/hunspell", "/usr/share/myspell",
                                                "/usr/share/myspell/dicts"};

bool hasDictionary(const QDir& folder, const QString& name)
{
    return folder.exists(name + ".aff") && folder.exists(name + ".dic");
}

// The dictionary names of a folder whose names match the pattern ("de_*").
QStringList dictionariesLike(const QDir& folder, const QString& pattern)
{
    QStringList names;
    for (const QString& aff : folder.entryList({pattern + ".aff"}, QDir::Files, QDir::Name)) {
        const QString name = aff.chopped(4);
        if (hasDictionary(folder, name))
            names << name;
    }
    return names;
}

struct Found {
    std::string folder;
    std::string name;
};

std::optional<Found> findDictionary(const std::vector<std::string>& folders, const std::string& language)
{
    const QString wanted = QString::fromStdString(language);
    const QString languageOnly = wanted.section(QLatin1Char('_'), 0, 0);
    const QStringList patterns = {wanted, languageOnly + "_*", QStringLiteral("en_US"), QStringLiteral("en_*")};
    for (const QString& pattern : patterns) {
        for (const std::string& path : folders) {
            const QStringList names = dictionariesLike(QDir(QString::fromStdString(path)), pattern);
            if (!names.isEmpty())
                return Found{path, names.first().toStdString()};
        }
    }
    return std::nullopt;
}

}  // namespace

SpellChecker::SpellChecker(const std::vector<std::string>& folders, const std::string& language)
{
    if (const auto found = findDictionary(folders, language))
        load(found->folder, found->name);
}

SpellChecker::~SpellChecker() = default;

void SpellChecker::load(const std::string& folder, const std::string& name)
{
    const std::string base = folder + "/" + name;
    hunspell_ = std::make_unique<Hunspell>((base + ".aff").c_str(), (base + ".dic").c_str());
    dictionary_ = name;
}

bool SpellChecker::IsMisspelt(const std::string& word) const
{
    if (!hunspell_ || word.empty())
        return false;
    const std::string& encoding = hunspell_->get_dict_encoding();
    if (encoding == "UTF-8")
        return !hunspell_->spell(word);
    // Older dictionaries are in a legacy encoding; a word it cannot hold is
    // not the dictionary's to judge.
    QStringEncoder encoder(encoding.c_str());
    const QString text = QString::fromStdString(word);
    const QByteArray encoded = encoder.isValid() ? QByteArray(encoder(text)) : QByteArray();
    if (!encoder.isValid() || encoder.hasError())
        return false;
    return !hunspell_->spell(encoded.toStdString());
}

void SpellChecker::Accept(const std::string& word)
{
    if (hunspell_)
        hunspell_->add(word);
}

SpellChecker& SpellChecker::ForUser()
{
    static SpellChecker checker(SystemFolders, QLocale::system().name().toStdString());
    return checker;
}

}  // namespace fw
