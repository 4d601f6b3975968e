/*
 * Builds the priced basket query shared by the basket procedures and the payment request, and
 * registers the basket's read and delete procedures. fiyatliSepetSatirlari nests three SELECTs:
 * first the basket rows joined with the product card, the search's price and stock figures, and
 * the colour and equivalents codes; then the net unit price; then the VAT-inclusive and line
 * totals. It returns SQL text and adds its own bound values to the caller's map, so callers wrap
 * it as a subquery and pass that map along. kapsam supplies the scope condition from CARIKOD and,
 * unless TUMU is set, from the writer fields.
 */
#include "appdb/prosedurler/SepetProsedurleri.h"

#include "appdb/prosedurler/StokProsedurleri.h"
#include "data/Baglanti.h"
#include "data/MotorLehcesi.h"
#include "data/Prosedur.h"

#include <QDateTime>

namespace {

// The rows of the scope. The user's own rows compare an empty representative code with a
// missing one alike: a customer login writes whichever it has.
QString kapsam(ProsedurBaglami &b, const QString &takma)
{
    // With takma "b" and no TUMU, this gives b.cari_kodu = :CARIKOD AND b.plasiyermi = :PLASIYERMI
    // AND the writer's code and terminal.
    QString kosul = QStringLiteral("%1.cari_kodu = :CARIKOD").arg(takma);
    if (!b.girdi(QStringLiteral("TUMU")).toBool())
        kosul += QStringLiteral(" AND %1.plasiyermi = :PLASIYERMI AND COALESCE(%1.plasiyer_kodu, '') ="
                                " COALESCE(:PLASIYERKODU, '') AND %1.terminal_no = :TERMINALNO")
                     .arg(takma);
    return kosul;
}

} // namespace

QString fiyatliSepetSatirlari(ProsedurBaglami &b, QVariantMap &degerler)
{
    // The engine dialect supplies the existence test for the follow list and the text that closes
    // each nested layer.
    const MotorLehcesi &l = MotorLehcesi::icin(b.baglanti().motor());
    // The figures only for the products of the customer's basket.
    const QString urunler = QStringLiteral("s.STOK_KODU IN (SELECT sb.stok_kodu FROM tb_sepet sb"
                                           " WHERE sb.cari_kodu = :CARIKOD)");
    // The search's colour and equivalents codes, so a row looks in the basket as it did
    // in the search: RENK1 1 new, 2 re-priced within 30 days, 3 on the customer's follow
    // list; muadil 1 another active member of the group has stock, 2 none has.
    degerler.insert(QStringLiteral("SEPET_FIYAT_SINIRI"), QDateTime::currentDateTime().addDays(-30));
    const QString renk =
        QStringLiteral("CASE WHEN s.YENI = TRUE THEN 1 WHEN s.FIYAT_DEGISIM_ZAMANI >= :SEPET_FIYAT_SINIRI THEN 2"
                       " WHEN %1 THEN 3 ELSE 0 END")
            .arg(l.varMi(QStringLiteral("SELECT 1 FROM tb_stoktakiplistesi t WHERE t.CARI_KODU = :CARIKOD"
                                        " AND t.STOK_KODU = s.STOK_KODU")));
    // MIN over the other active members of the group gives 1 when any of them has positive summed
    // stock, and 2 otherwise. No other member, or a MUADILID of 0 or less, gives NULL, which
    // becomes 0.
    const QString muadil =
        QStringLiteral("COALESCE((SELECT MIN(CASE WHEN (SELECT SUM(p.TOP_GIRIS_MIK - p.TOP_CIKIS_MIK) FROM TBLSTOKPH p"
                       " WHERE p.STOK_KODU = e.STOK_KODU) > 0 THEN 1 ELSE 2 END) FROM TB_STOKSABIT e"
                       " WHERE e.MUADILID = s.MUADILID AND s.MUADILID > 0 AND e.STOK_KODU <> s.STOK_KODU"
                       " AND e.AKTIF = TRUE), 0)");
    // ORAN1 to ORAN7 of the figures, passed through as columns.
    QStringList oranlar;
    for (int i = 1; i <= 7; ++i)
        oranlar << QStringLiteral("f.ORAN%1").arg(i);

    // Inner: the basket row with the card and the search's figures (f is missing for a
    // product gone from the catalogue).
    const QString ic =
        QStringLiteral(
            "SELECT b.inckeyno AS INCKEYNO, b.sp_onay, b.stok_kodu, COALESCE(s.STOK_ADI, '') AS STOK_ADI,"
            " COALESCE(s.RESIM_VAR, 0) AS IMG, COALESCE(b.sp_not, '') AS sp_not, b.kayit_id AS sepet_kayit,"
            " COALESCE(s.URETICI_KODU, '') AS uretici_kodu, b.kayit_zamani, COALESCE(s.MARKA, '') AS marka,"
            " %1 AS muadil, COALESCE(s.MUADILID, 0) AS muadil_kod, b.miktar,"
            " d.STOK_DURUM AS stok_durum, d.STOK_DURUM1 AS stok_durum1, d.STOK_DURUM2 AS stok_durum2,"
            " d.STOK_DURUM3 AS stok_durum3, d.TSTOKDURUM, d.STOK_BAKIYE, d.STOK_BAKIYE1, d.STOK_BAKIYE2,"
            " d.STOK_BAKIYE3, COALESCE(s.OLCU_BR1, '') AS olcu_br1, f.LISTE_FIAT AS Liste_fiat, %2,"
            " b.cep_isk, b.OZELFIYAT, f.NETMALIYET AS ARA_NET, s.KDV_ORANI, COALESCE(s.RAF_KODU, '') AS raf_kodu,"
            " COALESCE(f.KAMPANYA, 0) AS KAMPANYA, COALESCE(%3, 0) AS RENK1,"
            " CASE WHEN f.STOK_KODU IS NULL THEN 1 ELSE 0 END AS URUN_YOK\n"
            "FROM tb_sepet b LEFT JOIN TB_STOKSABIT s ON s.STOK_KODU = b.stok_kodu\n"
            " LEFT JOIN (%4) f ON f.STOK_KODU = b.stok_kodu AND s.AKTIF = TRUE\n"
            " LEFT JOIN (%5) d ON d.STOK_KODU = b.stok_kodu\n"
            "WHERE %6%7")
            .arg(muadil, oranlar.join(QStringLiteral(", ")), renk, UrunRakamlari::fiyatlar(urunler),
                 UrunRakamlari::stoklar(urunler), kapsam(b, QStringLiteral("b")), l.katmanSonu());
    // Middle: the unit price the customer pays; without a discount of the row exactly the
    // search's.
    const QString net = QStringLiteral("SELECT i.*, CASE WHEN i.URUN_YOK = 1 THEN NULL WHEN i.OZELFIYAT > 0 THEN"
                                       " i.OZELFIYAT WHEN i.cep_isk > 0 THEN i.ARA_NET * (100 - i.cep_isk) / 100"
                                       " ELSE i.ARA_NET END AS NETMALIYET"
                                       " FROM (%1) i%2")
                            .arg(ic, l.katmanSonu());
    // Takes the middle layer's NETMALIYET: an OZELFIYAT above 0 wins, otherwise cep_isk applies,
    // so ARA_NET 80 with cep_isk 10 gives 72. With KDV_ORANI 18 and miktar 2, that gives
    // KDVNETMALIYET 84.96, NETTOPLAM 144 and KDVLINETTOPLAM 169.92. A product that has left the
    // catalogue has a NULL NETMALIYET, so all three are NULL as well.
    return QStringLiteral("SELECT n.*, n.NETMALIYET * (100 + n.KDV_ORANI) / 100 AS KDVNETMALIYET,"
                          " n.NETMALIYET * n.miktar AS NETTOPLAM,"
                          " n.NETMALIYET * (100 + n.KDV_ORANI) / 100 * n.miktar AS KDVLINETTOPLAM FROM (%1) n")
        .arg(net);
}

// Splits the gap between list and net price into six discount rates. A zero list price gives all
// zeros. With tekOran the whole discount goes into the first rate: list 100 and net 75 give 25.
// Otherwise the five chain rates are kept and the sixth covers what is left: list 100 with a chain
// of 10 and then zeros gives 90, and net 81 then gives a sixth rate of 10.
std::array<double, 6> siparisSatirOranlari(double liste, double net, const double zincir[5], bool tekOran)
{
    std::array<double, 6> isk{};
    if (liste == 0)
        return isk;
    if (tekOran) {
        isk[0] = 100.0 * (1.0 - net / liste);
        return isk;
    }
    double kalan = liste;
    for (int i = 0; i < 5; ++i) {
        isk[i] = zincir[i];
        kalan = kalan * (100 - zincir[i]) / 100;
    }
    // A chain rate of 100 leaves kalan at 0, and then the sixth rate stays 0 instead of dividing
    // by zero.
    if (kalan != 0)
        isk[5] = 100.0 * (1.0 - net / kalan);
    return isk;
}

namespace {

// The four totals cover only marked rows of available products, while the returned list has every
// row in scope. SATIRISK measures from the search's net price and TOPLAMISK from the row's own net
// price.
void qp_Sepet(ProsedurBaglami &b)
{
    QVariantMap degerler;
    const QString satirlar = fiyatliSepetSatirlari(b, degerler);
    QSqlQuery t = b.calistir(
        QStringLiteral("SELECT COALESCE(SUM(t.miktar * t.Liste_fiat), 0),"
                       " COALESCE(SUM(t.miktar * (t.Liste_fiat - t.ARA_NET)), 0),"
                       " COALESCE(SUM(t.miktar * (t.Liste_fiat - t.NETMALIYET)), 0),"
                       " COALESCE(SUM(t.KDVLINETTOPLAM - t.NETTOPLAM), 0)"
                       " FROM (%1) t WHERE t.sp_onay = 1 AND t.URUN_YOK = 0")
            .arg(satirlar),
        degerler);
    const bool var = t.next();
    const char *const ciktilar[] = {"BRUTTUTAR", "SATIRISK", "TOPLAMISK", "KDV"};
    // If the totals query gives no row, every output is set to 0.
    for (int i = 0; i < 4; ++i)
        b.cikti(QLatin1String(ciktilar[i]), var ? t.value(i).toDouble() : 0.0);
    // Rows come back in the order they were added, with the row key breaking ties in entry time.
    b.sonuc(QStringLiteral("SELECT * FROM (%1) r ORDER BY r.kayit_zamani, r.INCKEYNO").arg(satirlar), degerler);
}

// Totals what the current stock can cover, before and as VAT. A row of quantity 5 with balance 3
// counts 3; a balance of -2 or NULL counts 0.
void qp_SepetKarsilanabilirTutar(ProsedurBaglami &b)
{
    QVariantMap degerler;
    const QString satirlar = fiyatliSepetSatirlari(b, degerler);
    // The part of a row the stock covers: its quantity up to the balance, none below 0.
    const QString karsilanan = QStringLiteral("CASE WHEN COALESCE(t.STOK_BAKIYE, 0) <= 0 THEN 0"
                                              " WHEN t.STOK_BAKIYE < t.miktar THEN t.STOK_BAKIYE ELSE t.miktar END");
    b.sonuc(QStringLiteral("SELECT COALESCE(SUM(%1 * t.NETMALIYET), 0) AS TOPLAMTUTAR,"
                           " COALESCE(SUM(%1 * (t.KDVNETMALIYET - t.NETMALIYET)), 0) AS KDVTUTAR"
                           " FROM (%2) t WHERE t.sp_onay = 1 AND t.URUN_YOK = 0")
                .arg(karsilanan, satirlar),
            degerler);
}

void qp_SepetDelete(ProsedurBaglami &b)
{
    // Deletes every row in scope, whether it is marked or not.
    b.calistir(QStringLiteral("DELETE FROM tb_sepet WHERE %1").arg(kapsam(b, QStringLiteral("tb_sepet"))));
}

void qp_SepetDeleteID(ProsedurBaglami &b)
{
    // Deletes one row by its inckeyno alone; the scope inputs are not used.
    b.calistir(QStringLiteral("DELETE FROM tb_sepet WHERE inckeyno = :KEY"));
}

void qp_StokSepetListesi(ProsedurBaglami &b)
{
    // Lists every basket that holds the product, newest first, showing the customer code when
    // there is no customer card.
    b.sonuc(QStringLiteral("SELECT b.kayit_zamani AS KAYIT_ZAMANI, b.stok_kodu AS STOK_KODU,"
                           " COALESCE(s.STOK_ADI, '') AS STOK_ADI, COALESCE(c.cari_isim, b.cari_kodu) AS CARI_ISIM,"
                           " b.miktar AS MIKTAR, b.terminal_no AS TERMINAL_NO, b.kayit_id AS KAYIT_ID,"
                           " b.plasiyermi AS PLASIYERMI, COALESCE(b.sp_not, '') AS SP_NOT\n"
                           "FROM tb_sepet b LEFT JOIN TB_STOKSABIT s ON s.STOK_KODU = b.stok_kodu\n"
                           " LEFT JOIN tb_carisabit c ON c.cari_kod = b.cari_kodu\n"
                           "WHERE b.stok_kodu = :STOKKODU ORDER BY b.kayit_zamani DESC, b.inckeyno DESC"));
}

} // namespace

void sepetProsedurleriniKaydet()
{
    using P = ProsedurParametresi;
    // The five scope inputs that kapsam reads are shared by the scope-based procedures.
    const QList<P> kapsamParametreleri{P{"CARIKOD", QMetaType::QString}, P{"PLASIYERMI", QMetaType::QString},
                                       P{"PLASIYERKODU", QMetaType::QString}, P{"TERMINALNO", QMetaType::Int},
                                       P{"TUMU", QMetaType::Bool}};
    // qp_Sepet adds its four totals as output parameters; KAYIT_ID is accepted as well.
    ProsedurKaydi::ekle({"qp_Sepet",
                         kapsamParametreleri
                             + QList<P>{P{"BRUTTUTAR", QMetaType::Double, true}, P{"SATIRISK", QMetaType::Double, true},
                                        P{"TOPLAMISK", QMetaType::Double, true}, P{"KDV", QMetaType::Double, true},
                                        P{"KAYIT_ID", QMetaType::QString}},
                         false, qp_Sepet});
    ProsedurKaydi::ekle({"qp_SepetKarsilanabilirTutar", kapsamParametreleri, false, qp_SepetKarsilanabilirTutar});
    ProsedurKaydi::ekle({"qp_SepetDelete", kapsamParametreleri, true, qp_SepetDelete});
    ProsedurKaydi::ekle({"qp_SepetDeleteID", {P{"KEY", QMetaType::LongLong}}, true, qp_SepetDeleteID});
    ProsedurKaydi::ekle({"qp_StokSepetListesi", {P{"STOKKODU", QMetaType::QString}}, false, qp_StokSepetListesi});
}
