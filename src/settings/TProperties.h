#pragma once
#include "data/Motor.h"

#include <QColor>
#include <QString>
#include <stdexcept>

// A settings value that cannot be used (for example a port that is not a number).
// Reaches the application's error handler like any other error.
class AyarHatasi : public std::runtime_error
{
public:
    explicit AyarHatasi(const QString &mesaj)
        : std::runtime_error(mesaj.toStdString())
    {
    }
};

// The one settings object of the program: the edition values compiled in, the connection
// values of Ayarlar.ini and the columns of tb_ayarlar (applied by AyarlarKaydiniUygula).
// Created first by the main window and freed last.
class TProperties
{
public:
    // Sets the edition and appearance values, reads the enciphered credentials of
    // Ayarlar.ini, then forces the edition's server into Connect/Host (written only when it
    // differs; the forced server is used even when the file cannot be written) and writes
    // the database client alias (failures ignored).
    TProperties();

    // Enciphered texts exactly as stored (Connect/UserName, Password, Database);
    // the data module deciphers them with Coz when it connects.
    QString UserName() const { return FUserName; }
    QString Password() const { return FPassword; }
    QString DataBase() const { return FDatabase; }
    // The program key in the 6-bit text encoding; the settings cipher's key is derived from it.
    QString ProgramKey() const { return FProgramKey; }
    // The error-mail password in the 6-bit text encoding (KodCoz gives the password).
    QString EmailPass() const { return FEmailPass; }
    QString CompanyWeb() const { return FCompanyWeb; }
    QString CompanyBr() const { return FCompanyBr; }
    bool AracMarka() const { return FAracMarka; }
    bool GirisResmi() const { return FGirisResmi; }

    bool LocalConnection() const { return FLocalConnection; }
    void SetLocalConnection(bool deger) { FLocalConnection = deger; }

    // Deciphered Connect/Host_Local when LocalConnection, else Connect/Host; empty when
    // the entry is missing or cannot be deciphered.
    QString GetHostName() const;
    // The presence service runs on the database server: the same address as GetHostName.
    QString GetServisHost() const;
    // Deciphered Connect/Port (the edition's default when absent). Throws AyarHatasi when
    // the entry cannot be deciphered or is not a number.
    int GetPort() const;
    // Host of the click-to-chat messaging service the representative card links to:
    // Ayarlar.ini [Genel] SohbetSunucusu, by default the public WhatsApp address.
    QString SohbetSunucusu() const;
    // The database engine of Connect/Engine (plain text): "postgresql", "sqlite" or, when
    // absent, SQLite. Throws AyarHatasi naming the value for any other name.
    Motor VeritabaniMotoru() const;
    // Deciphered Connect/Database, UserName and Password; empty when the entry is absent.
    // Throws AyarHatasi naming the key when a value is there but cannot be deciphered: a
    // damaged entry must never fall back to a default database or account.
    QString VeritabaniAdi() const;
    QString VeritabaniKullanicisi() const;
    QString VeritabaniSifresi() const;

    // The settings cipher with the key derived from the program key. Coz gives an empty
    // text for a corrupt value and then sets *gecerli to false.
    QString Coz(const QString &sifreli, bool *gecerli = nullptr) const;
    QString Sifrele(const QString &acik) const;

    // Writes the database login, password and database name, enciphered, into the
    // Connect section of <klasor>/Ayarlar.ini (installation and demo set-up). False on error.
    static bool DemoAyarlariYaz(const QString &klasor, const QString &kullanici,
                                const QString &sifre, const QString &veritabani);
    // Full path of Ayarlar.ini in the program folder.
    static QString IniDosyasi();

    // Appearance.
    QString P_Skin() const { return FP_Skin; }
    QColor P_FormColor() const { return FP_FormColor; }
    QColor P_FormTextColor() const { return FP_FormTextColor; }
    QColor P_TopBarColorStart() const { return FP_TopBarColorStart; }
    QColor P_TopBarColorStop() const { return FP_TopBarColorStop; }
    QColor P_TopBarTextColor() const { return FP_TopBarTextColor; }
    QColor P_TopBarButtonColorStart() const { return FP_TopBarButtonColorStart; }
    QColor P_TopBarButtonColorStop() const { return FP_TopBarButtonColorStop; }
    QColor P_NameBarColorStart() const { return FP_NameBarColorStar; }
    QColor P_NameBarColorStop() const { return FP_NameBarColorStop; }
    QColor P_NameBarTextColor() const { return FP_NameBarTextColor; }
    QColor P_HeaderTextColor() const { return FP_HeaderTextColor; }
    QColor P_GridFirstColor() const { return FP_GridFirstColor; }
    QColor P_GridNextColor() const { return FP_GridNextColor; }
    QColor P_GridCostCoulmn() const { return FP_GridCostCoulmn; }
    QColor P_GridKmpColor() const { return FP_GridKmpColor; }
    QColor P_GridActiveColor() const { return FP_GridActiveColor; }
    QColor P_GridActiveTextColor() const { return FP_GridActiveTextColor; }
    QColor P_ComponentsFocusColor() const { return FP_ComponentsFocusColor; }

    // Edition values.
    QString IskKolon1, IskKolon2, IskKolon3, IskKolon4, IskKolon5, IskKolon6, IskKolon7;
    int EuroID = 2;
    int DolarID = 1;
    QString MesajBaslik;
    QString FirmaUnvan;
    QString MusteriID;
    bool ZEVHost = true;
    bool EskiIconlar = false;
    bool OzelYaslandirma = false;
    QString KDatabase;   // deciphered database name, set by the login
    QString EkBilgi;     // appended to the customer name in the name bar
    QString SanalPOsUrl2; // set by the second-payment-system check

    // Loaded from tb_ayarlar; false, 0 or empty until then.
    QString KmpIskontosu;
    bool SanalPos = false;
    QString SanalPosUrl;
    bool DovizVisible = false;
    bool MuadilGelsin = false;
    bool MinSiparisGelsin = false;
    bool IsPlasiyerChange = false;
    bool SiparisLimitAktif = false;
    double SiparisLimitTutar = 0;
    QString SiparisLimitMesaj;
    bool KargoLimitAktif = false;
    double KargoLimitTutar = 0;
    QString KargoLimitMesaj;
    QString CepIsk;
    int StokDurum = 0;
    QString StokDurumCaption, StokDurumCaption1, StokDurumCaption2, StokDurumCaption3;
    bool FaturaKilit = false;
    bool TumKilit = false;
    QString FaturaMesaj;
    QString TumMesaj;
    bool Vade_UyariSistemi = false;
    double Vade_AltLimit = 0;
    int Vade_GecmisGun = 0;
    QString Vade_Mesaj;
    bool IsHesapPassword = false;
    bool IsIrsaliye = false;
    bool IsPrintCheck = false;
    bool IsSepetSorgu = false;
    QString Company;
    bool BakiyeTakibi = false;
    bool KalemNot = false;
    QString ProjeKodu;
    bool ProjeAktif = false;
    bool CokluCari = false;
    QString AktarimSirketi;
    QString AktarimTipi;
    QString DekSeriNo;
    bool AktarimAktif = false;
    bool MuadilVarYok = false;
    bool EkrarKarartma = false;
    bool MuadilUygulama = false;
    bool IsCokluSube = false;
    bool IrsaliyeOzelBasim = false;
    bool Yaslandirma = false;
    QString vtHostName;
    QString vtUserName;
    QString vtPassword;
    bool PuanUygulamasi = false;
    bool PuanDeger = false;
    bool MuadilCokluEkleme = false;
    bool SiparisDegisim = false;
    bool SiparisIskontoDegistiremesin = false;
    bool PosExternal = false;
    bool IadeAktif = false;
    QString IadeUrl;
    bool KdvDahil = false;
    QString websiteadresi;
    QString katalogAdresi;
    QString SeriNo;
    QString Versiyon;
    bool SeriOtomatik = false;
    bool MuhasebeOnay = false;
    bool SiparisUyarisi = false;
    int YaziHizi = 0;
    bool WebOem = false;
    int BannerSure = 0;
    int BannerLeftTekrar = 0;
    int BannerRightTekrar = 0;
    int FootherTekrar = 0;
    int YYaziTekrar = 0;
    bool FooterIsActive = false;
    bool SiparisBakiyeGorunsun = false;
    bool CekSenetBugunUyari = false;
    bool SepetRehber_HizliCari = false;
    bool AylikBorcGoster = false;
    bool KampanyaSekmesi = false;
    QString KampanyaWeAdres;
    QString DuyuruWebAdres;
    bool YoldaSiparisMiktari = false;
    bool YoksaMuadilGoster = false;
    bool NetsisAktarim_Yazdirma = false;
    bool NetsisAktarim_HataGec = false;

private:
    void sunucuyuZorla() const;
    void istemciTakmaAdiniYaz() const;
    QString adresOku() const;
    // Connect/Host as the start enforces it: the accepted text, else the default host.
    QString zorlanmisHost() const;
    QString cozulmusDeger(const QString &sifreli, const char *anahtar) const;

    QString FUserName;
    QString FPassword;
    QString FProgramKey;
    QString FDatabase;
    QString FEmailPass;
    QString FCompanyWeb;
    QString FCompanyBr;
    bool FAracMarka = false;
    bool FGirisResmi = false;
    bool FLocalConnection = false;

    QString FP_Skin;
    QColor FP_FormColor;
    QColor FP_FormTextColor;
    QColor FP_TopBarColorStart;
    QColor FP_TopBarColorStop;
    QColor FP_TopBarTextColor;
    QColor FP_TopBarButtonColorStart;
    QColor FP_TopBarButtonColorStop;
    QColor FP_NameBarColorStar;
    QColor FP_NameBarColorStop;
    QColor FP_NameBarTextColor;
    QColor FP_HeaderTextColor;
    QColor FP_GridFirstColor;
    QColor FP_GridNextColor;
    QColor FP_GridCostCoulmn;
    QColor FP_GridKmpColor;
    QColor FP_GridActiveColor;
    QColor FP_GridActiveTextColor;
    QColor FP_ComponentsFocusColor;
};
