#include "appdb/KolonAyarlari.h"
#include "appdb/sema/Tablolar.h"

namespace sema {

namespace {

// Search-grid column flags of a user (KolonAyarlari): a column is shown unless its flag is 0
// or 2. kl_baslik is the caption of the "your price" column; kl_carpan and kl_iskcarpan are
// read with the flags but not used by the grid.
QList<Kolon> kolonAyarlari()
{
    QList<Kolon> kolonlar{metin(QLatin1String(KolonAyarlari::Baslik), 50).varsayilanDeger(QStringLiteral("SATIŞ FİYATINIZ")),
                          ondalik(QLatin1String(KolonAyarlari::Carpan)).zorunlu().varsayilanDeger(1.0),
                          ondalik(QLatin1String(KolonAyarlari::IskontoCarpani)).zorunlu().varsayilanDeger(1.0)};
    for (const KolonAyarlari::Bayrak &b : KolonAyarlari::bayraklar())
        kolonlar << tamsayi(QLatin1String(b.kolon)).zorunlu().varsayilanDeger(1);
    return kolonlar;
}

// The customer card of the application database (the ERP's TBLCASABIT mirrored with the
// program's own fields). The order header query joins it with tb_siparis without
// qualifying most names, so no column here may share a name with tb_siparis (no tarih,
// vade, kdv, SUBE_KODU, DEPO_KODU, …), nor with TBLFATUIRS (no KDV, GENELTOPLAM).
Tablo cariSabit()
{
    Tablo t{QStringLiteral("tb_carisabit"),
            {metin("cari_kod", 35).zorunlu(), metin("cari_isim", 100).zorunlu().varsayilanDeger(QString()),
             metin("PLASIYER_KODU", 35), metin("KOSUL_KODU", 12), ondalik("CARICARPAN").zorunlu().varsayilanDeger(1.0),
             metin("ADRES1", 100), metin("ADRES2", 100), metin("IL", 30), metin("ILCE", 30), metin("TEL1", 30),
             metin("TEL2", 30), metin("EMAIL", 100), metin("VERGI_DAIRESI", 50), metin("VERGI_NO", 20),
             // "B" locked for invoicing, "C" locked for everything, anything else free.
             metin("CARI_DURUMU", 1).zorunlu().varsayilanDeger(QString()),
             // Customers of one firm share an AYNICARI code; '' = none.
             metin("AYNICARI", 35).zorunlu().varsayilanDeger(QString()), metin("GRUBU", 20), metin("BOLGE", 30),
             bit("IS_KARGOLIMIT").zorunlu().varsayilanDeger(false),
             tamsayi("VADE_GUNU").zorunlu().varsayilanDeger(0), ondalik("RISK_LIMITI").zorunlu().varsayilanDeger(0.0),
             // Orders of this customer must be paid by card before they are saved.
             bit("ONODEMELI").zorunlu().varsayilanDeger(false),
             // Spare profile fields handed to the client by the login.
             bit("BYEDEK").zorunlu().varsayilanDeger(false), ondalik("FYEDEK").zorunlu().varsayilanDeger(0.0),
             metin("SYEDEK", 50), metin("IADEYETKI", 20),
             tarihSaat("KAYIT_ZAMANI").zorunlu().simdi()},
            {"cari_kod"}};
    // Passwords per terminal 1..12, MD5 as 32 hexadecimal digits.
    for (int i = 1; i <= 12; ++i)
        t.kolonlar << metin(QStringLiteral("sifre%1").arg(i), 32);
    t.kolonlar << kolonAyarlari();
    t.indeks("ix_carisabit_plasiyer", {"PLASIYER_KODU"})
        .indeks("ix_carisabit_aynicari", {"AYNICARI"})
        .indeks("ix_carisabit_isim", {"cari_isim"});
    return t;
}

// Representatives and office staff. plasiyer_giris_kodu is the login code; PLASIYER_KODU
// the representative's code on customer cards and in the ERP.
Tablo plasiyer()
{
    Tablo t{QStringLiteral("tb_plasiyer"),
            {metin("plasiyer_giris_kodu", 35).zorunlu(), metin("PLASIYER_KODU", 35), metin("ACIKLAMA", 100),
             metin("sifre", 32),
             // 1 representative, 2 management / sales support.
             tamsayi("KULLANICITIPI").zorunlu().varsayilanDeger(1), bit("AKTIF").zorunlu().varsayilanDeger(true),
             metin("NETSISADI", 50), metin("NETSISFIFRE", 100),
             // Customer restriction (an SQL condition starting with AND) handed out at login;
             // NULL: the login builds it from the representative's code.
             metin("PLSKISIT"), bit("ISK_ISACTIVE").zorunlu().varsayilanDeger(false),
             bit("ISKKISIT_ISACTIVE").zorunlu().varsayilanDeger(false),
             bit("SIPARIS_MESSAGE").zorunlu().varsayilanDeger(false),
             bit("POS_MESSAGE").zorunlu().varsayilanDeger(false), bit("ISOZELFIYAT").zorunlu().varsayilanDeger(false),
             metin("IADEYETKI", 20)},
            {"plasiyer_giris_kodu"}};
    t.kolonlar << kolonAyarlari();
    t.indeks("ix_plasiyer_kodu", {"PLASIYER_KODU"});
    return t;
}

} // namespace

QList<Tablo> cariTablolari()
{
    QList<Tablo> tablolar{cariSabit(), plasiyer()};

    // Representative card shown to customers.
    tablolar << Tablo{QStringLiteral("TB_PLSKAYIT"),
                      {metin("KOD", 35).zorunlu(), metin("ACIKLAMA", 100), metin("CEPTEL", 30), metin("EMAIL", 100)},
                      {"KOD"}};

    // Rights of a customer terminal; TERMINAL_NO 0 applies to every terminal without its own
    // row. No row at all: every right granted.
    Tablo yetki{QStringLiteral("tb_cariyetki"), {metin("CARI_KOD", 35).zorunlu(), tamsayi("TERMINAL_NO").zorunlu()},
                {"CARI_KOD", "TERMINAL_NO"}};
    for (const char *ad : {"SIPARIS_GECME", "ARAMA_YAPSIN", "HAREKET_GORME", "YASLANDIRMA_GORME", "POS_KULLANIM",
                           "BEKLEMEVRAK_GORME", "ENCOKSATAN_GORME", "REPXPERT_GORME", "RESIM_GOSTER", "MUADIL_GOSTER"})
        yetki.kolonlar << bit(QLatin1String(ad)).zorunlu().varsayilanDeger(true);
    yetki.kolonlar << bit("MIKTAR_GOSTERME").zorunlu().varsayilanDeger(false);
    tablolar << yetki;

    // A representative's collections, noted during visits.
    Tablo tahsilat{QStringLiteral("TB_TAHSILATLISTESI"),
                   {kimlik("TL_INCKEYNO"), metin("TL_CARIKOD", 35).zorunlu(), tarih("TL_TARIH").zorunlu(),
                    metin("TL_TAHSILATSEKLI", 30), tarih("TL_VADE"), ondalik("TL_MIKTAR").zorunlu().varsayilanDeger(0.0),
                    metin("TL_NOT", 200), metin("TL_KAYDEDEN", 12), tarihSaat("TL_KAYIT_ZAMANI").zorunlu().simdi()}};
    tahsilat.indeks("ix_tahsilat_cari", {"TL_CARIKOD", "TL_TARIH"}).indeks("ix_tahsilat_tarih", {"TL_TARIH"});
    tablolar << tahsilat;

    // One visit per customer and day.
    Tablo ziyaret{QStringLiteral("TB_ZIYARET"),
                  {metin("cari_kod", 35).zorunlu(), tarih("tarih").zorunlu(), tarihSaat("giristarih"),
                   tarihSaat("cikistarih"), metin("notlar"), metin("PLASIYER_KODU", 35),
                   tarihSaat("KAYIT_ZAMANI").zorunlu().simdi()},
                  {"cari_kod", "tarih"}};
    ziyaret.indeks("ix_ziyaret_tarih", {"tarih"});
    tablolar << ziyaret;
    return tablolar;
}

} // namespace sema
