#include "SpellingHighlighter.h"

#include "SpellChecker.h"

#include <QRegularExpression>

namespace fw {

SpellingHighlighter::SpellingHighlighter(QTextDocument& document, const SpellChecker& checker)
    : QSyntaxHighlighter(&document), checker_(checker)
{
}

void SpellingHighlighter::highlightBlock(const QString& text)
{
    // Letters, with apostrophes inside ("don't"); numbers are no words.
    static const QRegularExpression word(QStringLiteral(R"([\p{L}\p{M}]+(?:['\x{2019}][\p{L}\p{M}]+)*)"));
    QTextCharFormat unknown;
    unknown.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    unknown.setUnderlineColor(Qt::red);
    for (const QRegularExpressionMatch& match : word.globalMatch(text))
        if (checker_.IsMisspelt(match.captured().toStdString()))
            setFormat(static_cast<int>(match.capturedStart()), static_cast<int>(match.capturedLength()), unknown);
}

}  // namespace fw
