/*
 * Turns one settings-table row into program settings: Satir gives typed, NULL-tolerant column
 * reads, and a table of column-to-field bindings is applied generically to TProperties. The
 * remaining columns are then collected into an EkranAyarlari for the main window.
 * AyarlarKaydiniUygula runs the binding loop first because several screen switches copy fields
 * that the loop has just filled. TColorRenk converts stored colour numbers, and ProgramPasifMesaji
 * makes the program-off decision with the same typed reads.
 */
#include "settings/AyarlarTablosu.h"

#include "common/Kodlama.h"
#include "settings/TProperties.h"

#include <QSqlRecord>
#include <QVariant>
#include <type_traits>
#include <variant>

namespace {

// Typed reads of one column; a NULL or missing column reads as false, 0 or empty.
class Satir
{
public:
    // Only a reference to the record is kept, so the record must outlive the Satir; both functions
    // here build it on the stack from their caller's record.
    explicit Satir(const QSqlRecord &kayit)
        : m_kayit(kayit)
    {
    }

    QVariant deger(const char *kolon) const
    {
        // indexOf gives -1 for a column the row lacks, which yields a null QVariant; every typed
        // read below turns that into its empty value.
        const int i = m_kayit.indexOf(QLatin1String(kolon));
        return i < 0 ? QVariant() : m_kayit.value(i);
    }

    bool bit(const char *kolon) const
    {
        const QVariant v = deger(kolon);
        if (v.isNull())
            return false;
        // The stored type decides how the value is read. A text such as " 1 " trims to a number
        // and is on when nonzero; "TRUE" in any letter case is on, while texts such as "yes" or
        // "E" are off.
        switch (v.typeId()) {
        case QMetaType::Bool:
            return v.toBool();
        case QMetaType::QString:
        case QMetaType::QByteArray: {
            const QString t = v.toString().trimmed();
            bool sayi = false;
            const qlonglong n = t.toLongLong(&sayi);
            if (sayi)
                return n != 0;
            return t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
        }
        // Floating values are on for any nonzero amount, so 0.5 counts as on.
        case QMetaType::Double:
        case QMetaType::Float:
            return v.toDouble() != 0.0;
        default:
            // Any other type, such as an integer from a bit or smallint column, goes through
            // toLongLong; a value that does not convert gives 0 and so false.
            return v.toLongLong() != 0;
        }
    }

    QString metin(const char *kolon) const
    {
        const QVariant v = deger(kolon);
        // A NULL column gives an empty QString rather than whatever text a null variant would
        // convert to.
        return v.isNull() ? QString() : v.toString();
    }

    // The "E"/"H" flags: on only for exactly "E".
    bool evet(const char *kolon) const { return metin(kolon) == QLatin1String("E"); }

    int tamsayi(const char *kolon) const
    {
        const QVariant v = deger(kolon);
        if (v.isNull())
            return 0;
        // Text columns are trimmed before toInt, so " 12 " gives 12, while a text that is not a
        // whole number, such as "12a", gives 0.
        if (v.typeId() == QMetaType::QString)
            return v.toString().trimmed().toInt();
        return v.toInt();
    }

    double ondalik(const char *kolon) const
    {
        const QVariant v = deger(kolon);
        if (v.isNull())
            return 0.0;
        if (v.typeId() == QMetaType::QString)
            return v.toString().trimmed().toDouble();
        return v.toDouble();
    }

    std::optional<QColor> renk(const char *kolon) const
    {
        const QVariant v = deger(kolon);
        if (v.isNull())
            return std::nullopt;
        bool sayi = false;
        // Both text and numeric columns go through toLongLong with a success flag, so a
        // non-numeric text such as "red" gives no colour instead of black.
        const qlonglong n = v.typeId() == QMetaType::QString ? v.toString().trimmed().toLongLong(&sayi)
                                                              : v.toLongLong(&sayi);
        if (!sayi)
            return std::nullopt;
        // The range check is left to TColorRenk; for example, a negative stored number gives no
        // colour.
        return TColorRenk(n);
    }

    QByteArray baytlar(const char *kolon) const
    {
        const QVariant v = deger(kolon);
        // Binary columns such as a stored picture come back as raw bytes; NULL gives an empty
        // array.
        return v.isNull() ? QByteArray() : v.toByteArray();
    }

private:
    const QSqlRecord &m_kayit;
};

// The tb_ayarlar columns that fill a TProperties field as they are, one line a setting: the
// column, the field (its type says how the column is read) and, for a flag, whether it is a
// bit or an "E"/"H" text.
enum class Okuma { Duz, Evet };
// The variant holds a pointer to a member of one of four field types, and the visitor in
// AyarlarKaydiniUygula picks the read from that type. A new setting therefore needs only a column
// name and a field of one of these types.
struct AyarAlani
{
    const char *kolon;
    std::variant<QString TProperties::*, bool TProperties::*, int TProperties::*, double TProperties::*> alan;
    // The read style matters only for bool fields: Duz reads through bit and Evet through evet. It
    // is ignored for text, int and double fields.
    Okuma okuma = Okuma::Duz;
};

// Every entry assigns its field unconditionally, so a column missing from the row overwrites the
// constructor default. For example, an absent ISK1NAME turns IskKolon1 from its built-in caption
// into an empty text.
const AyarAlani AyarAlanlari[] = {
    {"teccat_adres", &TProperties::katalogAdresi},
    {"VTSUNUCU_ADRES", &TProperties::vtHostName},
    {"VTSUNUCU_USER", &TProperties::vtUserName},
    {"vtsunucu_dbase", &TProperties::AktarimSirketi},
    {"WEBADRESI", &TProperties::websiteadresi},
    {"SERINO", &TProperties::SeriNo},
    {"VERSIYON", &TProperties::Versiyon},
    {"YAZIHIZI", &TProperties::YaziHizi},
    {"ISK1NAME", &TProperties::IskKolon1},
    {"ISK2NAME", &TProperties::IskKolon2},
    {"ISK3NAME", &TProperties::IskKolon3},
    {"ISK4NAME", &TProperties::IskKolon4},
    {"ISK5NAME", &TProperties::IskKolon5},
    {"ISK6NAME", &TProperties::IskKolon6},
    {"ISK7NAME", &TProperties::IskKolon7},
    {"KMPISKONTOSU", &TProperties::KmpIskontosu},
    {"CEPISKNAME", &TProperties::CepIsk},
    {"DOVIZ_ISVISIBLE", &TProperties::DovizVisible},
    {"HDOKUM_ISPASSWORD", &TProperties::IsHesapPassword},
    {"ISIRSALIYE", &TProperties::IsIrsaliye},
    {"FATURA_KILIT", &TProperties::FaturaKilit},
    {"ISSEPETSORGU", &TProperties::IsSepetSorgu},
    {"ISPRINTCHECK", &TProperties::IsPrintCheck},
    {"FATURA_MESAJ", &TProperties::FaturaMesaj},
    {"TUM_KILIT", &TProperties::TumKilit},
    {"TUM_MESAJ", &TProperties::TumMesaj},
    {"PRG_BASLIK", &TProperties::Company},
    {"ISMINSIPARIS", &TProperties::MinSiparisGelsin},
    {"ISPLSCHANGE", &TProperties::IsPlasiyerChange},
    {"IS_SIPARISLIMIT", &TProperties::SiparisLimitAktif},
    {"IS_KARGOLIMIT", &TProperties::KargoLimitAktif},
    {"SIPARIS_LIMITMESAJ", &TProperties::SiparisLimitMesaj},
    {"KARGO_LIMITMESAJ", &TProperties::KargoLimitMesaj},
    {"SIPARIS_LIMITTUTAR", &TProperties::SiparisLimitTutar},
    {"KARGO_LIMITTUTAR", &TProperties::KargoLimitTutar},
    {"IRSALIYE_OZELDIZAYN", &TProperties::IrsaliyeOzelBasim},
    {"KDVDAHIL", &TProperties::KdvDahil},
    {"ISSIPARISBAKIYE", &TProperties::SiparisBakiyeGorunsun},
    {"WEBOEM", &TProperties::WebOem},
    {"BANNER_SURE", &TProperties::BannerSure},
    {"YAZI_TEKRAR", &TProperties::YYaziTekrar},
    {"VADE_UYARI", &TProperties::Vade_UyariSistemi},
    {"VADE_ALTLIMIT", &TProperties::Vade_AltLimit},
    {"VADE_GECMISGUN", &TProperties::Vade_GecmisGun},
    {"VADE_MESAJ", &TProperties::Vade_Mesaj},
    {"ISBAKIYETAKIBI", &TProperties::BakiyeTakibi},
    {"ISKALEMNOT", &TProperties::KalemNot},
    {"COKLUCARI", &TProperties::CokluCari},
    {"PROJE_KODU", &TProperties::ProjeKodu},
    {"IS_PROJE", &TProperties::ProjeAktif},
    {"AKTARIM_TIPI", &TProperties::AktarimTipi},
    {"DEK_SERINO", &TProperties::DekSeriNo},
    {"IS_AKTARIM", &TProperties::AktarimAktif},
    {"MUADILVARYOK", &TProperties::MuadilVarYok},
    {"EKRAN_KARARTMA", &TProperties::EkrarKarartma},
    {"MUADIL_AYRIEKRAN", &TProperties::MuadilUygulama},
    {"YOKSA_MUADILGOSTER", &TProperties::YoksaMuadilGoster},
    {"IS_COKLUSUBE", &TProperties::IsCokluSube},
    {"PUAN_AKTIF", &TProperties::PuanUygulamasi},
    {"PUAN_URUN", &TProperties::PuanDeger},
    {"MUADILCOKLUEKLEME", &TProperties::MuadilCokluEkleme},
    {"SIPARIS_DEGISIM", &TProperties::SiparisDegisim},
    {"SIPARIS_ISKONTODEGISTIREMESIN", &TProperties::SiparisIskontoDegistiremesin},
    {"SANALPOS_EXTERNAL", &TProperties::PosExternal},
    {"IADE_AKTIF", &TProperties::IadeAktif},
    {"CEKSENET_BUGUN_UYARI", &TProperties::CekSenetBugunUyari},
    {"IADEURL", &TProperties::IadeUrl},
    {"SEPET_HIZLICARI", &TProperties::SepetRehber_HizliCari},
    {"AYLIKBORC_GOSTER", &TProperties::AylikBorcGoster},
    {"STOKBAKIYECOLON", &TProperties::StokDurum},
    {"STOKBAKIYECAPTION1", &TProperties::StokDurumCaption},
    {"STOKBAKIYECAPTION2", &TProperties::StokDurumCaption1},
    {"STOKBAKIYECAPTION3", &TProperties::StokDurumCaption2},
    {"STOKBAKIYECAPTION4", &TProperties::StokDurumCaption3},
    {"ISKAMPANYA", &TProperties::KampanyaSekmesi},
    {"KAMPANYA_ADRES", &TProperties::KampanyaWeAdres},
    {"DUYURU_ADRES", &TProperties::DuyuruWebAdres},
    {"IS_YOLDASIPMIKTARI", &TProperties::YoldaSiparisMiktari},
    {"NETSISAKTARIM_YAZDIRMA", &TProperties::NetsisAktarim_Yazdirma},
    {"NETSISAKTARIM_HATAGEC", &TProperties::NetsisAktarim_HataGec},
    {"SANALPOS_ISACTIVE", &TProperties::SanalPos},
    {"SANALPOS_WEB_ADRESYENI", &TProperties::SanalPosUrl},
    {"SERIOTOGELSIN", &TProperties::SeriOtomatik, Okuma::Evet},
    {"MUHASEBEONAY", &TProperties::MuhasebeOnay, Okuma::Evet},
    // YASLANDIRMA is not read: the aging tab follows YASLANDIRMACIKSIN alone.
    {"YASLANDIRMACIKSIN", &TProperties::Yaslandirma, Okuma::Evet},
    {"ALTBANNER", &TProperties::FooterIsActive, Okuma::Evet},
    {"MUADILGELSIN", &TProperties::MuadilGelsin, Okuma::Evet},
    {"SIPARIS_UYARISI", &TProperties::SiparisUyarisi, Okuma::Evet},
};

} // namespace

// The low byte is red, the middle byte green and the high byte blue. For example, 0x336699 gives
// QColor(153, 102, 51), and anything with bits above 0xFFFFFF gives no colour.
std::optional<QColor> TColorRenk(qint64 tcolor)
{
    if (tcolor < 0 || tcolor > 0xFFFFFF)
        return std::nullopt;
    return QColor(int(tcolor & 0xFF), int((tcolor >> 8) & 0xFF), int((tcolor >> 16) & 0xFF));
}

std::optional<QString> ProgramPasifMesaji(const QSqlRecord &satir, int kullaniciTipi)
{
    const Satir s(satir);
    // Only types 0 and 1 are checked; type 2 or any other value gives nullopt even when both flags
    // are on.
    const bool pasif = (kullaniciTipi == 0 && s.bit("PROGRAMMUSTERI_ISPASSIVE"))
                       || (kullaniciTipi == 1 && s.bit("PROGRAMPLASIYER_ISPASSIVE"));
    // When the program is off, a NULL message column still yields a value holding an empty text,
    // which callers can tell apart from nullopt.
    return pasif ? std::optional<QString>(s.metin("PROGRAMPASSIVE_MESSAGE")) : std::nullopt;
}

EkranAyarlari AyarlarKaydiniUygula(const QSqlRecord &kayit, TProperties &a)
{
    const Satir s(kayit);
    EkranAyarlari e;
    for (const AyarAlani &ayar : AyarAlanlari) {
        std::visit(
            [&](auto alan) {
                using Tur = std::remove_reference_t<decltype(a.*alan)>;
                if constexpr (std::is_same_v<Tur, QString>)
                    a.*alan = s.metin(ayar.kolon);
                else if constexpr (std::is_same_v<Tur, bool>)
                    a.*alan = ayar.okuma == Okuma::Evet ? s.evet(ayar.kolon) : s.bit(ayar.kolon);
                else if constexpr (std::is_same_v<Tur, int>)
                    a.*alan = s.tamsayi(ayar.kolon);
                else
                    a.*alan = s.ondalik(ayar.kolon);
            },
            ayar.alan);
    }

    e.katalogButonuGorunur = s.bit("ISKATALOG");
    e.katalogButonBasligi = s.metin("KATALOG_NAME");
    // The stored password is decoded with KodCoz before it lands in vtPassword; a missing column
    // decodes an empty text.
    a.vtPassword = KodCoz(s.metin("VTSUNUCU_PASSWORD"));
    // Fewer than 100 rounds makes the rotation restart too often; all three strips share it.
    a.BannerLeftTekrar = qMax(s.tamsayi("BANNER_TEKRAR"), 100);
    // For example, a BANNER_TEKRAR of 40, or a missing one, gives 100, while 250 stays 250. The
    // right strip and the footer copy the value after this clamp.
    a.BannerRightTekrar = a.BannerLeftTekrar;
    a.FootherTekrar = a.BannerLeftTekrar;
    e.durumCubuguBilgisi = s.metin("PRG_BILGI");
    e.karsilanabilirToplamlarGorunur = s.bit("SEPET_KARSILANABILIR");

    // These copy fields the loop filled from ISKAMPANYA and AYLIKBORC_GOSTER, so they must come
    // after the loop.
    e.kampanyaButonuGorunur = a.KampanyaSekmesi;
    e.aylikCariGorunur = a.AylikBorcGoster;

    e.katalogGorunum = s.bit("KATALOG_GORUNUM");
    // When the catalogue view is off, the view fields keep their EkranAyarlari defaults: an empty
    // caption, tag 0 and the list search procedure.
    if (e.katalogGorunum) {
        e.gorunumButonBasligi = QStringLiteral("Liste Görünüm");
        e.gorunumButonTag = 1;
        e.aramaProseduru = QString::fromLatin1(AramaProseduruKatalog);
    }

    e.renk1 = s.renk("RENK1");
    e.renk2 = s.renk("RENK2");
    e.renk3 = s.renk("RENK3");

    // These also reuse loop results, from IADE_AKTIF, SANALPOS_EXTERNAL and IS_COKLUSUBE.
    e.iadeButonuGorunur = a.IadeAktif;
    e.posGizle = a.PosExternal;
    e.sevkiyatYeriGorunur = a.IsCokluSube;

    e.musteriAdiGorunur = s.evet("MUSTERIISIM");
    e.yuruyenYaziAktif = s.evet("YURUYENYAZI");
    e.posResmi = s.baytlar("POS_IMAGE");

    e.footerAktif = a.FooterIsActive;
    // BannerSure is in seconds and a negative value clamps to 0, so 5 gives 5000 ms and -3 gives
    // 0. When the footer is off, the interval stays 0.
    if (e.footerAktif)
        e.footerAraligiMs = qMax(a.BannerSure, 0) * 1000;

    e.iskontoPaneliGorunur = s.evet("FIYATSEKMESI");

    e.bannerAktif = s.evet("USTBANNER");
    // The top banners and the footer share BannerSure, so when both are on they tick at the same
    // interval.
    if (e.bannerAktif)
        e.bannerAraligiMs = qMax(a.BannerSure, 0) * 1000;

    return e;
}
