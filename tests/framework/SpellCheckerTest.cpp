#include "SpellChecker.h"
#include "SpellingHighlighter.h"
#include "TextArea.h"
#include "Window.h"
#include "WindowTesting.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTest>
#include <QTextEdit>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace {

const std::string SystemFolder = "/usr/share/hunspell";
const QString English = QStringLiteral("/usr/share/hunspell/en_US");

// Dictionary folders made for a test, holding copies of the system's
// American English dictionary under other names.
class Dictionaries : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!QFile::exists(English + ".dic"))
            GTEST_SKIP() << "no English dictionary installed (hunspell-en-us)";
    }

    std::string folderWith(const QStringList& names) const
    {
        const QString path = folder.filePath(QString::number(++folders));
        QDir().mkpath(path);
        for (const QString& name : names)
            for (const char* ending : {".aff", ".dic"})
                QFile::copy(English + ending, path + "/" + name + ending);
        return path.toStdString();
    }

    QTemporaryDir folder;
    mutable int folders = 0;
};

TEST_F(Dictionaries, TheUsersLanguageComesFirstThenItsOtherCountriesThenEnglish)
{
    struct Case {
        QStringList installed;
        std::string language;
        std::string chosen;
    };
    const Case cases[] = {
        {{"de_AT", "de_DE", "en_US"}, "de_DE", "de_DE"},
        {{"de_AT", "en_US"}, "de_CH", "de_AT"},
        {{"de_AT", "en_GB", "en_US"}, "fr_FR", "en_US"},
        {{"de_AT", "en_GB"}, "fr_FR", "en_GB"},
        {{"en_US"}, "C", "en_US"},
        {{"de_AT"}, "fr_FR", ""},
        {{}, "en_US", ""},
    };
    for (const Case& c : cases) {
        const fw::SpellChecker checker({folderWith(c.installed)}, c.language);
        EXPECT_EQ(checker.Dictionary(), c.chosen) << c.language << " among " << c.installed.join(' ').toStdString();
    }
}

TEST_F(Dictionaries, UnknownWordsAreMisspeltUntilAcceptedAndWithoutADictionaryNoneIs)
{
    fw::SpellChecker english({SystemFolder}, "en_US");
    const fw::SpellChecker none({folderWith({})}, "en_US");
    for (const std::string word : {"bingo", "caller", "pattern", "Continue"}) {
        EXPECT_FALSE(english.IsMisspelt(word)) << word;
        EXPECT_FALSE(none.IsMisspelt(word)) << word;
    }
    for (const std::string word : {"bnigo", "callre", "patern"}) {
        EXPECT_TRUE(english.IsMisspelt(word)) << word;
        EXPECT_FALSE(none.IsMisspelt(word)) << word;
    }
    english.Accept("Vornalee");
    EXPECT_FALSE(english.IsMisspelt("Vornalee"));
    EXPECT_TRUE(english.IsMisspelt("Vornale"));
}

// The ranges of a paragraph underlined as misspelt.
std::vector<std::pair<int, int>> underlined(const QTextBlock& block)
{
    std::vector<std::pair<int, int>> ranges;
    for (const QTextLayout::FormatRange& range : block.layout()->formats())
        if (range.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline)
            ranges.emplace_back(range.start, range.length);
    return ranges;
}

TEST_F(Dictionaries, ATextAreaUnderlinesOnlyUnknownWordsGivenOrTypedAndChangesNoStyle)
{
    ASSERT_EQ(fw::SpellChecker::ForUser().Dictionary(), "en_US") << "tests run in the C locale";
    fw::Window* window = new fw::Window();
    auto& area = window->AddControl<fw::TextArea>("Area");
    const QTextDocument& document = *static_cast<QTextEdit*>(area.NativeWidget())->document();
    area.SetAutomaticallyCheckSpelling(true);
    area.SetText("The bnigo caller's 75 calls\rdon't patern");
    EXPECT_EQ(underlined(document.firstBlock()), (std::vector<std::pair<int, int>>{{4, 5}}));
    EXPECT_EQ(underlined(document.lastBlock()), (std::vector<std::pair<int, int>>{{6, 6}}));
    EXPECT_EQ(document.firstBlock().begin().fragment().charFormat().underlineStyle(), QTextCharFormat::NoUnderline);

    area.SetSelStart(0);
    QTest::keyClicks(area.NativeWidget(), "Nmuber ");
    EXPECT_EQ(underlined(document.firstBlock()), (std::vector<std::pair<int, int>>{{0, 6}, {11, 5}}));

    area.SetAutomaticallyCheckSpelling(false);
    QCoreApplication::processEvents();
    EXPECT_TRUE(underlined(document.firstBlock()).empty());
    closeAndFlush(*window);
}

TEST_F(Dictionaries, WithoutADictionaryNothingIsUnderlined)
{
    const fw::SpellChecker none({folderWith({})}, "en_US");
    QTextDocument document;
    document.setPlainText("The bnigo caller");
    fw::SpellingHighlighter highlighter(document, none);
    // A highlighter given a document with text starts on the next turn.
    QCoreApplication::processEvents();
    EXPECT_TRUE(underlined(document.firstBlock()).empty());
}

}  // namespace
