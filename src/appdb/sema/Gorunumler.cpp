#include "appdb/sema/Tablolar.h"

// The views are written once for every engine: COALESCE, CASE, ||, correlated subqueries
// and bit flags compared with TRUE/FALSE only.

namespace sema {

namespace {

QString kolonListesi(const Tablo &t)
{
    return t.kolonAdlari().join(QStringLiteral(", "));
}

// Balance of a product over all ERP warehouses.
const char *const stokBakiyesi =
    "COALESCE((SELECT SUM(p.TOP_GIRIS_MIK - p.TOP_CIKIS_MIK) FROM TBLSTOKPH p WHERE p.STOK_KODU = s.STOK_KODU), 0)";

// Amount of a basket row: the special price when one is agreed, else the list price.
const char *const sepetTutari =
    "SUM(s.miktar * CASE WHEN s.OZELFIYAT > 0 THEN s.OZELFIYAT ELSE COALESCE(st.SATIS_FIAT1, 0) END)";

} // namespace

QList<Gorunum> uygulamaGorunumleri()
{
    QList<Gorunum> g;

    // Customer card as the customer loader and the customer lookups read it.
    g << Gorunum{QStringLiteral("VW_CARI"),
                 QStringLiteral("SELECT c.cari_kod, c.cari_isim, c.ADRES1 AS adres1, c.ADRES2 AS adres2, c.IL AS il, "
                                "c.ILCE AS ilce, c.TEL1 AS tel1, c.TEL2 AS tel2, c.EMAIL, c.CARI_DURUMU AS cari_durumu, "
                                "c.AYNICARI, c.IS_KARGOLIMIT, c.KOSUL_KODU, c.PLASIYER_KODU, c.GRUBU, c.BOLGE, "
                                "c.VERGI_DAIRESI, c.VERGI_NO, c.VADE_GUNU\n"
                                "FROM tb_carisabit c"),
                 {}, {}};

    // Customers with their ERP account balance (debit - credit). The representatives'
    // restriction fragments are appended to it, so PLASIYER_KODU, GRUBU, il, ilce keep the
    // meaning they have in vw_musteri_aciksepet.
    g << Gorunum{QStringLiteral("VW_CARIBAKIYE"),
                 QStringLiteral("SELECT x.CARI_KOD, x.CARI_ISIM, x.KOSUL_KODU, x.BAKIYE, "
                                "CAST(ROUND(CAST(x.BAKIYE AS NUMERIC), 2) AS DOUBLE PRECISION) AS BAKIYE_R, "
                                "x.tel1, x.il, x.ilce, x.PLASIYER_KODU, x.GRUBU, x.AYNICARI, x.CARI_DURUMU\n"
                                "FROM (SELECT c.cari_kod AS CARI_KOD, c.cari_isim AS CARI_ISIM, c.KOSUL_KODU, "
                                "c.TEL1 AS tel1, c.IL AS il, c.ILCE AS ilce, c.PLASIYER_KODU, c.GRUBU, c.AYNICARI, "
                                "c.CARI_DURUMU, "
                                "COALESCE((SELECT SUM(h.BORC - h.ALACAK) FROM TBLCAHAR h WHERE h.CARI_KOD = c.cari_kod), 0) "
                                "AS BAKIYE FROM tb_carisabit c) x"),
                 {}, {}};

    // Products with their total balance and stock state: 1VAR above the minimum stock,
    // 2KRT some, 3YOL none but on order from the supplier, 3TOP at the supplier, 5YOK none.
    // It is joined to ERP order lines without qualifying names, so it must not carry any
    // column of TBLSIPATRA/TBLSIPAMAS/tb_stoktakiplistesi/tb_siparisbakiyeislem.
    g << Gorunum{QStringLiteral("VW_LISTE"),
                 QStringLiteral("SELECT x.stok_kodu, x.stok_adi, x.MARKA, x.URETICI_KODU, x.grup_kodu, x.kod_1, "
                                "x.kod_2, x.kod_3, x.MUADIL_GRUP, x.OLCU_BR1, x.LISTE_FIAT, x.STOK_BAKIYE,\n"
                                "  CASE WHEN x.STOK_BAKIYE > x.ASGARI_STOK AND x.STOK_BAKIYE > 0 THEN '1VAR'\n"
                                "       WHEN x.STOK_BAKIYE > 0 THEN '2KRT'\n"
                                "       WHEN EXISTS (SELECT 1 FROM TBLSIPATRA o WHERE o.STOK_KODU = x.stok_kodu "
                                "AND o.STHAR_GCKOD = 'G' AND o.STHAR_HTUR = 'H' AND o.STHAR_GCMIK > o.FIRMA_DOVTUT) "
                                "THEN '3YOL'\n"
                                "       WHEN x.FABRIKA_STOK = 1 THEN '3TOP'\n"
                                "       ELSE '5YOK' END AS stok_durum\n"
                                "FROM (SELECT s.STOK_KODU AS stok_kodu, s.STOK_ADI AS stok_adi, s.MARKA, s.URETICI_KODU, "
                                "s.GRUP_KODU AS grup_kodu, s.KOD_1 AS kod_1, s.KOD_2 AS kod_2, s.KOD_3 AS kod_3, "
                                "s.MUADILID AS MUADIL_GRUP, s.OLCU_BR1, s.SATIS_FIAT1 AS LISTE_FIAT, s.ASGARI_STOK, "
                                "s.FABRIKA_STOK, %1 AS STOK_BAKIYE FROM TB_STOKSABIT s) x")
                     .arg(QLatin1String(stokBakiyesi)),
                 {}, {}};

    g << Gorunum{QStringLiteral("VW_MARKA"),
                 QStringLiteral("SELECT m.MARKA, m.MARKA_ADI, m.KATALOG_ADRES FROM tb_marka m WHERE m.AKTIF = TRUE"),
                 {}, {}};

    g << Gorunum{QStringLiteral("vw_tamamlayici_grupstok"),
                 QStringLiteral("SELECT d.stok_kodu, u.aciklama, u.tamamlayici_id\n"
                                "FROM tb_tamamlayici_urundetay d JOIN tb_tamamlayici_urun u "
                                "ON u.tamamlayici_id = d.tamamlayici_id"),
                 {}, {}};

    // Open baskets that representatives filled, per customer and representative.
    g << Gorunum{QStringLiteral("vw_pls_aciksepet"),
                 QStringLiteral("SELECT s.cari_kodu, c.cari_isim, c.ILCE AS ilce, c.IL AS il, "
                                "s.plasiyer_kodu AS PLASIYER_KODU, COUNT(*) AS KALEMADET, %1 AS TUTAR, "
                                "MAX(s.kayit_zamani) AS KAYITTARIH\n"
                                "FROM tb_sepet s LEFT JOIN tb_carisabit c ON c.cari_kod = s.cari_kodu "
                                "LEFT JOIN TB_STOKSABIT st ON st.STOK_KODU = s.stok_kodu\n"
                                "WHERE s.plasiyermi = 'E'\n"
                                "GROUP BY s.cari_kodu, c.cari_isim, c.ILCE, c.IL, s.plasiyer_kodu")
                     .arg(QLatin1String(sepetTutari)),
                 {}, {}};

    // Every open basket, with the customer's own representative (PLASIYER_KODU).
    g << Gorunum{QStringLiteral("vw_musteri_aciksepet"),
                 QStringLiteral("SELECT s.cari_kodu, c.cari_isim, c.ILCE AS ilce, c.IL AS il, c.PLASIYER_KODU, "
                                "c.GRUBU, MAX(s.kayit_zamani) AS KAYITTARIH, COUNT(*) AS KALEMADET, %1 AS TUTAR\n"
                                "FROM tb_sepet s LEFT JOIN tb_carisabit c ON c.cari_kod = s.cari_kodu "
                                "LEFT JOIN TB_STOKSABIT st ON st.STOK_KODU = s.stok_kodu\n"
                                "GROUP BY s.cari_kodu, c.cari_isim, c.ILCE, c.IL, c.PLASIYER_KODU, c.GRUBU")
                     .arg(QLatin1String(sepetTutari)),
                 {}, {}};

    // Orders waiting for approval and transfer.
    g << Gorunum{QStringLiteral("VW_SIPARIS_TESLIM"),
                 QStringLiteral("SELECT o.siparis_no AS sipno, o.cari_kodu AS cari_kod, c.cari_isim, o.tarih AS Tarih, "
                                "o.genel_toplam, o.plasiyer_kodu\n"
                                "FROM tb_siparis o LEFT JOIN tb_carisabit c ON c.cari_kod = o.cari_kodu\n"
                                "WHERE o.onaylanmis = 'H'"),
                 {}, {}};

    // ERP customer orders that still have open lines.
    g << Gorunum{QStringLiteral("VW_MUSTERI_SIPARIS"),
                 QStringLiteral("SELECT m.FATIRS_NO, m.CARI_KODU AS CARI_KOD, COALESCE(c.cari_isim, '') AS CARI_ISIM, "
                                "m.TARIH, m.SUBE_KODU\n"
                                "FROM TBLSIPAMAS m LEFT JOIN tb_carisabit c ON c.cari_kod = m.CARI_KODU\n"
                                "WHERE m.FTIRSIP = '6' AND EXISTS (SELECT 1 FROM TBLSIPATRA t WHERE t.FISNO = m.FATIRS_NO "
                                "AND t.STHAR_FTIRSIP = m.FTIRSIP AND t.STHAR_HTUR = 'H' "
                                "AND t.STHAR_GCMIK > t.FIRMA_DOVTUT)"),
                 {}, {}};
    return g;
}

Gorunum acikOturumGorunumu(Motor motor)
{
    // The name is matched without regard to case, as the server's session list was. On
    // PostgreSQL the server's own list of connections says who is there.
    const QString sql =
        motor == Motor::PostgreSQL
            ? QStringLiteral("SELECT substr(a.application_name, 1, strpos(lower(a.application_name), '.t') - 1) AS CARI_KOD, "
                             "a.application_name AS UYGULAMA_ADI\n"
                             "FROM pg_stat_activity a\n"
                             "WHERE a.backend_type = 'client backend' AND a.datname = current_database() "
                             "AND strpos(lower(a.application_name), '.t') > 0")
            // A program that ended without logging out leaves its row open: only a session
            // whose keep-alive marked it within the last three minutes counts.
            : QStringLiteral("SELECT substr(o.uygulama_adi, 1, instr(lower(o.uygulama_adi), '.t') - 1) AS CARI_KOD, "
                             "o.uygulama_adi AS UYGULAMA_ADI\n"
                             "FROM tb_oturum o\n"
                             "WHERE o.cikis_zamani IS NULL AND instr(lower(o.uygulama_adi), '.t') > 0 "
                             "AND o.son_gorulme >= strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime', '-3 minutes')");
    return Gorunum{QStringLiteral("VW_ACIK_OTURUM"), sql, {}, {}};
}

QList<Gorunum> erpGorunumleri()
{
    const QList<Tablo> erp = erpTablolari();
    QList<Gorunum> g;
    g << Gorunum{QStringLiteral("ZEV_VW_STOKSABIT"),
                 QStringLiteral("SELECT s.STOK_KODU, s.STOK_ADI, s.URETICI_KODU, s.GRUP_KODU, %1 AS STOK_BAKIYE "
                                "FROM TBLSTSABIT s")
                     .arg(QLatin1String(stokBakiyesi)),
                 {}, {}};
    g << Gorunum{QStringLiteral("ZEV_VW_STOKBAKIYE"),
                 QStringLiteral("SELECT STOK_KODU, "
                                "SUM(CASE WHEN DEPO_KODU = 1 THEN TOP_GIRIS_MIK - TOP_CIKIS_MIK ELSE 0 END) AS DEPO1, "
                                "SUM(CASE WHEN DEPO_KODU = 2 THEN TOP_GIRIS_MIK - TOP_CIKIS_MIK ELSE 0 END) AS DEPO2, "
                                "SUM(CASE WHEN DEPO_KODU = 3 THEN TOP_GIRIS_MIK - TOP_CIKIS_MIK ELSE 0 END) AS DEPO3 "
                                "FROM TBLSTOKPH GROUP BY STOK_KODU"),
                 {}, {}};
    // The ERP's updatable views over its order lines and stock movements.
    g << Gorunum{QStringLiteral("SIPATRA"),
                 QStringLiteral("SELECT %1 FROM TBLSIPATRA").arg(kolonListesi(*tabloBul(erp, QStringLiteral("TBLSIPATRA")))),
                 QStringLiteral("TBLSIPATRA"), QStringLiteral("INCKEYNO")};
    g << Gorunum{QStringLiteral("STHAR"),
                 QStringLiteral("SELECT %1 FROM TBLSTHAR").arg(kolonListesi(*tabloBul(erp, QStringLiteral("TBLSTHAR")))),
                 QStringLiteral("TBLSTHAR"), QStringLiteral("INCKEYNO")};
    return g;
}

} // namespace sema
