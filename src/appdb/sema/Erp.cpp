#include "appdb/sema/Tablolar.h"

namespace sema {

namespace {

Kolon sifir(const QString &ad) { return ondalik(ad).zorunlu().varsayilanDeger(0.0); }

// The line discounts of an ERP line: the first two are named STHAR_, the rest STRA_.
QList<Kolon> satirIskontolari()
{
    return {sifir("STHAR_SATISK"), sifir("STHAR_SATISK2"), sifir("STRA_SATISK3"), sifir("STRA_SATISK4"),
            sifir("STRA_SATISK5"), sifir("STRA_SATISK6")};
}

// Product card.
Tablo stSabit()
{
    Tablo t{QStringLiteral("TBLSTSABIT"),
            {metin("STOK_KODU", 35).zorunlu(), metin("STOK_ADI", 100), metin("URETICI_KODU", 50),
             metin("GRUP_KODU", 20), metin("KOD_1", 20), metin("KOD_2", 20), metin("KOD_3", 20), metin("KOD_4", 20),
             metin("KOD_5", 20)},
            {"STOK_KODU"}};
    for (int i = 1; i <= 8; ++i)
        t.kolonlar << metin(QStringLiteral("KULL%1S").arg(i), 50);
    t.kolonlar << metin("OLCU_BR1", 10) << metin("OLCU_BR2", 10)
               << ondalik("PAYDA_1").zorunlu().varsayilanDeger(1.0) << sifir("KDV_ORANI") << sifir("SATIS_FIAT1")
               << sifir("SATIS_FIAT2") << sifir("SATIS_FIAT3") << sifir("SATIS_FIAT4") << sifir("ALIS_FIAT1")
               << sifir("ALIS_FIAT2") << tamsayi("DOV_TIP").zorunlu().varsayilanDeger(0) << sifir("ASGARI_STOK")
               << sifir("AZAMI_STOK") << tamsayi("SUBE_KODU").zorunlu().varsayilanDeger(0)
               << tarihSaat("KAYITTARIHI").simdi();
    t.indeks("ix_tblstsabit_grup", {"GRUP_KODU"});
    return t;
}

// Customer card.
Tablo caSabit()
{
    Tablo t{QStringLiteral("TBLCASABIT"),
            {metin("CARI_KOD", 35).zorunlu(), metin("CARI_ISIM", 100), metin("CARI_ADRES", 100), metin("CARI_IL", 30),
             metin("CARI_ILCE", 30), metin("CARI_TEL", 30), metin("EMAIL", 100), metin("PLASIYER_KODU", 35),
             metin("VERGI_DAIRESI", 50), metin("VERGI_NUMARASI", 20), metin("GRUP_KODU", 20),
             metin("RAPOR_KODU1", 20), metin("KOSULKODU", 12), tamsayi("VADE_GUNU").zorunlu().varsayilanDeger(0)},
            {"CARI_KOD"}};
    for (int i = 1; i <= 8; ++i)
        t.kolonlar << metin(QStringLiteral("KULL%1S").arg(i), 50);
    for (int i = 1; i <= 8; ++i)
        t.kolonlar << sifir(QStringLiteral("KULL%1N").arg(i));
    t.kolonlar << tarihSaat("KAYITTARIHI").simdi();
    t.indeks("ix_tblcasabit_plasiyer", {"PLASIYER_KODU"});
    return t;
}

// Order header (TBLSIPAMAS) and invoice / dispatch header (TBLFATUIRS) share the layout.
// FTIRSIP: 1 sales invoice, 2 purchase invoice, 3 sales dispatch, 4 purchase dispatch,
// 6 customer order, 7 supplier order. The client joins these with the application's
// tables and views, so their names stay apart (PLA_KODU, not PLASIYER_KODU).
Tablo belgeBasligi(const QString &ad, bool siparis)
{
    Tablo t{ad,
            {tamsayi("SUBE_KODU").zorunlu().varsayilanDeger(0), metin("FTIRSIP", 1).zorunlu(),
             metin("FATIRS_NO", 15).zorunlu(), metin("CARI_KODU", 35).zorunlu(), tarihSaat("TARIH"),
             tamsayi("TIPI").zorunlu().varsayilanDeger(0), metin("KOD1", 20), metin("KOD2", 20),
             metin("ACIKLAMA", 100), metin("PLA_KODU", 35), metin("KOSULKODU", 12), sifir("BRUTTUTAR"),
             sifir("SAT_ISKT"), sifir("GEN_ISK1T"), sifir("GEN_ISK1O"), sifir("GEN_ISK2T"), sifir("GEN_ISK2O"),
             sifir("GEN_ISK3T"), sifir("GEN_ISK3O"), sifir("KDV"), sifir("GENELTOPLAM"), sifir("FAT_ALTM1"),
             sifir("FAT_ALTM2"), tamsayi("FATKALEM_ADEDI").zorunlu().varsayilanDeger(0),
             metin("KDV_DAHILMI", 1).zorunlu().varsayilanDeger(QStringLiteral("H")),
             tamsayi("ODEMEGUNU").zorunlu().varsayilanDeger(0), tarihSaat("ODEMETARIHI"),
             tarihSaat("KAYITTARIHI").simdi()},
            {"SUBE_KODU", "FTIRSIP", "FATIRS_NO", "CARI_KODU"}};
    if (siparis)
        t.kolonlar << metin("UPDATE_KODU", 1); // "Y": closed from the ERP side
    t.indeks(QStringLiteral("ix_%1_cari").arg(ad.toLower()), {"CARI_KODU", "TARIH"})
        .indeks(QStringLiteral("ix_%1_no").arg(ad.toLower()), {"FATIRS_NO", "FTIRSIP"});
    return t;
}

// Order lines. STHAR_GCKOD C customer order, G supplier order; STHAR_HTUR H open, K closed;
// FIRMA_DOVTUT is the delivered quantity; STHAR_ACIKLAMA carries the customer code.
Tablo sipatra()
{
    Tablo t{QStringLiteral("TBLSIPATRA"),
            {kimlik("INCKEYNO"), tamsayi("SUBE_KODU").zorunlu().varsayilanDeger(0), metin("FISNO", 15).zorunlu(),
             metin("STHAR_FTIRSIP", 1), metin("STOK_KODU", 35).zorunlu(), tamsayi("STRA_SIPKONT").zorunlu().varsayilanDeger(0),
             tarihSaat("STHAR_TARIH"), tarihSaat("STHAR_TESTAR"), sifir("STHAR_GCMIK"), sifir("STHAR_GCMIK2"),
             metin("STHAR_GCKOD", 1), metin("STHAR_HTUR", 1).zorunlu().varsayilanDeger(QStringLiteral("H")),
             sifir("FIRMA_DOVTUT"), sifir("FIRMA_DOVMAL"), sifir("STHAR_MALFISK"), sifir("KKMALF"),
             tamsayi("L_YEDEK9").zorunlu().varsayilanDeger(0), metin("C_YEDEK6", 1), metin("STHAR_ACIKLAMA", 35),
             metin("STHAR_CARIKOD", 35), sifir("STHAR_BF"), sifir("STHAR_NF"), sifir("STHAR_KDV")}};
    t.kolonlar << satirIskontolari();
    t.kolonlar << tamsayi("STHAR_DOVTIP").zorunlu().varsayilanDeger(0) << sifir("STHAR_DOVFIAT")
               << tamsayi("DEPO_KODU").zorunlu().varsayilanDeger(0) << metin("KOSULKODU", 12) << metin("EKALAN1", 100)
               << tarihSaat("VADE_TARIHI") << tamsayi("STHAR_ODEGUN").zorunlu().varsayilanDeger(0)
               << metin("PLASIYER_KODU", 35) << tarihSaat("YEDEK17");
    t.indeks("ix_tblsipatra_fis", {"FISNO", "STHAR_FTIRSIP"})
        .indeks("ix_tblsipatra_stok", {"STOK_KODU", "STHAR_GCKOD", "STHAR_HTUR"})
        .indeks("ix_tblsipatra_cari", {"STHAR_CARIKOD"})
        .indeks("ix_tblsipatra_aciklama", {"STHAR_ACIKLAMA"});
    return t;
}

// Stock movements. STHAR_GCKOD G in, C out; STHAR_SIPNUM the order a line came from.
Tablo sthar()
{
    Tablo t{QStringLiteral("TBLSTHAR"),
            {kimlik("INCKEYNO"), tamsayi("SUBE_KODU").zorunlu().varsayilanDeger(0), metin("STOK_KODU", 35).zorunlu(),
             metin("FISNO", 15), metin("STHAR_FTIRSIP", 1), metin("STHAR_BGTIP", 1), metin("STHAR_HTUR", 1),
             metin("STHAR_GCKOD", 1), tarihSaat("STHAR_TARIH"), sifir("STHAR_GCMIK"), sifir("STHAR_GCMIK2"),
             sifir("STHAR_NF"), sifir("STHAR_BF"), sifir("STHAR_KDV"), tamsayi("STHAR_DOVTIP").zorunlu().varsayilanDeger(0),
             sifir("STHAR_DOVFIAT"), tamsayi("DEPO_KODU").zorunlu().varsayilanDeger(0), metin("STHAR_ACIKLAMA", 35),
             metin("STHAR_CARIKOD", 35)}};
    t.kolonlar << satirIskontolari();
    t.kolonlar << sifir("STHAR_MALFISK") << tamsayi("STHAR_ODEGUN").zorunlu().varsayilanDeger(0)
               << metin("STHAR_SIPNUM", 15) << metin("STHAR_SIP_TURU", 1)
               << tamsayi("STRA_SIPKONT").zorunlu().varsayilanDeger(0) << metin("PLASIYER_KODU", 35)
               << metin("IRSALIYE_NO", 15) << tarihSaat("IRSALIYE_TARIH") << metin("S_YEDEK2", 50)
               << metin("EKALAN", 100) << tarihSaat("VADE_TARIHI");
    t.indeks("ix_tblsthar_stok", {"STOK_KODU", "STHAR_TARIH"})
        .indeks("ix_tblsthar_cari", {"STHAR_CARIKOD", "STHAR_TARIH"})
        .indeks("ix_tblsthar_fis", {"FISNO", "STHAR_FTIRSIP"})
        .indeks("ix_tblsthar_siparis", {"STHAR_SIPNUM", "STOK_KODU"});
    return t;
}

} // namespace

QList<Tablo> erpTablolari()
{
    QList<Tablo> tablolar{stSabit()};

    // Product card extension.
    tablolar << Tablo{QStringLiteral("TBLSTSABITEK"),
                      {metin("STOK_KODU", 35).zorunlu(), metin("ACIKLAMA1", 100), metin("ACIKLAMA2", 100),
                       metin("ACIKLAMA3", 100)},
                      {"STOK_KODU"}};

    // Totals per product and warehouse; balance = in - out.
    tablolar << Tablo{QStringLiteral("TBLSTOKPH"),
                      {metin("STOK_KODU", 35).zorunlu(), tamsayi("DEPO_KODU").zorunlu(), sifir("TOP_GIRIS_MIK"),
                       sifir("TOP_CIKIS_MIK")},
                      {"STOK_KODU", "DEPO_KODU"}};

    // Product note.
    tablolar << Tablo{QStringLiteral("TBLSTOKBIL"), {metin("STOK_KODU", 35).zorunlu(), metin("BILGI")}, {"STOK_KODU"}};

    // Document store: the pictures of a product (KOD = stock code), file bytes in BILGI.
    Tablo evrak{QStringLiteral("TBLEVRAK"),
                {kimlik("INCKEYNO"), metin("KOD", 35).zorunlu(), metin("DOSYAADI", 200), ikili("BILGI"),
                 tamsayi("SIRA").zorunlu().varsayilanDeger(0), tarihSaat("KAYITTARIHI").simdi()}};
    evrak.indeks("ix_tblevrak_kod", {"KOD", "SIRA"});
    tablolar << evrak;

    tablolar << caSabit();

    // Account movements: debit (BORC) and credit (ALACAK) with the due date.
    Tablo cahar{QStringLiteral("TBLCAHAR"),
                {kimlik("INC_KEY_NUMBER"), metin("CARI_KOD", 35).zorunlu(), tarihSaat("TARIH").zorunlu(),
                 tarihSaat("VADE_TARIHI"), metin("BELGE_NO", 15), metin("ACIKLAMA", 100), sifir("BORC"), sifir("ALACAK"),
                 metin("HAREKET_TURU", 1), metin("PLASIYER_KODU", 35), tamsayi("SUBE_KODU").zorunlu().varsayilanDeger(0),
                 tamsayi("DOVIZ_TURU").zorunlu().varsayilanDeger(0), sifir("DOVIZ_TUTAR"), tarihSaat("KAYITTARIHI").simdi()}};
    // ix_tblcahar_bakiye covers the balance of one customer (SUM of BORC and ALACAK by
    // CARI_KOD), which the customer lookups compute for every customer they list.
    cahar.indeks("ix_tblcahar_cari", {"CARI_KOD", "TARIH"})
        .indeks("ix_tblcahar_bakiye", {"CARI_KOD", "BORC", "ALACAK"})
        .indeks("ix_tblcahar_vade", {"CARI_KOD", "VADE_TARIHI"})
        .indeks("ix_tblcahar_plasiyer", {"PLASIYER_KODU", "TARIH"})
        .indeks("ix_tblcahar_belge", {"BELGE_NO"});
    tablolar << cahar;

    tablolar << sthar() << belgeBasligi(QStringLiteral("TBLSIPAMAS"), true) << sipatra()
             << belgeBasligi(QStringLiteral("TBLFATUIRS"), false);

    // Additional description fields of a document (FKOD = FTIRSIP of the document).
    Tablo fatuek{QStringLiteral("TBLFATUEK"),
                 {tamsayi("SUBE_KODU").zorunlu().varsayilanDeger(0), metin("FKOD", 1).zorunlu(),
                  metin("FATIRSNO", 15).zorunlu(), metin("CKOD", 35).zorunlu()},
                 {"SUBE_KODU", "FKOD", "FATIRSNO", "CKOD"}};
    for (int i = 1; i <= 16; ++i)
        fatuek.kolonlar << metin(QStringLiteral("ACIK%1").arg(i), 100);
    tablolar << fatuek;

    // Sales document parameters per branch; C_YEDEK16 "E": condition pricing.
    tablolar << Tablo{QStringLiteral("TBLSFATUPRM"),
                      {tamsayi("SUBE_KODU").zorunlu(), metin("C_YEDEK16", 1)}, {"SUBE_KODU"}};

    // Electronic documents (e-invoice, e-archive, e-dispatch) of the ERP's documents.
    Tablo ebelge{QStringLiteral("TBLEBELGE"),
                 {kimlik("INCKEYNO"), metin("BELGE_NO", 15).zorunlu(), metin("CARI_KODU", 35).zorunlu(),
                  metin("FTIRSIP", 1), metin("TIP", 10).zorunlu(), metin("UUID", 36), tarihSaat("TARIH"),
                  metin("DURUM", 20)}};
    ebelge.indeks("ix_tblebelge_belge", {"BELGE_NO", "CARI_KODU"});
    tablolar << ebelge;

    // Customers' cheques (EVRAK_TIPI C) and notes (S) in the portfolio; DURUM P portfolio,
    // T collected, C endorsed, K bounced.
    Tablo cek{QStringLiteral("TBLMCEK"),
              {kimlik("INCKEYNO"), metin("EVRAK_TIPI", 1).zorunlu(), metin("EVRAKNO", 20), metin("SERINO", 20),
               metin("CARI_KOD", 35).zorunlu(), tarihSaat("VADETARIH"), sifir("TUTAR"), metin("ASIL_BORCLU", 100),
               metin("EVRAK_BILGI", 200), tarihSaat("CIRO_TARIH"), metin("CIRO_ISIM", 100),
               metin("DURUM", 1).zorunlu().varsayilanDeger(QStringLiteral("P")), tarihSaat("GIRIS_TARIHI").simdi()}};
    cek.indeks("ix_tblmcek_cari", {"CARI_KOD", "VADETARIH"}).indeks("ix_tblmcek_vade", {"VADETARIH"});
    tablolar << cek;
    return tablolar;
}

} // namespace sema
