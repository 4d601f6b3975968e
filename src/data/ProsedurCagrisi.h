#pragma once
#include "data/IfadeCalistirici.h"

#include <QList>
#include <QSqlQuery>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <optional>

class Baglanti;

// A procedure call as statements write it: "EXEC qp_X :A, 'text', 3, NULL",
// "exec qp_X @P = :A", or the bare "qp_X :A, :B".
struct ProsedurCagrisi
{
    struct Arguman
    {
        QString ad;        // "@P = ..." form: parametreAdi of P; empty for positional
        QString parametre; // ":NAME" argument: parametreAdi of NAME
        QVariant deger;    // literal argument (when parametre is empty)
    };
    QString ad;
    QList<Arguman> argumanlar;
};

// nullopt when the text is not a procedure call; a malformed call throws VeritabaniHatasi.
std::optional<ProsedurCagrisi> prosedurCagrisiCoz(const QString &sql);

// Runs the registered procedure: arguments by declared order or by name, converted to the
// declared types, the body in one transaction when it writes (rolled back on any error),
// then its final SELECT on sonucSorgusu. Returns the OUTPUT parameters by parametreAdi.
QVariantMap prosedurCalistir(const ProsedurCagrisi &cagri, Baglanti &baglanti, const DegerBulucu &bagliDegerler,
                             QSqlQuery &sonucSorgusu);

// The same, the final SELECT (T-SQL text and its values) handed to sonucAc instead of run,
// inside the procedure's transaction when it writes.
using SonucAcici = std::function<void(const QString &tsql, const DegerBulucu &degerler)>;
QVariantMap prosedurCalistir(const ProsedurCagrisi &cagri, Baglanti &baglanti, const DegerBulucu &bagliDegerler,
                             const SonucAcici &sonucAc);
