#include "Sahneler.h"

#include "Gezinti.h"
#include "common/SurecBayraklari.h"
#include "data/Baglanti.h"
#include "data/Sorgu.h"
#include "finance/BolgeYaslandirmaListesi.h"
#include "finance/YaslandirmaSekmesi.h"
#include "session/Oturum.h"
#include "session/TProgramUser.h"

namespace {

// A session of the representative P01, logged in on the demo world's connection when there is
// one (the aging procedures answer the login that asks): bagli tells.
Oturum *plasiyerOturumu(Baglanti *db, bool &bagli)
{
    bagli = db && db->acikMi();
    auto *o = bagli ? new Oturum(db->ayarlar()) : new Oturum(BaglantiAyarlari{});
    TProgramUser &u = o->kullanici();
    u.Plasiyermi = true;
    u.KullaniciKodu = u.PlasiyerKodu = u.CariPlasiyerKodu = QStringLiteral("P01");
    u.CariKodu = QStringLiteral("C0001");
    if (!bagli)
        return o;
    o->dbSirket().ac();
    Sorgu giris(o->dbSirket(), "INSERT INTO tb_oturum (kullanici_kodu, is_plasiyer, plasiyer_kodu, terminal_no)"
                               " VALUES ('P01', :P, 'P01', 1)");
    giris.bagla("P", true);
    giris.calistir();
    Sorgu no(o->dbSirket(), "SELECT MAX(oturum_id) FROM tb_oturum");
    no.ac();
    o->dbSirket().setOturumNo(no.deger(0).toLongLong());
    return o;
}

// The aging tab of the demo customer C0001, whose oldest invoices are late.
QWidget *yaslandirmaSekmesi(Baglanti *db)
{
    bool bagli = false;
    Oturum *o = plasiyerOturumu(db, bagli);
    auto *sekme = new YaslandirmaSekmesi(*o);
    QObject::connect(sekme, &QObject::destroyed, [o] { delete o; });
    sekme->resize(1280, 640);
    if (bagli)
        sekme->yukle(QStringLiteral("C0001"));
    return sekme;
}

// The region list of P01's customers.
QWidget *bolgeYaslandirma(Baglanti *db)
{
    bool bagli = false;
    Oturum *o = plasiyerOturumu(db, bagli);
    auto *liste = new BolgeYaslandirmaListesi(*o);
    QObject::connect(liste, &QObject::destroyed, [o] { delete o; });
    liste->resize(1366, 640);
    if (bagli) {
        const bool onceki = SurecBayraklari::OturumAcik;
        SurecBayraklari::OturumAcik = true;
        liste->btnYaslandirmaYenileClick();
        SurecBayraklari::OturumAcik = onceki;
    }
    return liste;
}

} // namespace

void yaslandirmaSahneleriniEkle(GezintiBaglantisi baglanti)
{
    const auto db = [baglanti] { return baglanti ? baglanti() : nullptr; };
    Gezinti::ekle(QStringLiteral("tabYaslandirma"), [db] { return yaslandirmaSekmesi(db()); });
    Gezinti::ekle(QStringLiteral("tabBolgeYaslandirma"), [db] { return bolgeYaslandirma(db()); });
}
