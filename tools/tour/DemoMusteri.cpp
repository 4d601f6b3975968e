/*
 * Builds the logged-in session of demo customer C0001 and the shared loopback server for the
 * tour's demo pages. On an open database, the session reads the customer's name, inserts a login
 * row into tb_oturum, and takes that row's id as its session number.
 */
#include "DemoMusteri.h"

#include "YerelSunucu.h"
#include "data/Baglanti.h"
#include "data/Sorgu.h"
#include "session/Oturum.h"
#include "session/TProgramUser.h"

#include <QCoreApplication>
#include <QStringList>

Oturum *demoMusteriOturumu(Baglanti *db)
{
    const bool acik = db && db->acikMi();
    auto *o = acik ? new Oturum(db->ayarlar()) : new Oturum(BaglantiAyarlari{});
    TProgramUser &u = o->kullanici();
    u.CariKodu = QStringLiteral("C0001");
    u.KullaniciKodu = QStringLiteral("C0001");
    u.TerninalNo = 1;
    if (!acik)
        return o;
    o->dbSirket().ac();
    Sorgu isim(o->dbSirket(), "SELECT cari_isim FROM tb_carisabit WHERE cari_kod = 'C0001'");
    isim.ac();
    u.Cariisim = isim.deger(0).toString();
    Sorgu giris(o->dbSirket(), "INSERT INTO tb_oturum (kullanici_kodu, is_plasiyer, cari_kodu, terminal_no)"
                               " VALUES ('C0001', :P, 'C0001', 1)");
    giris.bagla("P", false);
    giris.calistir();
    // The largest id is taken as the id of the row just inserted.
    Sorgu no(o->dbSirket(), "SELECT MAX(oturum_id) FROM tb_oturum");
    no.ac();
    o->dbSirket().setOturumNo(no.deger(0).toLongLong());
    return o;
}

YerelSunucu &demoSayfaSunucusu()
{
    // The static initializer runs once, on the first call.
    static YerelSunucu *sunucu = [] {
        auto *s = new YerelSunucu([](quint16 port) {
            return QStringList{QStringLiteral(DORVEX_ODEME_SUNUCUSU), QString::number(port)};
        });
        // Deletes the server when the QCoreApplication is destroyed.
        qAddPostRoutine([] { delete sunucu; });
        return s;
    }();
    return *sunucu;
}
