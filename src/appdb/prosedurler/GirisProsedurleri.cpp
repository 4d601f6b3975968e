#include "appdb/prosedurler/GirisProsedurleri.h"

#include "appdb/prosedurler/OturumSahibi.h"

#include "data/Baglanti.h"
#include "data/Prosedur.h"

#include <QSqlRecord>
#include <optional>

// The login, logout and rights procedures of the application database.

namespace {

// Login answers; the client maps them to its messages. No row at all means the terminal
// is not set up (the client's code 8).
enum Sonuc { Basarili = 0, TanimEksik = 2, SifreYanlis = 7 };

// The one profile row of the login answer, with every column the client reads.
struct Profil
{
    int sonuc = SifreYanlis;
    QString cariDurum, plsKodu, syedek, iadeYetki, netsisAdi, netsisSifre, plsKisit;
    bool kargoLimit = false, byedek = false, iskAktif = false, iskKisit = false, siparisMesaj = false,
         posMesaj = false, ozelFiyat = false;
    double fyedek = 0;
    int kullaniciTipi = 0;
    qlonglong baglantiId = 0;
};

void profilDondur(ProsedurBaglami &b, const Profil &p)
{
    b.sonuc("SELECT CAST(:SONUC AS INTEGER) AS SONUC, CAST(:CARIDURUM AS VARCHAR(1)) AS CARIDURUM,"
            " CAST(:PLSKODU AS VARCHAR(35)) AS PLSKODU, CAST(:IS_KARGOLIMIT AS BIT) AS IS_KARGOLIMIT,"
            " CAST(:BYEDEK AS BIT) AS BYEDEK, CAST(:FYEDEK AS FLOAT) AS FYEDEK, CAST(:SYEDEK AS VARCHAR(50)) AS SYEDEK,"
            " CAST(:IADEYETKI AS VARCHAR(20)) AS IADEYETKI, CAST(:BAGLANTIID AS INTEGER) AS BAGLANTIID,"
            " CAST(:NETSISADI AS VARCHAR(50)) AS NETSISADI, CAST(:NETSISFIFRE AS VARCHAR(100)) AS NETSISFIFRE,"
            " CAST(:KULLANICITIPI AS INTEGER) AS KULLANICITIPI, CAST(:PLSKISIT AS VARCHAR(4000)) AS PLSKISIT,"
            " CAST(:ISK_ISACTIVE AS BIT) AS ISK_ISACTIVE, CAST(:ISKKISIT_ISACTIVE AS BIT) AS ISKKISIT_ISACTIVE,"
            " CAST(:SIPARIS_MESSAGE AS BIT) AS SIPARIS_MESSAGE, CAST(:POS_MESSAGE AS BIT) AS POS_MESSAGE,"
            " CAST(:ISOZELFIYAT AS BIT) AS ISOZELFIYAT",
            {{"SONUC", p.sonuc}, {"CARIDURUM", p.cariDurum}, {"PLSKODU", p.plsKodu}, {"IS_KARGOLIMIT", p.kargoLimit},
             {"BYEDEK", p.byedek}, {"FYEDEK", p.fyedek}, {"SYEDEK", p.syedek}, {"IADEYETKI", p.iadeYetki},
             {"BAGLANTIID", p.baglantiId}, {"NETSISADI", p.netsisAdi}, {"NETSISFIFRE", p.netsisSifre},
             {"KULLANICITIPI", p.kullaniciTipi}, {"PLSKISIT", p.plsKisit}, {"ISK_ISACTIVE", p.iskAktif},
             {"ISKKISIT_ISACTIVE", p.iskKisit}, {"SIPARIS_MESSAGE", p.siparisMesaj}, {"POS_MESSAGE", p.posMesaj},
             {"ISOZELFIYAT", p.ozelFiyat}});
}

// Passwords arrive as upper-case MD5 hex; stored ones are compared without regard to case.
bool sifreUyar(const QVariant &kayitli, const QString &gelen)
{
    return !kayitli.toString().isEmpty() && kayitli.toString().compare(gelen, Qt::CaseInsensitive) == 0;
}

std::optional<QSqlRecord> ilkSatir(QSqlQuery q)
{
    if (!q.next())
        return std::nullopt;
    return q.record();
}

// Customer login: one password per terminal. A terminal without a password is not set up.
bool musteriGirisi(ProsedurBaglami &b, int terminal, Profil &p)
{
    if (terminal < 1 || terminal > 12)
        return false;
    const auto cari = ilkSatir(b.calistir("SELECT * FROM tb_carisabit WHERE cari_kod = :GIRISKODU"));
    if (!cari)
        return true; // unknown code: answered like a wrong password
    const QVariant sifre = cari->value(QString("sifre%1").arg(terminal));
    if (sifre.isNull() || sifre.toString().isEmpty())
        return false;
    p.cariDurum = cari->value("CARI_DURUMU").toString();
    p.plsKodu = cari->value("PLASIYER_KODU").toString();
    p.kargoLimit = cari->value("IS_KARGOLIMIT").toBool();
    p.byedek = cari->value("BYEDEK").toBool();
    p.fyedek = cari->value("FYEDEK").toDouble();
    p.syedek = cari->value("SYEDEK").toString();
    p.iadeYetki = cari->value("IADEYETKI").toString();
    if (!sifreUyar(sifre, b.girdi("PASS").toString()))
        p.sonuc = SifreYanlis;
    else
        p.sonuc = p.plsKodu.isEmpty() || cari->value("KOSUL_KODU").toString().isEmpty() ? TanimEksik : Basarili;
    return true;
}

void plasiyerGirisi(ProsedurBaglami &b, Profil &p)
{
    const auto pls = ilkSatir(b.calistir("SELECT * FROM tb_plasiyer WHERE plasiyer_giris_kodu = :GIRISKODU"));
    if (!pls || !pls->value("AKTIF").toBool())
        return; // unknown or retired: a wrong password
    p.plsKodu = pls->value("PLASIYER_KODU").toString();
    p.netsisAdi = pls->value("NETSISADI").toString();
    p.netsisSifre = pls->value("NETSISFIFRE").toString();
    p.kullaniciTipi = pls->value("KULLANICITIPI").toInt();
    p.plsKisit = plasiyerKisiti(*pls);
    p.iskAktif = pls->value("ISK_ISACTIVE").toBool();
    p.iskKisit = pls->value("ISKKISIT_ISACTIVE").toBool();
    p.siparisMesaj = pls->value("SIPARIS_MESSAGE").toBool();
    p.posMesaj = pls->value("POS_MESSAGE").toBool();
    p.ozelFiyat = pls->value("ISOZELFIYAT").toBool();
    p.iadeYetki = pls->value("IADEYETKI").toString();
    if (!sifreUyar(pls->value("sifre"), b.girdi("PASS").toString()))
        p.sonuc = SifreYanlis;
    else
        p.sonuc = p.kullaniciTipi == 1 && p.plsKodu.isEmpty() ? TanimEksik : Basarili;
}

// A successful interactive login opens a session; its id comes back as BAGLANTIID.
qlonglong oturumAc(ProsedurBaglami &b, const Profil &p, bool plasiyer)
{
    // RETURNING hands back this insert's own key, so simultaneous logins never share one.
    QSqlQuery yeni = b.calistir(
        "INSERT INTO tb_oturum (kullanici_kodu, is_plasiyer, cari_kodu, plasiyer_kodu, terminal_no, uygulama_adi,"
        " wan_ip, lan_ip) VALUES (:GIRISKODU, :ISP, :CARI, :PLS, :TERMINAL, :UYGULAMA, :WANIP, :LANIP)"
        " RETURNING oturum_id",
        {{"ISP", plasiyer}, {"CARI", plasiyer ? QString() : b.girdi("GIRISKODU").toString()},
         {"PLS", plasiyer ? p.plsKodu : QString()}, {"TERMINAL", plasiyer ? 1 : b.girdi("TERMINALNO").toInt()},
         {"UYGULAMA", b.baglanti().uygulamaAdi()}});
    return yeni.next() ? yeni.value(0).toLongLong() : 0;
}

void qp_LoginKontrolNew(ProsedurBaglami &b)
{
    const bool plasiyer = b.girdi("ISPLASIYER").toBool();
    const int terminal = plasiyer ? 1 : b.girdi("TERMINALNO").toInt();
    Profil p;
    if (plasiyer)
        plasiyerGirisi(b, p);
    else if (!musteriGirisi(b, terminal, p))
        return; // no answer row: the terminal is not set up
    // Nothing of the profile (ERP account, rights, restriction) goes to whoever does not
    // know the password.
    if (p.sonuc != Basarili && p.sonuc != TanimEksik)
        p = Profil{p.sonuc};
    if (p.sonuc == Basarili && !b.girdi("ISKONTROL").toBool())
        p.baglantiId = oturumAc(b, p, plasiyer);
    profilDondur(b, p);
}

void qp_Logout(ProsedurBaglami &b)
{
    b.calistir("UPDATE tb_oturum SET cikis_zamani = GETDATE() WHERE oturum_id = :ID AND cikis_zamani IS NULL");
}

// The rights of a terminal: its own row, else the customer's row for every terminal (0).
void qp_CariYetkiGetir(ProsedurBaglami &b)
{
    b.sonuc("SELECT SIPARIS_GECME, ARAMA_YAPSIN, HAREKET_GORME, YASLANDIRMA_GORME, POS_KULLANIM,"
            " BEKLEMEVRAK_GORME, ENCOKSATAN_GORME, REPXPERT_GORME, RESIM_GOSTER, MUADIL_GOSTER, MIKTAR_GOSTERME"
            " FROM tb_cariyetki WHERE CARI_KOD = :CARIKOD AND TERMINAL_NO IN (:TERMINALNO, 0)"
            " ORDER BY TERMINAL_NO DESC");
}

} // namespace

void girisProsedurleriniKaydet()
{
    using P = ProsedurParametresi;
    ProsedurKaydi::ekle({"qp_LoginKontrolNew",
                         {P{"GIRISKODU", QMetaType::QString}, P{"PASS", QMetaType::QString},
                          P{"TERMINALNO", QMetaType::Int}, P{"ISPLASIYER", QMetaType::Bool},
                          P{"ISKONTROL", QMetaType::Bool}, P{"WANIP", QMetaType::QString},
                          P{"LANIP", QMetaType::QString}},
                         true, qp_LoginKontrolNew});
    ProsedurKaydi::ekle({"qp_Logout", {P{"ID", QMetaType::Int}}, true, qp_Logout});
    ProsedurKaydi::ekle({"qp_CariYetkiGetir", {P{"CARIKOD", QMetaType::QString}, P{"TERMINALNO", QMetaType::Int}},
                         false, qp_CariYetkiGetir});
}
