/*
 * Runs the simple reads of the stock movement windows and prepares the two movement procedures.
 * yillar, oncekiKod and cariGrubu open their query at once and return plain values.
 * cariStokHareketleri and stokHareketleri only bind their parameters and return the unopened
 * query, which the grid model opens. Each Ifade registers its statement with example values for
 * the statement catalogue. Both procedure builders pass the representative code through
 * plasiyerDegeri.
 */
#include "catalogue/StokHareketOkumalari.h"

#include "data/IfadeKatalogu.h"
#include "data/Sorgu.h"

#include <QSqlRecord>

namespace StokHareketOkumalari {

namespace {

const QString ornekStok = QStringLiteral("VAL-007919");

const Ifade qryYil{"qryYil", "SELECT SIRKET,YIL FROM TB_STOKTABLO ORDER BY YIL DESC"};
const Ifade qryOncekiKod{"qryOncekiKod", "SELECT ONCEKI_KOD FROM TB_STOKSABIT WHERE STOK_KODU = :STKODU",
                         {{"STKODU", ornekStok}}};
const Ifade qryCariGrup{"qryCariGrup", "SELECT CARI_KOD FROM VW_CARI WHERE AYNICARI <> '' AND AYNICARI =:AYNICARI",
                        {{"AYNICARI", QStringLiteral("G001")}}};
const Ifade spCariStokHareket{"spCariStokHareket", "EXEC qp_GetCariStokHareket :STOKKODU,:CARIKOD,:YIL,:PLASIYERKODU",
                              {{"STOKKODU", ornekStok},
                               {"CARIKOD", QStringLiteral("C0001")},
                               {"YIL", QStringLiteral("2026")},
                               {"PLASIYERKODU", QStringLiteral("P01")}}};
const Ifade spStokHareket{"spStokHareket", "EXEC qp_GetStokHareket :STOKKODU,:SUBEKODU,:YIL,:PLASIYERKODU",
                          {{"STOKKODU", ornekStok},
                           {"SUBEKODU", 0},
                           {"YIL", QStringLiteral("2026")},
                           {"PLASIYERKODU", QStringLiteral("P01")}}};

// A representative code as the procedures take it: NULL when there is none.
QVariant plasiyerDegeri(const QString &kod)
{
    // A null variant typed as a string reaches the procedure as NULL, not as an empty string.
    return kod.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(kod);
}

} // namespace

QList<Yil> yillar(Baglanti &db)
{
    Sorgu q(db, qryYil);
    QList<Yil> liste;
    // The statement's ORDER BY YIL DESC is what makes the list newest first.
    for (q.ac(); !q.sonda(); q.sonraki())
        liste << Yil{q.deger(QStringLiteral("SIRKET")).toString(), q.deger(QStringLiteral("YIL")).toInt()};
    return liste;
}

QString oncekiKod(Baglanti &db, const QString &stokKodu)
{
    Sorgu q(db, qryOncekiKod);
    q.bagla(QStringLiteral("STKODU"), stokKodu);
    q.ac();
    // No row gives an empty code. Spaces around a stored code are dropped, so a blank value also
    // counts as empty.
    return q.bos() ? QString() : q.kayit().value(0).toString().trimmed();
}

QStringList cariGrubu(Baglanti &db, const QString &ayniCari)
{
    QStringList kodlar;
    // An empty group returns before querying. The statement's AYNICARI <> '' would match nothing
    // for it anyway.
    if (ayniCari.isEmpty())
        return kodlar;
    Sorgu q(db, qryCariGrup);
    q.bagla(QStringLiteral("AYNICARI"), ayniCari);
    for (q.ac(); !q.sonda(); q.sonraki())
        kodlar << q.kayit().value(0).toString();
    return kodlar;
}

std::unique_ptr<Sorgu> cariStokHareketleri(Baglanti &db, const QString &stokKodu, const QString &cariKod,
                                           const QString &yil, const QString &plasiyerKodu)
{
    auto q = std::make_unique<Sorgu>(db, spCariStokHareket);
    q->bagla(QStringLiteral("STOKKODU"), stokKodu);
    q->bagla(QStringLiteral("CARIKOD"), cariKod);
    q->bagla(QStringLiteral("YIL"), yil);
    q->bagla(QStringLiteral("PLASIYERKODU"), plasiyerDegeri(plasiyerKodu));
    return q;
}

std::unique_ptr<Sorgu> stokHareketleri(Baglanti &db, const QString &stokKodu, const QString &yil,
                                       const QString &plasiyerKodu)
{
    auto q = std::make_unique<Sorgu>(db, spStokHareket);
    q->bagla(QStringLiteral("STOKKODU"), stokKodu);
    // The branch code is always sent as 0.
    q->bagla(QStringLiteral("SUBEKODU"), 0);
    q->bagla(QStringLiteral("YIL"), yil);
    q->bagla(QStringLiteral("PLASIYERKODU"), plasiyerDegeri(plasiyerKodu));
    return q;
}

} // namespace StokHareketOkumalari
