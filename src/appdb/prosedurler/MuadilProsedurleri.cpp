#include "appdb/prosedurler/MuadilProsedurleri.h"

#include "appdb/MetinKatlama.h"
#include "data/Baglanti.h"
#include "data/MotorLehcesi.h"
#include "data/Prosedur.h"

#include <QStringList>

namespace {

void qp_HizliStok(ProsedurBaglami &b)
{
    const MotorLehcesi &l = MotorLehcesi::icin(b.baglanti().motor());
    QStringList kosullar;
    QVariantMap degerler;

    const QStringList kelimeler = engChange(b.girdi(QStringLiteral("METIN")).toString()).split(u' ', Qt::SkipEmptyParts);
    for (int i = 0; i < kelimeler.size(); ++i) {
        const QString ad = QStringLiteral("HIZLI_K%1").arg(i);
        kosullar << l.icerir(QStringLiteral("s.ARAMA_ANAHTARI"), QLatin1Char(':') + ad);
        degerler.insert(ad, kelimeler.at(i));
    }
    const QString marka = b.girdi(QStringLiteral("MARKA")).toString();
    if (!marka.isEmpty()) {
        kosullar << QStringLiteral("s.MARKA = :HIZLI_MARKA");
        degerler.insert(QStringLiteral("HIZLI_MARKA"), marka);
    }
    const QString muadil = b.girdi(QStringLiteral("MUADILID")).toString().trimmed();
    if (!muadil.isEmpty()) {
        bool sayi = false;
        const qlonglong no = muadil.toLongLong(&sayi);
        if (sayi && no >= 0) {
            kosullar << QStringLiteral("s.MUADILID = :HIZLI_MUADIL");
            degerler.insert(QStringLiteral("HIZLI_MUADIL"), no);
        } else {
            kosullar << QStringLiteral("1 = 0");
        }
    }

    // The products are found and ordered first; the balance is worked out only for the rows
    // read (a sort would otherwise sum the warehouses of every match before the first row).
    QString urunler = QStringLiteral("SELECT s.* FROM TB_STOKSABIT s");
    if (!kosullar.isEmpty())
        urunler += QStringLiteral(" WHERE ") + kosullar.join(QStringLiteral(" AND "));
    urunler += QStringLiteral(" ORDER BY s.STOK_KODU") + l.katmanSonu();

    QStringList kolonlar{QStringLiteral("CASE WHEN s.RESIM_VAR = 1 THEN '1' ELSE '0' END AS IMG"),
                         QStringLiteral("s.STOK_KODU"),
                         QStringLiteral("s.STOK_ADI"),
                         QStringLiteral("s.URETICI_KODU"),
                         QStringLiteral("COALESCE((SELECT SUM(p.TOP_GIRIS_MIK - p.TOP_CIKIS_MIK) FROM TBLSTOKPH p"
                                        " WHERE p.STOK_KODU = s.STOK_KODU), 0) AS STOK_BAKIYE"),
                         QStringLiteral("s.SATIS_FIAT1 AS SATIS1"),
                         QStringLiteral("s.MUADILID AS MUADIL_KOD"),
                         QStringLiteral("s.MARKA"),
                         QStringLiteral("s.GRUP_KODU")};
    for (int i = 1; i <= 5; ++i)
        kolonlar << QStringLiteral("s.KOD_%1").arg(i);
    for (int i = 1; i <= 8; ++i)
        kolonlar << QStringLiteral("s.KULL%1S").arg(i);
    b.sonuc(QStringLiteral("SELECT %1 FROM (%2) s").arg(kolonlar.join(QStringLiteral(", ")), urunler), degerler);
}

} // namespace

void muadilProsedurleriniKaydet()
{
    using P = ProsedurParametresi;
    ProsedurKaydi::ekle({"qp_HizliStok",
                         {P{"METIN", QMetaType::QString}, P{"MARKA", QMetaType::QString}, P{"MUADILID", QMetaType::QString}},
                         false,
                         qp_HizliStok});
}
