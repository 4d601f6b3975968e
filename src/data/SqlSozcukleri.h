#pragma once
#include <QList>
#include <QString>

// The words of an SQL text, as far as the statement adaptation and the parameter binding
// need them: string literals and quoted names stay whole (so nothing inside them is ever
// rewritten), comments are recognised, ":NAME" is a parameter.
struct SqlSozcuk
{
    enum Tur {
        Bosluk,      // spaces, tabs, line breaks
        Yorum,       // -- to the end of the line, or /* ... */
        Metin,       // 'string literal' with '' inside
        TirnakliAd,  // "quoted name"
        Sayi,        // 12, 1.5, .5, 1e3
        Ad,          // name or keyword; may start with @ or #
        Parametre,   // :NAME
        Isaret       // operator or punctuation: ( ) , . + - * / = <> <= >= != || :: ; ...
    };
    Tur tur;
    QString metin;

    bool isaretMi(QChar c) const { return tur == Isaret && metin.size() == 1 && metin.at(0) == c; }
    bool adMi(const char *ad) const { return tur == Ad && metin.compare(QLatin1String(ad), Qt::CaseInsensitive) == 0; }
    bool anlamliMi() const { return tur != Bosluk && tur != Yorum; }
};

QList<SqlSozcuk> sqlSozcukle(const QString &sql);

// Index of the parenthesis that closes the one at acilis, or -1.
int kapananParantez(const QList<SqlSozcuk> &sozcukler, int acilis);
// First index >= i, below son, that is neither space nor comment; son when none.
int sonrakiAnlamli(const QList<SqlSozcuk> &sozcukler, int i, int son);
// The value of a string literal: outer quotes removed, '' back to '.
QString metinDegeri(const QString &literal);
