#pragma once
#include "data/IfadeCalistirici.h"

#include <QList>
#include <QMetaType>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <memory>

class Baglanti;
class ProsedurBaglami;

// The stored procedures of the application database are C++ functions registered under
// their qp_ names; "EXEC qp_X ..." in any statement runs them (see Sorgu).

struct ProsedurParametresi
{
    QString ad;                                     // without '@'
    QMetaType::Type tur = QMetaType::UnknownType;   // arguments are converted to it
    bool cikti = false;                             // OUTPUT (also an input)
};

struct Prosedur
{
    QString ad;
    QList<ProsedurParametresi> parametreler; // declared order = positional order of EXEC
    bool yazar = false;                      // writes: the body runs in one transaction
    std::function<void(ProsedurBaglami &)> govde;
};

class ProsedurKaydi
{
public:
    // A second procedure of the same name (any case) is a programming error: std::logic_error.
    static void ekle(Prosedur prosedur);
    // By name, ignoring case; null when absent.
    static std::shared_ptr<const Prosedur> bul(const QString &ad);
    static QStringList adlar(); // sorted
    static bool kaldir(const QString &ad);
};

// What a procedure body sees: its connection, its arguments, its outputs, and the rows it
// leaves for the caller (a final SELECT, which the caller's Sorgu then reads).
class ProsedurBaglami
{
public:
    // girdiler: every declared parameter by parametreAdi, converted to its type.
    ProsedurBaglami(Baglanti &baglanti, const Prosedur &prosedur, QVariantMap girdiler);

    Baglanti &baglanti() { return m_baglanti; }
    // An argument by name (with or without '@', any case). An undeclared name is a
    // programming error: std::invalid_argument.
    QVariant girdi(const QString &ad) const;
    // Sets an OUTPUT parameter; an undeclared or input-only name is std::invalid_argument.
    void cikti(const QString &ad, const QVariant &deger);

    // Runs a statement (T-SQL style, adapted like every statement; "EXEC qp_Y ..." runs that
    // procedure). ":NAME" takes its value from p, else from the procedure's argument of that
    // name. Throws VeritabaniHatasi.
    QSqlQuery calistir(const QString &sql, const QVariantMap &p = {});
    // The rows of the procedure: a SELECT run after the body (temp tables allowed).
    void sonuc(const QString &select, const QVariantMap &p = {});

    // For the caller.
    QVariantMap ciktilar() const; // every OUTPUT parameter: set value, else its input
    bool sonucVar() const { return !m_sonucIfadesi.isEmpty(); }
    QString sonucIfadesi() const { return m_sonucIfadesi; }
    DegerBulucu sonucDegerleri() const { return bulucu(m_sonucParametreleri); }

private:
    const ProsedurParametresi &parametre(const QString &ad) const;
    DegerBulucu bulucu(const QVariantMap &p) const;

    Baglanti &m_baglanti;
    const Prosedur &m_prosedur;
    QVariantMap m_girdiler;
    QVariantMap m_ciktilar;
    QString m_sonucIfadesi;
    QVariantMap m_sonucParametreleri;
};
