#pragma once
#include <QList>
#include <QString>
#include <QVariantMap>

// Every statement text of the program is declared once, next to the code that runs it:
//
//     const Ifade qryLogout{"qryLogout", "exec qp_Logout :ID", {{"ID", 1}}};
//
// with example values for its parameters (their types are the bound types). Each
// declaration registers itself, so the catalogue test runs every statement of the program
// on every engine. Declare statements at namespace scope in a .cpp file (a declaration in
// a header would exist once per including file); a name used twice is a programming error
// (std::logic_error, at start-up).
class Ifade
{
public:
    Ifade(const char *ad, const char *metin, QVariantMap ornekDegerler = {});
    // A text composed at start-up (e.g. an UPDATE over a list of columns).
    Ifade(const char *ad, QString metin, QVariantMap ornekDegerler = {});
    ~Ifade();
    Ifade(const Ifade &) = delete;
    Ifade &operator=(const Ifade &) = delete;

    const QString &ad() const { return m_ad; }
    const QString &metin() const { return m_metin; }
    const QVariantMap &ornekDegerler() const { return m_ornekDegerler; }
    operator QString() const { return m_metin; }

private:
    QString m_ad;
    QString m_metin;
    QVariantMap m_ornekDegerler;
};

class IfadeKatalogu
{
public:
    static QList<const Ifade *> hepsi(); // sorted by name
    static const Ifade *bul(const QString &ad);
};
