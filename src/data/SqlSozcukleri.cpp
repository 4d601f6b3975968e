/*
 * Splits SQL text into tokens in one left-to-right pass and offers small helpers that work on the
 * resulting list. Each step of sqlSozcukle picks a token kind from the current character and the
 * one after it, finds where that token ends, and appends the text in between. Every character
 * lands in exactly one token, so joining the token texts gives the input back. The bracket,
 * skipping and literal helpers rely on literals and comments being single tokens, so nothing
 * inside them is seen as punctuation.
 */
#include "data/SqlSozcukleri.h"

namespace {

bool adBasi(QChar c) { return c.isLetter() || c == u'_' || c == u'@' || c == u'#'; }
bool adDevami(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#' || c == u'@'; }

// End (exclusive) of a quoted run starting at i: the closing quote is doubled inside.
qsizetype tirnakSonu(const QString &s, qsizetype i, QChar tirnak)
{
    // Starts past the opening quote; a doubled quote is skipped as a pair, so 'it''s' ends only
    // after the last quote.
    qsizetype j = i + 1;
    while (j < s.size()) {
        if (s.at(j) == tirnak) {
            if (j + 1 < s.size() && s.at(j + 1) == tirnak) {
                j += 2;
                continue;
            }
            return j + 1;
        }
        ++j;
    }
    return s.size(); // unterminated: the engine will say so
}

qsizetype sayiSonu(const QString &s, qsizetype i)
{
    qsizetype j = i;
    while (j < s.size() && s.at(j).isDigit())
        ++j;
    if (j < s.size() && s.at(j) == u'.') {
        ++j;
        while (j < s.size() && s.at(j).isDigit())
            ++j;
    }
    // Needs at least one character after the e; if no digit follows the optional sign, j stays
    // before the e, so in "2e+" only "2" is the number.
    if (j + 1 < s.size() && (s.at(j) == u'e' || s.at(j) == u'E')) {
        qsizetype k = j + 1;
        if (k < s.size() && (s.at(k) == u'+' || s.at(k) == u'-'))
            ++k;
        if (k < s.size() && s.at(k).isDigit()) {
            while (k < s.size() && s.at(k).isDigit())
                ++k;
            j = k;
        }
    }
    return j;
}

} // namespace

QList<SqlSozcuk> sqlSozcukle(const QString &s)
{
    QList<SqlSozcuk> sonuc;
    qsizetype i = 0;
    const qsizetype n = s.size();
    // Appends the text from i up to son and moves i there; every branch passes a son greater than
    // i, so the loop always advances.
    auto ekle = [&](SqlSozcuk::Tur tur, qsizetype son) {
        sonuc.append({tur, s.mid(i, son - i)});
        i = son;
    };
    while (i < n) {
        const QChar c = s.at(i);
        const QChar d = i + 1 < n ? s.at(i + 1) : QChar();
        if (c.isSpace()) {
            qsizetype j = i;
            while (j < n && s.at(j).isSpace())
                ++j;
            ekle(SqlSozcuk::Bosluk, j);
        } else if (c == u'-' && d == u'-') {
            // The token stops before the newline, which then becomes part of the next whitespace
            // token.
            const qsizetype j = s.indexOf(u'\n', i);
            ekle(SqlSozcuk::Yorum, j < 0 ? n : j);
        } else if (c == u'/' && d == u'*') {
            const qsizetype j = s.indexOf(QLatin1String("*/"), i + 2);
            // An unclosed block comment runs to the end of the text.
            ekle(SqlSozcuk::Yorum, j < 0 ? n : j + 2);
        } else if (c == u'\'') {
            ekle(SqlSozcuk::Metin, tirnakSonu(s, i, c));
        } else if (c == u'"') {
            ekle(SqlSozcuk::TirnakliAd, tirnakSonu(s, i, c));
        } else if (c.isDigit() || (c == u'.' && d.isDigit())) {
            ekle(SqlSozcuk::Sayi, sayiSonu(s, i));
        } else if (adBasi(c)) {
            qsizetype j = i + 1;
            while (j < n && adDevami(s.at(j)))
                ++j;
            ekle(SqlSozcuk::Ad, j);
        } else if (c == u':' && (d.isLetter() || d == u'_')) {
            qsizetype j = i + 1;
            while (j < n && (s.at(j).isLetterOrNumber() || s.at(j) == u'_'))
                ++j;
            ekle(SqlSozcuk::Parametre, j);
        } else {
            static const char *const ikili[] = {"<>", "<=", ">=", "!=", "||", "::"};
            qsizetype j = i + 1;
            // Takes two characters only when the pair is in the list; any other character is a
            // one-character operator.
            for (const char *op : ikili)
                if (c == QLatin1Char(op[0]) && d == QLatin1Char(op[1]))
                    j = i + 2;
            ekle(SqlSozcuk::Isaret, j);
        }
    }
    return sonuc;
}

int kapananParantez(const QList<SqlSozcuk> &sozcukler, int acilis)
{
    // Parentheses inside literals, quoted names or comments are not operator tokens, so they never
    // change the depth.
    int derinlik = 0;
    for (int i = acilis; i < sozcukler.size(); ++i) {
        if (sozcukler.at(i).isaretMi(u'('))
            ++derinlik;
        else if (sozcukler.at(i).isaretMi(u')') && --derinlik == 0)
            return i;
    }
    return -1;
}

int sonrakiAnlamli(const QList<SqlSozcuk> &sozcukler, int i, int son)
{
    while (i < son && !sozcukler.at(i).anlamliMi())
        ++i;
    return i;
}

QString metinDegeri(const QString &literal)
{
    // Without a closing quote, mid(1, -1) keeps everything after the opening quote; for example
    // 'it''s' becomes it's.
    QString ic = literal.mid(1, literal.size() >= 2 && literal.endsWith(u'\'') ? literal.size() - 2 : -1);
    return ic.replace(QLatin1String("''"), QLatin1String("'"));
}
