/*
 * Registers three stock-movement scenes on the demo world: the customer's movement list, the list
 * of all movements, and the detail of one movement. Each scene finds the product customer C0001
 * bought most often. It opens a session logged in either as that customer or as the office user
 * DESTEK, and builds the window on that session. When the shown window is destroyed, the session
 * goes with it; for the detail scene, the unseen list whose model it reads goes too.
 */
#include "Sahneler.h"

#include "Gezinti.h"
#include "catalogue/TFrmStokHareketDetay.h"
#include "catalogue/TfrmStokHareket.h"
#include "catalogue/TfrmTumStokHareket.h"
#include "data/Baglanti.h"
#include "data/Sorgu.h"
#include "session/Oturum.h"
#include "ui/izgara/Izgara.h"
#include "ui/izgara/IzgaraModeli.h"

#include <QLabel>
#include <QObject>
#include <QSqlRecord>

namespace {

// The customer and product of the scenes: the product the customer C0001 bought most often.
struct Ornek
{
    QString cari, cariIsim, stok, stokAdi;
};

Ornek ornek(Baglanti &db)
{
    Ornek o{QStringLiteral("C0001"), {}, {}, {}};
    // Movements are counted per product; N DESC puts the most frequent first and STOK_KODU breaks
    // ties. The joins drop movements whose product or customer row is missing.
    Sorgu q(db, "SELECT h.STOK_KODU, s.STOK_ADI, c.cari_isim, COUNT(*) AS N FROM TBLSTHAR h"
                " JOIN TB_STOKSABIT s ON s.STOK_KODU = h.STOK_KODU JOIN tb_carisabit c ON c.cari_kod = h.STHAR_CARIKOD"
                " WHERE h.STHAR_CARIKOD = :C GROUP BY h.STOK_KODU, s.STOK_ADI, c.cari_isim ORDER BY N DESC, h.STOK_KODU");
    q.bagla("C", o.cari);
    q.ac();
    // With no rows only cari is set, and the windows open with an empty product code and name.
    if (!q.bos()) {
        o.stok = q.kayit().value(0).toString();
        o.stokAdi = q.kayit().value(1).toString();
        o.cariIsim = q.kayit().value(2).toString();
    }
    return o;
}

// A session on the tour's world, logged in as the customer or as the office user DESTEK,
// freed with the window.
Oturum *oturum(Baglanti &db, bool yonetim, const Ornek &o)
{
    // In office mode the user is a representative of the Yonetim type. The login row then records
    // DESTEK with no customer code, while customer mode records the customer code in both columns.
    auto *s = new Oturum(db.ayarlar());
    s->dbSirket().ac();
    TProgramUser &u = s->kullanici();
    u.Plasiyermi = yonetim;
    u.KullaniciTipi = yonetim ? KullaniciTuru::Yonetim : KullaniciTuru::Musteri;
    u.CariKodu = o.cari;
    u.Cariisim = o.cariIsim;
    Sorgu giris(s->dbSirket(), "INSERT INTO tb_oturum (kullanici_kodu, is_plasiyer, cari_kodu) VALUES (:K, :P, :C)");
    giris.bagla("K", yonetim ? QStringLiteral("DESTEK") : o.cari);
    giris.bagla("P", yonetim);
    giris.bagla("C", yonetim ? QString() : o.cari);
    giris.calistir();
    Sorgu no(s->dbSirket(), "SELECT MAX(oturum_id) FROM tb_oturum");
    no.ac();
    // The largest oturum_id, read right after the insert, becomes this session's connection id.
    s->veri().setBaglantiId(no.kayit().value(0).toInt());
    return s;
}

template <typename Pencere>
QWidget *pencere(Baglanti *db, bool yonetim)
{
    // Without an open demo connection the scene is only a label with the message.
    if (!db || !db->acikMi())
        return new QLabel(QStringLiteral("Demo dünyası kurulamadı"));
    const Ornek o = ornek(*db);
    Oturum *s = oturum(*db, yonetim, o);
    // Pencere is built from the session, the product code and the product name as a top-level
    // window.
    auto *p = new Pencere(*s, o.stok, o.stokAdi, nullptr);
    QObject::connect(p, &QObject::destroyed, [s] { delete s; });
    return p;
}

QWidget *detay(Baglanti *db)
{
    if (!db || !db->acikMi())
        return new QLabel(QStringLiteral("Demo dünyası kurulamadı"));
    const Ornek o = ornek(*db);
    Oturum *s = oturum(*db, true, o);
    auto *liste = new TfrmTumStokHareket(*s, o.stok, o.stokAdi, nullptr);
    // The detail reads its row from this list's grid model, so the list is built first, although
    // it is never shown.
    IzgaraModeli *model = liste->izgara()->model();
    // A sale, with its discounts and dispatch note.
    int satir = 0;
    // The first row whose STHAR_GCKOD is "C" is chosen; when there is none, row 0 is used.
    for (int i = 0; i < model->rowCount(); ++i)
        if (model->deger(i, QStringLiteral("STHAR_GCKOD")).toString() == QLatin1String("C")) {
            satir = i;
            break;
        }
    auto *d = new TFrmStokHareketDetay(*s, *model, satir, nullptr);
    // The list holds the model the detail was given, so it is deleted only when the detail goes,
    // together with the session.
    QObject::connect(d, &QObject::destroyed, [liste, s] {
        delete liste;
        delete s;
    });
    return d;
}

} // namespace

void stokHareketSahneleriniEkle(GezintiBaglantisi baglanti)
{
    // Customer login: the customer's own movements.
    Gezinti::ekle(QStringLiteral("TfrmStokHareket"), [baglanti] {
        return pencere<TfrmStokHareket>(baglanti ? baglanti() : nullptr, false);
    });
    // Office login for the list of all movements.
    Gezinti::ekle(QStringLiteral("TfrmTumStokHareket"), [baglanti] {
        return pencere<TfrmTumStokHareket>(baglanti ? baglanti() : nullptr, true);
    });
    Gezinti::ekle(QStringLiteral("TFrmStokHareketDetay"), [baglanti] { return detay(baglanti ? baglanti() : nullptr); });
}
