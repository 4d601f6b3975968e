/*
 * Runs the two database statements of the virtual-POS page through Sorgu on a connection the
 * caller passes in: a stored procedure that records a direct payment request and returns its
 * number in the ODEMENO output, and a lookup of the address of the second payment system. The
 * functions bind every parameter of their statement before opening it, and database errors are not
 * caught here.
 */
#include "finance/SanalPosOkumalari.h"

#include "data/IfadeKatalogu.h"
#include "data/Sorgu.h"
#include "data/VeritabaniHatasi.h"

namespace SanalPosOkumalari {

namespace {

const Ifade qryDirekOdemeIstekKayit{"qryDirekOdemeIstekKayit",
                                    "EXEC qp_OdemeIstekKaydet :CARIKOD,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:TUMU,"
                                    ":SIPARISNOT,:SEVKTIPI,:SEVKFIRMA,:GONDERENID,:NAKLIYE,:SUBEKODU,:DEPOKODU,:TUTAR,"
                                    ":ODEMENO",
                                    {{"CARIKOD", QStringLiteral("C0001")},
                                     {"PLASIYERMI", QStringLiteral("H")},
                                     {"PLASIYERKODU", QString()},
                                     {"TERMINALNO", 1},
                                     {"TUMU", false},
                                     {"SIPARISNOT", QStringLiteral("DIREK POS")},
                                     {"SEVKTIPI", QString()},
                                     {"SEVKFIRMA", QString()},
                                     {"GONDERENID", QStringLiteral("C0001")},
                                     {"NAKLIYE", 0.0},
                                     {"SUBEKODU", QString()},
                                     {"DEPOKODU", QString()},
                                     {"TUTAR", 0.0},
                                     {"ODEMENO", 0}}};

const Ifade qryDigerSanalPos{"qryDigerSanalPos",
                             "select * from tb_snlps_DigerOdemeSistemleri where ISAKTIF = 1 and SISTEM_ADI = :SISTEM",
                             {{"SISTEM", QStringLiteral("PAYTR")}}};

} // namespace

int direkOdemeIstegi(Baglanti &db, const DirekOdeme &istek)
{
    Sorgu q(db, qryDirekOdemeIstekKayit);
    // The request gets a 90-second time-out instead of the default.
    q.setZamanAsimi(90);
    q.bagla(QStringLiteral("CARIKOD"), istek.cariKodu);
    q.bagla(QStringLiteral("PLASIYERMI"), istek.plasiyermi);
    // Only the customer code, the representative flag, the terminal and the sender come from the
    // request; the representative code, TUMU, the order note "DIREK POS", shipping, branch, depot,
    // amount and ODEMENO are fixed values.
    q.bagla(QStringLiteral("PLASIYERKODU"), QString());
    q.bagla(QStringLiteral("TERMINALNO"), istek.terminalNo);
    q.bagla(QStringLiteral("TUMU"), false);
    q.bagla(QStringLiteral("SIPARISNOT"), QStringLiteral("DIREK POS"));
    q.bagla(QStringLiteral("SEVKTIPI"), QString());
    q.bagla(QStringLiteral("SEVKFIRMA"), QString());
    q.bagla(QStringLiteral("GONDERENID"), istek.gonderenId);
    q.bagla(QStringLiteral("NAKLIYE"), 0.0);
    q.bagla(QStringLiteral("SUBEKODU"), QString());
    q.bagla(QStringLiteral("DEPOKODU"), QString());
    q.bagla(QStringLiteral("TUTAR"), 0.0);
    q.bagla(QStringLiteral("ODEMENO"), 0);
    q.ac();
    // The number is read from the output parameter after ac(); a null value throws, because no
    // request number can be given back.
    const QVariant no = q.cikti(QStringLiteral("ODEMENO"));
    if (no.isNull())
        throw VeritabaniHatasi(QStringLiteral("Ödeme isteğinin numarası alınamadı."));
    // A 0 with a result row whose RED column holds text throws that text. A 0 without rows, or
    // with an empty RED, is returned as 0; a non-zero number is returned even when RED has text.
    // For example ODEMENO 57 returns 57.
    if (no.toInt() == 0 && !q.bos()) {
        if (const QString red = q.deger(QStringLiteral("RED")).toString(); !red.isEmpty())
            throw VeritabaniHatasi(red);
    }
    return no.toInt();
}

std::optional<QString> digerOdemeSistemiAdresi(Baglanti &db)
{
    Sorgu q(db, qryDigerSanalPos);
    q.bagla(QStringLiteral("SISTEM"), QString::fromLatin1(DigerOdemeSistemi));
    q.ac();
    // Only active rows are selected, so an inactive or missing system gives nothing; otherwise the
    // URL column of the first row is returned as text.
    if (q.bos())
        return std::nullopt;
    return q.deger(QStringLiteral("URL")).toString();
}

} // namespace SanalPosOkumalari
