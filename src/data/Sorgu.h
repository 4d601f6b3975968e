#pragma once
#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <QVariantMap>

class Baglanti;

// The query object of every window: a statement as the program writes it (T-SQL with
// ":NAME" parameters, adapted to the engine), its bound values, and its rows.
//
//     Sorgu q(baglanti, "SELECT CARI_ISIM FROM VW_CARI WHERE CARI_KOD = :KOD");
//     q.bagla("KOD", kod);
//     for (q.ac(); !q.sonda(); q.sonraki())
//         liste << q.deger("cari_isim").toString();
//
// "EXEC qp_X :A, 'text', 3", "exec qp_X @P = :A" and a bare "qp_X :A" run the registered
// procedure (Prosedur.h); its rows are read like any statement's and its OUTPUT parameters
// through cikti(). setProsedur() is the stored-procedure-component style: every bound value
// goes to the parameter of the same name. Errors throw VeritabaniHatasi with the engine's
// text. A Sorgu must not outlive its Baglanti.
class Sorgu
{
public:
    explicit Sorgu(Baglanti &baglanti, const QString &sql = QString());

    void setSql(const QString &sql); // bound values stay
    QString sql() const { return m_sql; }
    void setProsedur(const QString &ad);
    QString prosedur() const { return m_prosedur; }
    // Seconds for the long statements (90); 0 keeps the connection's own (5).
    void setZamanAsimi(int sn) { m_zamanAsimiSn = sn; }

    // Name with or without ':' or '@', any case. The QVariant's type is the bound type; a
    // null QVariant (of any type) is NULL.
    void bagla(const QString &ad, const QVariant &deger);
    void baglamalariTemizle() { m_degerler.clear(); }

    // Runs and stands on the first row (if any).
    void ac();
    // Runs a statement without reading rows; the number of rows it changed (-1 for a procedure).
    int calistir();
    // Releases the rows (and SQLite's read lock).
    void kapat();

    bool ilk();
    bool sonraki();
    bool sonda() const;  // past the last row, or no rows
    bool bos() const;    // the result has no rows
    // The current row's value of a column, by name in any case (invalid QVariant when there
    // is no current row); an unknown column throws VeritabaniHatasi.
    QVariant deger(const QString &kolon) const;
    QSqlRecord kayit() const;
    // A procedure's OUTPUT parameter after the run (name with or without '@'); invalid
    // QVariant when the procedure has no such parameter.
    QVariant cikti(const QString &ad) const;

    QSqlQuery &sorgu() { return m_sorgu; }
    Baglanti &baglanti() const { return m_baglanti; }

private:
    void yurut();

    Baglanti &m_baglanti;
    QString m_sql;
    QString m_prosedur;
    int m_zamanAsimiSn = 0;
    QHash<QString, QVariant> m_degerler;
    QSqlQuery m_sorgu;
    QSqlRecord m_kolonlar;
    QVariantMap m_ciktilar;
    bool m_bos = true;
    bool m_prosedurMu = false;
};
