#pragma once

#include <QSyntaxHighlighter>

namespace fw {

class SpellChecker;

// Underlines the words of a document that the checker does not know, the
// way desktop text editors do, without changing the document's own styles.
class SpellingHighlighter final : public QSyntaxHighlighter {
public:
    SpellingHighlighter(QTextDocument& document, const SpellChecker& checker);

protected:
    void highlightBlock(const QString& text) override;

private:
    const SpellChecker& checker_;
};

}  // namespace fw
