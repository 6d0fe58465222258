#pragma once

#include <memory>
#include <string>
#include <vector>

class Hunspell;

namespace fw {

// Tells known words from unknown ones with a Hunspell dictionary.
class SpellChecker {
public:
    // Loads the first dictionary found in the folders, trying in turn the
    // language as given ("de_AT"), the same language of another country,
    // American English and any English. With none found it has no
    // dictionary and takes every word as known.
    SpellChecker(const std::vector<std::string>& folders, const std::string& language);
    ~SpellChecker();
    SpellChecker(const SpellChecker&) = delete;
    SpellChecker& operator=(const SpellChecker&) = delete;

    // The dictionary's name ("en_US"); empty when none was found.
    const std::string& Dictionary() const { return dictionary_; }
    // A word (UTF-8) that the dictionary does not know.
    bool IsMisspelt(const std::string& word) const;
    // Takes a word as known from now on, as a user's own dictionary does.
    void Accept(const std::string& word);

    // The checker of the user's language from the system's dictionary
    // folders, loaded on first use.
    static SpellChecker& ForUser();

private:
    void load(const std::string& folder, const std::string& name);

    std::unique_ptr<Hunspell> hunspell_;
    std::string dictionary_;
};

}  // namespace fw
