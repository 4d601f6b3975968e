#include "appdb/prosedurler/StokProsedurleri.h"

#include "data/Prosedur.h"

#include <QStringList>

// The product figures of the add-to-basket dialog and the quantity still on order.

namespace UrunRakamlari {

namespace {

constexpr int oranSayisi = 7;
constexpr int kampanyaOrani = 5; // the campaign column of the discount chain
constexpr int depoKolonu = 3;

// A campaign that runs now. Open ends (NULL) run forever.
const char *const kampanyaSuruyor = "k.AKTIF = TRUE AND (k.BASLANGIC IS NULL OR k.BASLANGIC <= GETDATE())"
                                    " AND (k.BITIS IS NULL OR k.BITIS >= GETDATE())";

QString oran(int i)
{
    return QStringLiteral("ORAN%1").arg(i);
}

// ", a.X, a.Y" for the carried columns.
QString tasi(const QStringList &kolonlar, const QString &takma)
{
    QString s;
    for (const QString &k : kolonlar)
        s += QStringLiteral(", %1.%2").arg(takma, k);
    return s;
}

} // namespace

QString fiyatlar(const QString &urunKosulu)
{
    Urunler u;
    u.kosul = urunKosulu;
    return fiyatlar(u);
}

QString fiyatlar(const Urunler &urunler)
{
    // Innermost: the condition's rates of the most specific row (the rates are NOT NULL, so
    // the first joined row wins for every column alike) and the running campaigns.
    QStringList kosulOranlari;
    for (int i = 1; i <= oranSayisi; ++i)
        kosulOranlari << QStringLiteral("COALESCE(ku.%1, km.%1, kg.%1, 0) AS K%2").arg(oran(i)).arg(i);
    const QString kaynak =
        QStringLiteral(
            "SELECT s.STOK_KODU, s.SATIS_FIAT1 AS LISTE_FIAT, s.KDV_ORANI, %1%4,\n"
            " COALESCE((SELECT MAX(k.ISKONTO_ORANI) FROM tb_kampanya k WHERE k.ISKONTO_ORANI > 0 AND %3"
            " AND (k.STOK_KODU = s.STOK_KODU OR (COALESCE(k.STOK_KODU, '') = '' AND k.MARKA = s.MARKA))), 0)"
            " AS KMP_ORAN,\n"
            " COALESCE((SELECT MIN(k.KAMPANYA_FIYATI) FROM tb_kampanya k WHERE k.KAMPANYA_FIYATI > 0 AND %3"
            " AND k.STOK_KODU = s.STOK_KODU), 0) AS KMP_FIAT\n"
            "FROM %5 LEFT JOIN tb_carisabit c ON c.cari_kod = :CARIKOD\n"
            " LEFT JOIN tb_kosuliskonto ku ON ku.KOSUL_KODU = c.KOSUL_KODU AND ku.STOK_KODU = s.STOK_KODU"
            " AND ku.MARKA = ''\n"
            " LEFT JOIN tb_kosuliskonto km ON km.KOSUL_KODU = c.KOSUL_KODU AND km.MARKA = s.MARKA"
            " AND km.STOK_KODU = ''\n"
            " LEFT JOIN tb_kosuliskonto kg ON kg.KOSUL_KODU = c.KOSUL_KODU AND kg.MARKA = '' AND kg.STOK_KODU = ''\n"
            "WHERE %2%6")
            .arg(kosulOranlari.join(QStringLiteral(", ")), urunler.kosul, QLatin1String(kampanyaSuruyor),
                 tasi(urunler.tasinan, QStringLiteral("s")), urunler.kaynak, urunler.katmanSonu);

    // Middle: the chain as shown and the list price after it.
    QStringList oranlar;
    QString iskontolu = QStringLiteral("z.LISTE_FIAT");
    for (int i = 1; i <= oranSayisi; ++i) {
        const QString deger = i == kampanyaOrani
                                  ? QStringLiteral("CASE WHEN z.KMP_ORAN > 0 THEN z.KMP_ORAN ELSE z.K%1 END").arg(i)
                                  : QStringLiteral("z.K%1").arg(i);
        oranlar << QStringLiteral("%1 AS %2").arg(deger, oran(i));
        iskontolu += QStringLiteral(" * (100 - %1) / 100").arg(deger);
    }
    const QString zincir = QStringLiteral("SELECT z.STOK_KODU, z.LISTE_FIAT, z.KDV_ORANI, %1, z.KMP_ORAN, z.KMP_FIAT,"
                                          " %2 AS ISKONTOLU%4 FROM (%3) z%5")
                               .arg(oranlar.join(QStringLiteral(", ")), iskontolu, kaynak,
                                    tasi(urunler.tasinan, QStringLiteral("z")), urunler.katmanSonu);

    // Outer: a net-price campaign wins only where it is cheaper for the customer.
    QStringList kolonlar;
    for (int i = 1; i <= oranSayisi; ++i)
        kolonlar << QStringLiteral("f.") + oran(i);
    const QString netKampanya = QStringLiteral("f.KMP_FIAT > 0 AND f.KMP_FIAT < f.ISKONTOLU");
    const QString net = QStringLiteral("CASE WHEN %1 THEN f.KMP_FIAT ELSE f.ISKONTOLU END").arg(netKampanya);
    return QStringLiteral("SELECT f.STOK_KODU, f.LISTE_FIAT, %1,\n"
                          " CASE WHEN %2 THEN 1 WHEN f.KMP_ORAN > 0 THEN 2 ELSE 0 END AS KAMPANYA,\n"
                          " %3 AS NETMALIYET, %3 * (100 + f.KDV_ORANI) / 100 AS KDVNETMALIYET%5\n"
                          "FROM (%4) f")
        .arg(kolonlar.join(QStringLiteral(", ")), netKampanya, net, zincir, tasi(urunler.tasinan, QStringLiteral("f")));
}

QString stoklar(const QString &urunKosulu)
{
    Urunler u;
    u.kosul = urunKosulu;
    return stoklar(u);
}

QString stoklar(const Urunler &urunler)
{
    QStringList bakiyeler, durumlar;
    for (int d = 1; d <= depoKolonu; ++d) {
        bakiyeler << QStringLiteral("COALESCE((SELECT SUM(p.TOP_GIRIS_MIK - p.TOP_CIKIS_MIK) FROM TBLSTOKPH p"
                                    " JOIN tb_depo d ON d.DEPO_KODU = p.DEPO_KODU"
                                    " WHERE p.STOK_KODU = s.STOK_KODU AND d.KOLON = %1), 0) AS STOK_BAKIYE%1")
                         .arg(d);
        durumlar << QStringLiteral("x.STOK_BAKIYE%1, CASE WHEN x.STOK_BAKIYE%1 > x.ASGARI_STOK AND x.STOK_BAKIYE%1 > 0"
                                   " THEN '1VAR' WHEN x.STOK_BAKIYE%1 > 0 THEN '2KRT'"
                                   " WHEN x.STOK_BAKIYE > 0 THEN '5YOK' ELSE x.STOK_DURUM END AS STOK_DURUM%1")
                        .arg(d);
    }
    return QStringLiteral("SELECT x.STOK_KODU, x.STOK_BAKIYE, x.STOK_DURUM, x.TSTOKDURUM, %1%4\n"
                          "FROM (SELECT s.STOK_KODU, s.ASGARI_STOK, s.FABRIKA_STOK AS TSTOKDURUM, v.STOK_BAKIYE,"
                          " v.stok_durum AS STOK_DURUM, %2%5\n"
                          " FROM %6 LEFT JOIN VW_LISTE v ON v.stok_kodu = s.STOK_KODU WHERE %3%7) x")
        .arg(durumlar.join(QStringLiteral(", ")), bakiyeler.join(QStringLiteral(", ")), urunler.kosul,
             tasi(urunler.tasinan, QStringLiteral("x")), tasi(urunler.tasinan, QStringLiteral("s")), urunler.kaynak,
             urunler.katmanSonu);
}

} // namespace UrunRakamlari

namespace {

// One product for one customer, as the add-to-basket dialog needs it; no row for an
// unknown product. KISIT is the card's cash-discount limit (0: none offered), UYARI its
// question (empty: none asked).
void qp_StokBilgiGetir(ProsedurBaglami &b)
{
    const QString urun = QStringLiteral("s.STOK_KODU = :STOK_KODU");
    b.sonuc(QStringLiteral("SELECT f.LISTE_FIAT, f.NETMALIYET, f.KDVNETMALIYET, d.STOK_DURUM, d.STOK_DURUM1,"
                           " d.STOK_DURUM2, d.TSTOKDURUM, s.STOK_ADI, s.BR1_PAYDA, s.ISKONTO_KISIT AS KISIT, s.OLCU_BR1,"
                           " s.BR2_PAYDA, s.RESIM_VAR AS IMG, COALESCE(s.UYARI, '') AS UYARI\n"
                           "FROM TB_STOKSABIT s JOIN (%1) f ON f.STOK_KODU = s.STOK_KODU\n"
                           " JOIN (%2) d ON d.STOK_KODU = s.STOK_KODU\n"
                           "WHERE s.STOK_KODU = :STOK_KODU")
                .arg(UrunRakamlari::fiyatlar(urun), UrunRakamlari::stoklar(urun)));
}

// What the customer still waits for of a product: the undelivered rest of the open lines of
// its ERP orders (as the order-closing lists count them: not closed from the ERP side, not
// reserved), and the lines of its orders not yet in the ERP (waiting, or failed transfer,
// which goes back to waiting). One row, 0 when nothing is open.
void qp_BekleyenSiparisMiktar(ProsedurBaglami &b)
{
    b.sonuc(QStringLiteral(
        "SELECT COALESCE((SELECT SUM(t.STHAR_GCMIK - t.FIRMA_DOVTUT) FROM TBLSIPATRA t"
        " WHERE t.STOK_KODU = :STOKKODU AND t.STHAR_GCKOD = 'C' AND t.STHAR_HTUR = 'H'"
        " AND t.STHAR_ACIKLAMA = :CARIKODU AND t.STHAR_GCMIK > t.FIRMA_DOVTUT AND COALESCE(t.C_YEDEK6, '') <> 'P'"
        " AND NOT EXISTS (SELECT 1 FROM TBLSIPAMAS m WHERE m.FATIRS_NO = t.FISNO AND m.FTIRSIP = t.STHAR_FTIRSIP"
        " AND m.CARI_KODU = t.STHAR_ACIKLAMA AND m.UPDATE_KODU = 'Y')), 0)\n"
        " + COALESCE((SELECT SUM(d.miktar) FROM tb_siparisdetay d JOIN tb_siparis o ON o.siparis_no = d.siparis_no"
        " WHERE d.stok_kodu = :STOKKODU AND o.cari_kodu = :CARIKODU AND o.onaylanmis IN ('H', 'X')), 0)"
        " AS BEKLEYEN_MIKTAR"));
}

} // namespace

void stokProsedurleriniKaydet()
{
    using P = ProsedurParametresi;
    ProsedurKaydi::ekle({"qp_StokBilgiGetir", {P{"STOK_KODU", QMetaType::QString}, P{"CARIKOD", QMetaType::QString}},
                         false, qp_StokBilgiGetir});
    ProsedurKaydi::ekle({"qp_BekleyenSiparisMiktar",
                         {P{"STOKKODU", QMetaType::QString}, P{"CARIKODU", QMetaType::QString}}, false,
                         qp_BekleyenSiparisMiktar});
}
