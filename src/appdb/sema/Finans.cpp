#include "appdb/sema/Tablolar.h"

namespace sema {

QList<Tablo> finansTablolari()
{
    QList<Tablo> tablolar;

    // Other payment systems; ISAKTIF is 0/1 (compared with 1).
    tablolar << Tablo{QStringLiteral("tb_snlps_DigerOdemeSistemleri"),
                      {kimlik("INCKEYNO"), metin("SISTEM_ADI", 50).zorunlu(), metin("URL", 300),
                       tamsayi("ISAKTIF").zorunlu().varsayilanDeger(0)}};

    // Card payments: the request the program records (order payment or direct payment)
    // and, once the payment page is done, the bank's answer. DURUM B waiting, O paid,
    // H failed; BILDIRILDI: already announced to the office.
    Tablo odeme{QStringLiteral("tb_snlps_odeme"),
                {kimlik("ODEME_NO"), metin("CARI_KOD", 35).zorunlu(), metin("PLASIYERMI", 1), metin("PLASIYER_KODU", 35),
                 tamsayi("TERMINAL_NO"), bit("TUMU").zorunlu().varsayilanDeger(false), metin("SIPARIS_NOT", 500),
                 metin("SEVKTIPI", 10), metin("SEVKFIRMA", 50), metin("GONDEREN_ID", 35),
                 ondalik("NAKLIYE").zorunlu().varsayilanDeger(0.0), metin("SUBE_KODU", 10), metin("DEPO_KODU", 10),
                 ondalik("TUTAR").zorunlu().varsayilanDeger(0.0), tarihSaat("KAYIT_ZAMANI").zorunlu().simdi(),
                 metin("DURUM", 1).zorunlu().varsayilanDeger(QStringLiteral("B")), tamsayi("SIPARIS_NO"),
                 tarihSaat("ISLEMTARIHI"), metin("BANKAADI", 50), tamsayi("TAKSITSAYISI"),
                 metin("KARTUZERINDEKIISIM", 100), metin("CepTelefonu", 30), metin("ONAYKODU", 20),
                 metin("ISLEMNO", 50), ondalik("KOMISYONLUTUTAR"), metin("KARTNO", 20), metin("IPADRES", 45),
                 bit("IS3D").zorunlu().varsayilanDeger(false), bit("BILDIRILDI").zorunlu().varsayilanDeger(false)}};
    odeme.indeks("ix_odeme_cari", {"CARI_KOD", "ISLEMTARIHI"}).indeks("ix_odeme_durum", {"DURUM", "BILDIRILDI"});
    tablolar << odeme;

    // Return requests opened from the program.
    Tablo iade{QStringLiteral("tb_iadeistek"),
               {kimlik("IADE_NO"), metin("CARI_KOD", 35).zorunlu(), metin("ROLE", 20), metin("KULLID", 35),
                metin("KULLISIM", 100), bit("PLASIYERMI").zorunlu().varsayilanDeger(false),
                tarihSaat("KAYIT_ZAMANI").zorunlu().simdi(),
                metin("DURUM", 1).zorunlu().varsayilanDeger(QStringLiteral("A"))}};
    iade.indeks("ix_iade_cari", {"CARI_KOD"});
    tablolar << iade;

    // The distributor's bank accounts.
    tablolar << Tablo{QStringLiteral("tb_bankabilgileri"),
                      {kimlik("INCKEYNO"), metin("banka_adi", 50), metin("subesi", 50), metin("hesap_no", 30),
                       metin("iban_no", 34), metin("aciklama", 200), tamsayi("SIRA").zorunlu().varsayilanDeger(0)}};

    // Loyalty points earned per document.
    Tablo puan{QStringLiteral("tb_puan"),
               {kimlik("INCKEYNO"), metin("CARI_KOD", 35).zorunlu(), tarihSaat("TARIH").zorunlu().simdi(),
                metin("BELGE_NO", 20), metin("ACIKLAMA", 200), ondalik("PUAN").zorunlu().varsayilanDeger(0.0)}};
    puan.indeks("ix_puan_cari", {"CARI_KOD", "TARIH"});
    tablolar << puan;
    return tablolar;
}

} // namespace sema
