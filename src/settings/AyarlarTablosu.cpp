#include "settings/AyarlarTablosu.h"

#include "common/Kodlama.h"
#include "settings/TProperties.h"

#include <QSqlRecord>
#include <QVariant>

namespace {

// Typed reads of one column; a NULL or missing column reads as false, 0 or empty.
class Satir
{
public:
    explicit Satir(const QSqlRecord &kayit)
        : m_kayit(kayit)
    {
    }

    QVariant deger(const char *kolon) const
    {
        const int i = m_kayit.indexOf(QLatin1String(kolon));
        return i < 0 ? QVariant() : m_kayit.value(i);
    }

    bool bit(const char *kolon) const
    {
        const QVariant v = deger(kolon);
        if (v.isNull())
            return false;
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
        case QMetaType::Double:
        case QMetaType::Float:
            return v.toDouble() != 0.0;
        default:
            return v.toLongLong() != 0;
        }
    }

    QString metin(const char *kolon) const
    {
        const QVariant v = deger(kolon);
        return v.isNull() ? QString() : v.toString();
    }

    // The "E"/"H" flags: on only for exactly "E".
    bool evet(const char *kolon) const { return metin(kolon) == QLatin1String("E"); }

    int tamsayi(const char *kolon) const
    {
        const QVariant v = deger(kolon);
        if (v.isNull())
            return 0;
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
        const qlonglong n = v.typeId() == QMetaType::QString ? v.toString().trimmed().toLongLong(&sayi)
                                                              : v.toLongLong(&sayi);
        if (!sayi)
            return std::nullopt;
        return TColorRenk(n);
    }

    QByteArray baytlar(const char *kolon) const
    {
        const QVariant v = deger(kolon);
        return v.isNull() ? QByteArray() : v.toByteArray();
    }

private:
    const QSqlRecord &m_kayit;
};

} // namespace

std::optional<QColor> TColorRenk(qint64 tcolor)
{
    if (tcolor < 0 || tcolor > 0xFFFFFF)
        return std::nullopt;
    return QColor(int(tcolor & 0xFF), int((tcolor >> 8) & 0xFF), int((tcolor >> 16) & 0xFF));
}

std::optional<QString> ProgramPasifMesaji(const QSqlRecord &satir, int kullaniciTipi)
{
    const Satir s(satir);
    const bool pasif = (kullaniciTipi == 0 && s.bit("PROGRAMMUSTERI_ISPASSIVE"))
                       || (kullaniciTipi == 1 && s.bit("PROGRAMPLASIYER_ISPASSIVE"));
    return pasif ? std::optional<QString>(s.metin("PROGRAMPASSIVE_MESSAGE")) : std::nullopt;
}

EkranAyarlari AyarlarKaydiniUygula(const QSqlRecord &kayit, TProperties &a)
{
    const Satir s(kayit);
    EkranAyarlari e;

    a.katalogAdresi = s.metin("teccat_adres");
    e.katalogButonuGorunur = s.bit("ISKATALOG");
    e.katalogButonBasligi = s.metin("KATALOG_NAME");
    a.vtHostName = s.metin("VTSUNUCU_ADRES");
    a.vtUserName = s.metin("VTSUNUCU_USER");
    a.vtPassword = KodCoz(s.metin("VTSUNUCU_PASSWORD"));
    a.AktarimSirketi = s.metin("vtsunucu_dbase");
    a.websiteadresi = s.metin("WEBADRESI");
    a.SeriNo = s.metin("SERINO");
    a.Versiyon = s.metin("VERSIYON");
    a.YaziHizi = s.tamsayi("YAZIHIZI");
    a.IskKolon1 = s.metin("ISK1NAME");
    a.IskKolon2 = s.metin("ISK2NAME");
    a.IskKolon3 = s.metin("ISK3NAME");
    a.IskKolon4 = s.metin("ISK4NAME");
    a.IskKolon5 = s.metin("ISK5NAME");
    a.IskKolon6 = s.metin("ISK6NAME");
    a.IskKolon7 = s.metin("ISK7NAME");
    a.KmpIskontosu = s.metin("KMPISKONTOSU");
    a.CepIsk = s.metin("CEPISKNAME");
    a.DovizVisible = s.bit("DOVIZ_ISVISIBLE");
    a.IsHesapPassword = s.bit("HDOKUM_ISPASSWORD");
    a.IsIrsaliye = s.bit("ISIRSALIYE");
    a.FaturaKilit = s.bit("FATURA_KILIT");
    a.IsSepetSorgu = s.bit("ISSEPETSORGU");
    a.IsPrintCheck = s.bit("ISPRINTCHECK");
    a.FaturaMesaj = s.metin("FATURA_MESAJ");
    a.TumKilit = s.bit("TUM_KILIT");
    a.TumMesaj = s.metin("TUM_MESAJ");
    a.Company = s.metin("PRG_BASLIK");
    a.MinSiparisGelsin = s.bit("ISMINSIPARIS");
    a.IsPlasiyerChange = s.bit("ISPLSCHANGE");
    a.SiparisLimitAktif = s.bit("IS_SIPARISLIMIT");
    a.KargoLimitAktif = s.bit("IS_KARGOLIMIT");
    a.SiparisLimitMesaj = s.metin("SIPARIS_LIMITMESAJ");
    a.KargoLimitMesaj = s.metin("KARGO_LIMITMESAJ");
    a.SiparisLimitTutar = s.ondalik("SIPARIS_LIMITTUTAR");
    a.KargoLimitTutar = s.ondalik("KARGO_LIMITTUTAR");
    a.IrsaliyeOzelBasim = s.bit("IRSALIYE_OZELDIZAYN");
    a.KdvDahil = s.bit("KDVDAHIL");
    a.SiparisBakiyeGorunsun = s.bit("ISSIPARISBAKIYE");
    a.WebOem = s.bit("WEBOEM");
    a.BannerSure = s.tamsayi("BANNER_SURE");
    // Fewer than 100 rounds makes the rotation restart too often; all three strips share it.
    a.BannerLeftTekrar = qMax(s.tamsayi("BANNER_TEKRAR"), 100);
    a.BannerRightTekrar = a.BannerLeftTekrar;
    a.FootherTekrar = a.BannerLeftTekrar;
    a.YYaziTekrar = s.tamsayi("YAZI_TEKRAR");
    a.Vade_UyariSistemi = s.bit("VADE_UYARI");
    a.Vade_AltLimit = s.ondalik("VADE_ALTLIMIT");
    a.Vade_GecmisGun = s.tamsayi("VADE_GECMISGUN");
    a.Vade_Mesaj = s.metin("VADE_MESAJ");
    a.BakiyeTakibi = s.bit("ISBAKIYETAKIBI");
    a.KalemNot = s.bit("ISKALEMNOT");
    a.CokluCari = s.bit("COKLUCARI");
    a.ProjeKodu = s.metin("PROJE_KODU");
    a.ProjeAktif = s.bit("IS_PROJE");
    a.AktarimTipi = s.metin("AKTARIM_TIPI");
    a.DekSeriNo = s.metin("DEK_SERINO");
    a.AktarimAktif = s.bit("IS_AKTARIM");
    a.MuadilVarYok = s.bit("MUADILVARYOK");
    a.EkrarKarartma = s.bit("EKRAN_KARARTMA");
    a.MuadilUygulama = s.bit("MUADIL_AYRIEKRAN");
    a.YoksaMuadilGoster = s.bit("YOKSA_MUADILGOSTER");
    e.durumCubuguBilgisi = s.metin("PRG_BILGI");
    a.IsCokluSube = s.bit("IS_COKLUSUBE");
    a.PuanUygulamasi = s.bit("PUAN_AKTIF");
    a.PuanDeger = s.bit("PUAN_URUN");
    a.MuadilCokluEkleme = s.bit("MUADILCOKLUEKLEME");
    a.SiparisDegisim = s.bit("SIPARIS_DEGISIM");
    a.SiparisIskontoDegistiremesin = s.bit("SIPARIS_ISKONTODEGISTIREMESIN");
    a.PosExternal = s.bit("SANALPOS_EXTERNAL");
    a.IadeAktif = s.bit("IADE_AKTIF");
    a.CekSenetBugunUyari = s.bit("CEKSENET_BUGUN_UYARI");
    a.IadeUrl = s.metin("IADEURL");
    a.SepetRehber_HizliCari = s.bit("SEPET_HIZLICARI");
    a.AylikBorcGoster = s.bit("AYLIKBORC_GOSTER");
    a.StokDurum = s.tamsayi("STOKBAKIYECOLON");
    a.StokDurumCaption = s.metin("STOKBAKIYECAPTION1");
    a.StokDurumCaption1 = s.metin("STOKBAKIYECAPTION2");
    a.StokDurumCaption2 = s.metin("STOKBAKIYECAPTION3");
    a.StokDurumCaption3 = s.metin("STOKBAKIYECAPTION4");
    a.KampanyaSekmesi = s.bit("ISKAMPANYA");
    a.KampanyaWeAdres = s.metin("KAMPANYA_ADRES");
    a.DuyuruWebAdres = s.metin("DUYURU_ADRES");
    e.karsilanabilirToplamlarGorunur = s.bit("SEPET_KARSILANABILIR");
    a.YoldaSiparisMiktari = s.bit("IS_YOLDASIPMIKTARI");
    a.NetsisAktarim_Yazdirma = s.bit("NETSISAKTARIM_YAZDIRMA");
    a.NetsisAktarim_HataGec = s.bit("NETSISAKTARIM_HATAGEC");

    e.kampanyaButonuGorunur = a.KampanyaSekmesi;
    e.aylikCariGorunur = a.AylikBorcGoster;

    e.katalogGorunum = s.bit("KATALOG_GORUNUM");
    if (e.katalogGorunum) {
        e.gorunumButonBasligi = QStringLiteral("Liste Görünüm");
        e.gorunumButonTag = 1;
        e.aramaProseduru = QString::fromLatin1(AramaProseduruKatalog);
    }

    e.renk1 = s.renk("RENK1");
    e.renk2 = s.renk("RENK2");
    e.renk3 = s.renk("RENK3");

    e.iadeButonuGorunur = a.IadeAktif;
    e.posGizle = a.PosExternal;

    a.SanalPos = s.bit("SANALPOS_ISACTIVE");
    a.SanalPosUrl = s.metin("SANALPOS_WEB_ADRESYENI");

    e.sevkiyatYeriGorunur = a.IsCokluSube;

    a.SeriOtomatik = s.evet("SERIOTOGELSIN");
    a.MuhasebeOnay = s.evet("MUHASEBEONAY");
    // YASLANDIRMA is not read: the aging tab follows YASLANDIRMACIKSIN alone.
    a.Yaslandirma = s.evet("YASLANDIRMACIKSIN");

    e.musteriAdiGorunur = s.evet("MUSTERIISIM");
    e.yuruyenYaziAktif = s.evet("YURUYENYAZI");
    e.posResmi = s.baytlar("POS_IMAGE");

    a.FooterIsActive = s.evet("ALTBANNER");
    e.footerAktif = a.FooterIsActive;
    if (e.footerAktif)
        e.footerAraligiMs = qMax(a.BannerSure, 0) * 1000;

    e.iskontoPaneliGorunur = s.evet("FIYATSEKMESI");

    a.MuadilGelsin = s.evet("MUADILGELSIN");
    a.SiparisUyarisi = s.evet("SIPARIS_UYARISI");

    e.bannerAktif = s.evet("USTBANNER");
    if (e.bannerAktif)
        e.bannerAraligiMs = qMax(a.BannerSure, 0) * 1000;

    return e;
}
