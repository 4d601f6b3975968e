#include "appdb/sema/Tablolar.h"

namespace sema {

namespace {

// A scheduled picture of a strip: live while BASLAMA_ZAMANI <= now and BITIS_ZAMANI is today
// or later. ISLINK "A": a double-click searches ARAMATEXT/MARKA, "W": it opens LINK.
Tablo resimSeridi(const QString &ad, bool konumlu)
{
    Tablo t{ad,
            {kimlik("INCKEYNO"), ikili("RESIM"), metin("ARAMATEXT", 100), metin("MARKA", 30), metin("LINK", 300),
             metin("ISLINK", 1).zorunlu().varsayilanDeger(QStringLiteral("A")), tarihSaat("BASLAMA_ZAMANI"),
             tarihSaat("BITIS_ZAMANI")}};
    if (konumlu) {
        // The strip: "L" left banner, "R" right banner.
        t.kolonlar << metin("KONUM", 1).zorunlu().varsayilanDeger(QStringLiteral("L"));
        t.indeks(QStringLiteral("ix_%1_konum").arg(ad.toLower()), {"KONUM", "BASLAMA_ZAMANI"});
    } else {
        t.indeks(QStringLiteral("ix_%1_zaman").arg(ad.toLower()), {"BASLAMA_ZAMANI"});
    }
    return t;
}

// Recipient of a message: HEDEF "T" everybody, "M" customers, "P" representatives; a set
// CARI_KOD / PLASIYER_KODU narrows it to one customer / representative.
QList<Kolon> alici()
{
    return {metin("HEDEF", 1).zorunlu().varsayilanDeger(QStringLiteral("T")), metin("CARI_KOD", 35),
            metin("PLASIYER_KODU", 35), tarihSaat("BASLAMA_ZAMANI"), tarihSaat("BITIS_ZAMANI"),
            bit("AKTIF").zorunlu().varsayilanDeger(true)};
}

} // namespace

QList<Tablo> pazarlamaTablolari()
{
    QList<Tablo> tablolar{resimSeridi(QStringLiteral("TB_BANNER"), true),
                          resimSeridi(QStringLiteral("TB_FOOTER"), false)};

    // Pop-up items: TIP "M" a text, "R" a PNG picture. YERI "A" the opening message, "P" the
    // periodic pop-up; KANAL 2 items come through the second poll and are shown again every
    // TEKRAR_DAKIKA minutes.
    Tablo reklam{QStringLiteral("tb_reklam"),
                 {kimlik("INCKEYNO"), metin("TIP", 1).zorunlu().varsayilanDeger(QStringLiteral("M")),
                  metin("ACIKLAMA"), ikili("RESIM"), metin("YERI", 1).zorunlu().varsayilanDeger(QStringLiteral("P")),
                  tamsayi("KANAL").zorunlu().varsayilanDeger(1), tamsayi("TEKRAR_DAKIKA").zorunlu().varsayilanDeger(0)}};
    reklam.kolonlar << alici();
    tablolar << reklam;

    // Who saw which item at which workstation, and when last.
    Tablo detay{QStringLiteral("tb_reklamdetay"),
                {kimlik("INCKEYNO"), tamsayi("reklam_id").zorunlu(), tamsayi("terminal_no").zorunlu().varsayilanDeger(0),
                 metin("musteri_id", 35).zorunlu(), tarihSaat("GOSTERIM_ZAMANI").zorunlu().simdi()}};
    detay.indeks("ix_reklamdetay_alici", {"reklam_id", "terminal_no", "musteri_id"})
        .indeks("ix_reklamdetay_musteri", {"musteri_id"});
    tablolar << detay;

    // Ticker texts, each shown SURE seconds.
    Tablo yazi{QStringLiteral("tb_yuruyenyazi"),
               {kimlik("INCKEYNO"), metin("YAZI", 500).zorunlu(), tamsayi("SURE").zorunlu().varsayilanDeger(10),
                tamsayi("SIRA").zorunlu().varsayilanDeger(0)}};
    yazi.kolonlar << alici();
    tablolar << yazi;

    // Office notices to representatives.
    tablolar << Tablo{QStringLiteral("tb_plasiyerbildirim"),
                      {kimlik("INCKEYNO"), metin("BASLIK", 100), metin("ACIKLAMA"),
                       tarihSaat("KAYIT_ZAMANI").zorunlu().simdi(), tarihSaat("BITIS_ZAMANI"),
                       bit("AKTIF").zorunlu().varsayilanDeger(true)}};

    // Requests and suggestions sent from the program.
    tablolar << Tablo{QStringLiteral("TB_ISTEKSIKAYET"),
                      {kimlik("INCKEYNO"), metin("CARI_KOD", 35), metin("KAYITID", 35), metin("MESSAGE"),
                       tarihSaat("KAYIT_ZAMANI").zorunlu().simdi()}};
    return tablolar;
}

} // namespace sema
