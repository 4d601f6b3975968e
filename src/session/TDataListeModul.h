#pragma once
#include "data/Baglanti.h"
#include "data/IfadeKatalogu.h"

#include <QObject>
#include <memory>
#include <optional>

class TProperties;
class TProgramUser;
class QTimer;
class VarlikKanali;

// The rights of one customer terminal (qp_CariYetkiGetir). A terminal without a rights row
// keeps every right; each page applies the rights it has when it is built.
struct CariYetkileri
{
    bool SIPARIS_GECME = true;
    bool ARAMA_YAPSIN = true;
    bool HAREKET_GORME = true;
    bool YASLANDIRMA_GORME = true;
    bool POS_KULLANIM = true;
    bool BEKLEMEVRAK_GORME = true;
    bool ENCOKSATAN_GORME = true;
    bool REPXPERT_GORME = true;
    bool RESIM_GOSTER = true;
    bool MUADIL_GOSTER = true;
    bool MIKTAR_GOSTERME = false; // true hides the quantity columns
};

// The long-lived connections of the program: the application database (dbSirket), the ERP
// database (dbNetsis, opened on demand) and the presence channel with its keep-alive.
class TDataListeModul : public QObject
{
    Q_OBJECT
public:
    // Login result codes.
    enum Sonuc { Basarili = 0, BaglantiYok = 1, TanimEksik = 2, SifreYanlis = 7, SatirYok = 8, ErpVeritabaniYok = 9 };
    // Login modes of KullaniciGirisTest.
    enum GirisSekli { Plasiyer = 0, Musteri = 1 };

    static const Ifade spLoginKontrol;
    static const Ifade qryCariYetki;
    static const Ifade qryLogout;
    static const Ifade qryOturumTazele;
    // How often the keep-alive runs, and how long a session unseen still counts as online
    // (the view VW_ACIK_OTURUM on SQLite): three missed ticks.
    static constexpr int KontrolAraligi = 60000; // ms

    TDataListeModul(TProperties &ayarlar, TProgramUser &kullanici, QObject *parent = nullptr);
    // On the application database these settings reach, whatever the settings name.
    TDataListeModul(TProperties &ayarlar, TProgramUser &kullanici, const BaglantiAyarlari &uygulama,
                    QObject *parent = nullptr);
    ~TDataListeModul() override;

    Baglanti &dbSirket() { return *m_dbSirket; }
    // The ERP database, connected at first use.
    Baglanti &dbNetsis();

    // Connects and logs in; fills the user whatever the result says; returns a result code.
    // Never creates a database file; why a database could not be opened goes to the error
    // log. Settings that cannot be used throw AyarHatasi.
    int KullaniciGirisTest(const QString &kod, const QString &sifre, bool kontrol, int kullaniciTipi);
    // Loads the rights of a customer terminal into the user and yetkiler().
    void YetkiYukle(const QString &cariKod, int terminalNo);
    // A representative works with every right, whatever a customer before him had.
    void TumYetkiler();
    // Reopens dbSirket; on failure tells the user, ends the session and asks the window to close.
    bool BaglantiKontrol();
    // The connection settings of a banner thread (its own connection, application name "banner").
    BaglantiAyarlari BannerConnection() const;
    // Logs the session of this login out (the close question's last step).
    void Logout();

    // Announces the user on the presence channel (only when the edition has it on).
    void AppUserKontrol();
    VarlikKanali &varlikKanali() { return *m_varlik; }
    // The presence port where the service host listens elsewhere than the usual one.
    void setVarlikPortu(int port) { m_varlikPortu = port; }

    // The keep-alive after the start: every minute the session is marked as seen (what the
    // online list reads), and where the edition has the presence channel, tmrKontrol pings it.
    void KontrolBaslat();
    void KontrolDurdur();
    // Marks this login's session as seen now; a failure is logged, never shown.
    void OturumuTazele();
    QTimer *tmrOturum() const { return m_tmrOturum; }

    // The login's number (tb_oturum); set by the login, or by a session carried on elsewhere.
    // dbSirket carries it too, so that the procedures know who asks.
    int baglantiId() const { return m_baglantiId; }
    void setBaglantiId(int id);
    const CariYetkileri &yetkiler() const { return m_yetkiler; }

    // The settings of the application database connection, for any application name. Throws
    // AyarHatasi naming the Ayarlar.ini key that cannot be used. On SQLite a missing file is
    // created (setting-up tools); the session's own connections never do.
    BaglantiAyarlari uygulamaBaglantisi(const QString &uygulamaAdi) const;

signals:
    // The connection was lost for good: the main window closes.
    void baglantiKoptu();
    // The rights in force changed (a customer's were loaded, or a representative's set):
    // every page that governs controls by them applies them again.
    void yetkilerYuklendi();

private:
    void oturumZamanlayicisiniKur();
    QString uygulamaAdi(const QString &kod) const;
    // uygulamaBaglantisi for the program's own work: an SQLite file that is not there is
    // reported, not created empty.
    BaglantiAyarlari oturumBaglantisi(const QString &uygulamaAdi) const;
    // The database's schema fits this program (an older one is upgraded); false when not.
    bool semaUygunMu();

    TProperties &m_ayarlar;
    TProgramUser &m_kullanici;
    std::optional<BaglantiAyarlari> m_sabitBaglanti; // the database given at construction
    std::unique_ptr<Baglanti> m_dbSirket;
    std::unique_ptr<Baglanti> m_dbNetsis;
    VarlikKanali *m_varlik;
    QTimer *m_tmrOturum;
    int m_varlikPortu;
    int m_baglantiId = 0;
    CariYetkileri m_yetkiler;
};
