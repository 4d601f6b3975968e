/*
 * Holds the program's database connections and the login's session work. KullaniciGirisTest gives
 * the application connection the login's settings, opens it, checks its schema and runs
 * qp_LoginKontrolNew, filling the user and the session number. YetkiYukle or TumYetkiler then set
 * the rights and emit yetkilerYuklendi. KontrolBaslat starts the minute keep-alive that marks the
 * session as seen through OturumuTazele, and KontrolDurdur stops it and cuts the presence channel.
 * The ERP connection is built and opened only when dbNetsis is first called.
 */
#include "TDataListeModul.h"

#include "appdb/SemaKurucu.h"
#include "common/AgYoklama.h"
#include "common/HataGunlugu.h"
#include "common/Kodlama.h"
#include "common/Mesajlar.h"
#include "common/ProgramKlasoru.h"
#include "common/SurecBayraklari.h"
#include "common/Surum.h"
#include "data/Sorgu.h"
#include "data/VarlikKanali.h"
#include "data/VeritabaniHatasi.h"
#include "session/TProgramUser.h"
#include "settings/TProperties.h"

#include <QDateTime>
#include <QFileInfo>
#include <QNetworkInterface>
#include <QTimer>

// The listed values only describe each parameter; every use below binds all of its parameters
// again before running.
const Ifade TDataListeModul::spLoginKontrol{
    "spLoginKontrol", "EXEC qp_LoginKontrolNew :GIRISKODU,:PASS,:TERMINALNO,:ISPLASIYER,:ISKONTROL,:WANIP,:LANIP",
    {{"GIRISKODU", QString("C0001")}, {"PASS", Md5Hex("1234")}, {"TERMINALNO", 1}, {"ISPLASIYER", false},
     {"ISKONTROL", true}, {"WANIP", QString()}, {"LANIP", QString("127.0.0.1")}}};
const Ifade TDataListeModul::qryCariYetki{"qryCariYetki", "EXEC qp_CariYetkiGetir :CARIKOD,:TERMINALNO",
                                           {{"CARIKOD", QString("C0001")}, {"TERMINALNO", 1}}};
const Ifade TDataListeModul::qryLogout{"qryLogout", "exec qp_Logout :ID", {{"ID", 0}}};
// Only a session still open (no cikis_zamani) is touched, so a logged-out session is never marked
// as seen again.
const Ifade TDataListeModul::qryOturumTazele{
    "qryOturumTazele", "UPDATE tb_oturum SET son_gorulme = GETDATE() WHERE oturum_id = :ID AND cikis_zamani IS NULL",
    {{"ID", 0}}};

namespace {
// The first IPv4 address of the workstation on its local network.
QString yerelAdres()
{
    for (const QHostAddress &adres : QNetworkInterface::allAddresses())
        if (adres.protocol() == QAbstractSocket::IPv4Protocol && !adres.isLoopback())
            return adres.toString();
    return QStringLiteral("127.0.0.1");
}

// An SQLite database name from the settings is a file in the program folder.
QString sqliteDosyasi(const QString &ad, const QString &ek)
{
    // Example: "sirket.db" with ek "-netsis" becomes "sirket-netsis.db". Chopping ".db" first
    // avoids "sirket.db-netsis.db", and an empty name falls back to "dorvex". A relative result is
    // placed in the program folder, while an absolute one is kept as it is.
    QString dosya = ad.isEmpty() ? QStringLiteral("dorvex") : ad;
    if (dosya.endsWith(QLatin1String(".db")))
        dosya.chop(3);
    const QString yol = dosya + ek + QStringLiteral(".db");
    return QFileInfo(yol).isAbsolute() ? yol : ProgramKlasoru::dosya(yol);
}
}

// m_sabitBaglanti is declared before m_dbSirket and is still empty here, so the first connection
// comes from the settings under an empty application name. Empty settings make this constructor
// throw AyarHatasi; the login later replaces these settings.
TDataListeModul::TDataListeModul(TProperties &ayarlar, TProgramUser &kullanici, QObject *parent)
    : QObject(parent), m_ayarlar(ayarlar), m_kullanici(kullanici),
      m_dbSirket(std::make_unique<Baglanti>(uygulamaBaglantisi(QString()))), m_varlik(new VarlikKanali(this)),
      m_tmrOturum(new QTimer(this)), m_varlikPortu(VarlikKanali::VarsayilanPort)
{
    setObjectName("TDataListeModul");
    oturumZamanlayicisiniKur();
}

// m_sabitBaglanti is initialised before m_dbSirket in declaration order, so every later
// uygulamaBaglantisi call also returns the given database.
TDataListeModul::TDataListeModul(TProperties &ayarlar, TProgramUser &kullanici, const BaglantiAyarlari &uygulama,
                                 QObject *parent)
    : QObject(parent), m_ayarlar(ayarlar), m_kullanici(kullanici), m_sabitBaglanti(uygulama),
      m_dbSirket(std::make_unique<Baglanti>(uygulama)), m_varlik(new VarlikKanali(this)),
      m_tmrOturum(new QTimer(this)), m_varlikPortu(VarlikKanali::VarsayilanPort)
{
    setObjectName("TDataListeModul");
    oturumZamanlayicisiniKur();
}

TDataListeModul::~TDataListeModul() = default;

void TDataListeModul::oturumZamanlayicisiniKur()
{
    m_tmrOturum->setObjectName("tmrOturum");
    // One tick every 60 s.
    m_tmrOturum->setInterval(KontrolAraligi);
    connect(m_tmrOturum, &QTimer::timeout, this, &TDataListeModul::OturumuTazele);
}

void TDataListeModul::KontrolBaslat()
{
    m_tmrOturum->start();
    // With ZEVHost set, the presence timer is not started; AppUserKontrol skips the channel for
    // the same flag.
    if (!m_ayarlar.ZEVHost)
        m_varlik->tmrKontrol()->start();
}

void TDataListeModul::KontrolDurdur()
{
    m_tmrOturum->stop();
    // Stopping does not log the session out; the presence channel is cut whatever ZEVHost says.
    m_varlik->kes();
}

void TDataListeModul::setBaglantiId(int id)
{
    m_baglantiId = id;
    // The connection is told the number too; a refused login sets 0.
    m_dbSirket->setOturumNo(id);
}

void TDataListeModul::OturumuTazele()
{
    // Before a successful login, or after a refused one, there is no session row to mark.
    if (m_baglantiId <= 0)
        return;
    try {
        Sorgu q(*m_dbSirket, qryOturumTazele);
        q.bagla("ID", m_baglantiId);
        q.calistir();
    } catch (const VeritabaniHatasi &h) {
        // The next tick tries again; a lost connection is the search's and the error
        // handler's to report.
        HataGunlugu::yaz(QDateTime::currentDateTime(), objectName(), QStringLiteral("VeritabaniHatasi"),
                         h.motorMesaji());
    }
}

BaglantiAyarlari TDataListeModul::uygulamaBaglantisi(const QString &uygulamaAdi) const
{
    // With fixed settings only the application name changes, whatever Ayarlar.ini holds.
    if (m_sabitBaglanti) {
        BaglantiAyarlari b = *m_sabitBaglanti;
        b.uygulamaAdi = uygulamaAdi;
        return b;
    }
    BaglantiAyarlari b;
    b.motor = m_ayarlar.VeritabaniMotoru();
    b.uygulamaAdi = uygulamaAdi;
    const QString veritabani = m_ayarlar.VeritabaniAdi();
    // SQLite needs no host or user, so none of the empty-value checks below apply.
    if (b.motor == Motor::SQLite) {
        b.veritabani = sqliteDosyasi(veritabani, QString());
        b.erpVeritabani = sqliteDosyasi(veritabani, QStringLiteral("-netsis"));
        return b;
    }
    // An empty name would reach the client library's defaults (the login name, a local
    // socket): some other database than the one meant.
    const auto gerekli = [](const QString &deger, const char *anahtar) {
        if (deger.trimmed().isEmpty())
            throw AyarHatasi(QStringLiteral("Ayarlar.ini: Connect/%1 değeri boş").arg(QLatin1String(anahtar)));
        return deger;
    };
    // The error names Host_Local or Host, whichever key the local-connection setting made the host
    // come from.
    b.sunucu = gerekli(m_ayarlar.GetHostName(), m_ayarlar.LocalConnection() ? "Host_Local" : "Host");
    b.port = m_ayarlar.GetPort();
    b.veritabani = gerekli(veritabani, "Database");
    b.kullanici = gerekli(m_ayarlar.VeritabaniKullanicisi(), "UserName");
    // The password may be empty and is not checked.
    b.sifre = m_ayarlar.VeritabaniSifresi();
    return b;
}

QString TDataListeModul::uygulamaAdi(const QString &kod) const
{
    // Example: kod "C0001" on terminal 3 gives "C0001.t3.v" followed by the program version.
    return QString("%1.t%2.v%3").arg(kod).arg(m_kullanici.TerninalNo).arg(ProgramSurumu());
}

BaglantiAyarlari TDataListeModul::oturumBaglantisi(const QString &uygulamaAdi) const
{
    BaglantiAyarlari b = uygulamaBaglantisi(uygulamaAdi);
    // A missing SQLite file makes the open fail instead of creating an empty database.
    b.dosyaYoksaOlustur = false;
    return b;
}

BaglantiAyarlari TDataListeModul::BannerConnection() const
{
    return oturumBaglantisi(QStringLiteral("banner"));
}

Baglanti &TDataListeModul::dbNetsis()
{
    // Built once, as the ERP main connection, and reopened whenever found closed; an open error
    // reaches the caller.
    if (!m_dbNetsis) {
        BaglantiAyarlari b = oturumBaglantisi(QStringLiteral("B2B"));
        b.erpAna = true;
        m_dbNetsis = std::make_unique<Baglanti>(b);
    }
    if (!m_dbNetsis->acikMi())
        m_dbNetsis->ac();
    return *m_dbNetsis;
}

int TDataListeModul::KullaniciGirisTest(const QString &kod, const QString &sifre, bool kontrol, int kullaniciTipi)
{
    // A representative always logs in as terminal 1, which the profile below sets again.
    const bool plasiyer = kullaniciTipi == Plasiyer;
    if (plasiyer)
        m_kullanici.TerninalNo = 1;
    // The port probe's result is ignored.
    if (!m_ayarlar.ZEVHost) // the probe's answer does not stop the login
        PortAcikMi(m_ayarlar.GetServisHost(), m_ayarlar.GetPort());

    m_ayarlar.KDatabase = m_ayarlar.Coz(m_ayarlar.DataBase());
    const BaglantiAyarlari baglanti = oturumBaglantisi(uygulamaAdi(kod));
    // The existing connection object takes the login's settings before it is opened.
    m_dbSirket->ayarlariDegistir(baglanti);
    try {
        m_dbSirket->ac();
        // A schema that does not fit is reported as BaglantiYok, the same as an unreachable
        // database.
        if (!semaUygunMu())
            return BaglantiYok;
    } catch (const VeritabaniHatasi &h) {
        // The user is told only that the database is out of reach; the log keeps why.
        HataGunlugu::yaz(QDateTime::currentDateTime(), objectName(), QStringLiteral("VeritabaniHatasi"),
                         h.motorMesaji());
        // On SQLite, an application file that exists beside a missing ERP file gets its own code,
        // ErpVeritabaniYok.
        if (baglanti.motor == Motor::SQLite && QFileInfo::exists(baglanti.veritabani)
            && !QFileInfo::exists(baglanti.erpVeritabani))
            return ErpVeritabaniYok;
        return BaglantiYok;
    }

    Sorgu sp(*m_dbSirket, spLoginKontrol);
    sp.bagla("GIRISKODU", kod);
    // Only the MD5 hex of the password is sent.
    sp.bagla("PASS", Md5Hex(sifre));
    sp.bagla("TERMINALNO", m_kullanici.TerninalNo);
    sp.bagla("ISPLASIYER", plasiyer);
    sp.bagla("ISKONTROL", kontrol);
    sp.bagla("WANIP", DisIpAdresi());
    sp.bagla("LANIP", yerelAdres());
    sp.ac();
    // No row back from the procedure gives SatirYok without touching the user.
    if (sp.bos())
        return SatirYok;

    TProgramUser &u = m_kullanici;
    const int sonuc = sp.deger("SONUC").toInt();
    // The profile is taken only once the password matched.
    if (sonuc != Basarili && sonuc != TanimEksik) {
        setBaglantiId(0);
        return sonuc;
    }
    u.CariPlasiyerKodu = sp.deger("PLSKODU").toString();
    u.bYedek = sp.deger("BYEDEK").toBool();
    u.FYedek = sp.deger("FYEDEK").toDouble();
    u.SYedek = sp.deger("SYEDEK").toString();
    u.IadeYetki = sp.deger("IADEYETKI").toString();
    setBaglantiId(sp.deger("BAGLANTIID").toInt());
    // A customer login clears the representative fields, so nothing from an earlier representative
    // login remains.
    if (!plasiyer) {
        u.KullaniciTipi = KullaniciTuru::Musteri;
        u.Durumu = sp.deger("CARIDURUM").toString();
        u.Plasiyermi = false;
        u.PlasiyerKodu.clear();
        u.CepIsk = false;
        u.KargoLimitAktif = sp.deger("IS_KARGOLIMIT").toBool();
    } else {
        u.TicarisetUser = sp.deger("NETSISADI").toString();
        u.TicarisetPassword = KodCoz(sp.deger("NETSISFIFRE").toString());
        u.Plasiyermi = true;
        u.PlasiyerKodu = kod;
        u.TerninalNo = 1;
        // The stored number is cast straight to KullaniciTuru.
        u.KullaniciTipi = static_cast<KullaniciTuru>(sp.deger("KULLANICITIPI").toInt());
        // Appended to whatever the list already holds.
        u.PlasiyerCariKisit.append(sp.deger("PLSKISIT").toString());
        u.CepIsk = sp.deger("ISK_ISACTIVE").toBool();
        u.CepIskKisit = sp.deger("ISKKISIT_ISACTIVE").toBool();
        u.SiparisMessage = sp.deger("SIPARIS_MESSAGE").toBool();
        u.PosMessage = sp.deger("POS_MESSAGE").toBool();
        u.IsOzelFiyat = sp.deger("ISOZELFIYAT").toBool();
        u.SiparisGecebilme = true;
    }
    return sonuc;
}

bool TDataListeModul::semaUygunMu()
{
    // Example with program schema 5: a database at 5 passes; one at 3 is upgraded by
    // SemaKurucu::kur and passes; one at 6 gets a warning and fails; 0 fails without a message.
    const int surum = SemaKurucu::uygulamaSurumu(*m_dbSirket);
    if (surum == SemaKurucu::programSurumu())
        return true;
    if (surum > SemaKurucu::programSurumu()) {
        // Made by a newer program: leave it alone and say why.
        MesajGoster(SemaSurumuHatasi(surum, SemaKurucu::programSurumu()).motorMesaji(), MesajTuru::Uyari);
        return false;
    }
    if (surum == 0)
        return false; // no application database behind these settings
    SemaKurucu::kur(*m_dbSirket); // an older database follows the program
    return true;
}

void TDataListeModul::YetkiYukle(const QString &cariKod, int terminalNo)
{
    // Another account switched to without a rights row has every right, not the last one's.
    m_yetkiler = CariYetkileri{};
    m_kullanici.SiparisGecebilme = true;
    m_kullanici.Aramayapsin = true;
    Sorgu q(*m_dbSirket, qryCariYetki);
    q.bagla("CARIKOD", cariKod);
    q.bagla("TERMINALNO", terminalNo);
    q.ac();
    // Without a rights row the defaults stay, and pages are still told to apply them.
    if (q.bos()) {
        emit yetkilerYuklendi();
        return;
    }
    CariYetkileri &y = m_yetkiler;
    y.SIPARIS_GECME = q.deger("SIPARIS_GECME").toBool();
    y.ARAMA_YAPSIN = q.deger("ARAMA_YAPSIN").toBool();
    y.HAREKET_GORME = q.deger("HAREKET_GORME").toBool();
    y.YASLANDIRMA_GORME = q.deger("YASLANDIRMA_GORME").toBool();
    y.POS_KULLANIM = q.deger("POS_KULLANIM").toBool();
    y.BEKLEMEVRAK_GORME = q.deger("BEKLEMEVRAK_GORME").toBool();
    y.ENCOKSATAN_GORME = q.deger("ENCOKSATAN_GORME").toBool();
    y.REPXPERT_GORME = q.deger("REPXPERT_GORME").toBool();
    y.RESIM_GOSTER = q.deger("RESIM_GOSTER").toBool();
    y.MUADIL_GOSTER = q.deger("MUADIL_GOSTER").toBool();
    y.MIKTAR_GOSTERME = q.deger("MIKTAR_GOSTERME").toBool();
    // The user's two flags mirror these rights so their readers stay in step.
    m_kullanici.SiparisGecebilme = y.SIPARIS_GECME;
    m_kullanici.Aramayapsin = y.ARAMA_YAPSIN;
    emit yetkilerYuklendi();
}

void TDataListeModul::TumYetkiler()
{
    m_yetkiler = CariYetkileri{};
    m_kullanici.SiparisGecebilme = true;
    m_kullanici.Aramayapsin = true;
    emit yetkilerYuklendi();
}

bool TDataListeModul::BaglantiKontrol()
{
    try {
        // Closing before opening makes this a real reconnect test; any VeritabaniHatasi ends the
        // session and emits baglantiKoptu.
        m_dbSirket->kapat();
        m_dbSirket->ac();
    } catch (const VeritabaniHatasi &) {
        MesajGoster(QStringLiteral("Ana Makina ile bağlantı koptu. Daha sonra tekrar deneyiniz"), MesajTuru::Dikkat);
        SurecBayraklari::OturumAcik = false;
        emit baglantiKoptu();
        return false;
    }
    // After a successful reconnect the user is announced again if the presence channel was lost.
    if (!m_varlik->bagliMi())
        AppUserKontrol();
    return true;
}

void TDataListeModul::AppUserKontrol()
{
    if (m_ayarlar.ZEVHost)
        return;
    // The name on the channel is built from the user's oturumKodu, terminal and program version.
    m_varlik->ayarla(m_ayarlar.GetServisHost(), m_varlikPortu, uygulamaAdi(m_kullanici.oturumKodu()));
    m_varlik->duyur();
}

void TDataListeModul::Logout()
{
    // Runs with the current session number, even 0; a database error is not caught here and
    // reaches the caller.
    Sorgu q(*m_dbSirket, qryLogout);
    q.bagla("ID", m_baglantiId);
    q.calistir();
}
