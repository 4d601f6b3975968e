#include "Sahneler.h"

#include "Gezinti.h"
#include "catalogue/DuzenlemeListesi.h"
#include "catalogue/TfrmStokMuadil.h"
#include "catalogue/TfrmTamamlayici.h"
#include "catalogue/TfrmTamamlayiciUrun.h"
#include "catalogue/TfrmTedarikci.h"
#include "data/Baglanti.h"
#include "data/Sorgu.h"
#include "session/Oturum.h"
#include "ui/izgara/Izgara.h"
#include "ui/izgara/IzgaraModeli.h"

#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QTableView>

namespace {

// The product of the tour's world in the most complementary groups.
QString tamamlayiciliUrun(Baglanti *db)
{
    if (!db || !db->acikMi())
        return {};
    Sorgu q(*db, "SELECT stok_kodu FROM tb_tamamlayici_urundetay GROUP BY stok_kodu ORDER BY COUNT(*) DESC, stok_kodu");
    q.ac();
    return q.bos() ? QString() : q.deger(0).toString();
}

// The window on a session of the tour's world (none: an empty one); the session goes after
// the window (a widget's children are gone when it says it is destroyed).
template <typename Pencere, typename... Argumanlar>
Pencere *pencere(Baglanti *db, Argumanlar... argumanlar)
{
    const bool acik = db && db->acikMi();
    auto *oturum = acik ? new Oturum(db->ayarlar()) : new Oturum;
    if (acik)
        oturum->dbSirket().ac();
    auto *p = new Pencere(*oturum, argumanlar...);
    QObject::connect(p, &QObject::destroyed, [oturum] { delete oturum; });
    return p;
}

} // namespace

void muadilSahneleriniEkle(GezintiBaglantisi baglantiVer)
{
    auto db = [baglantiVer] { return baglantiVer ? baglantiVer() : nullptr; };
    Gezinti::ekle(QStringLiteral("TfrmTamamlayiciUrun"), [db] {
        Baglanti *b = db();
        return pencere<TfrmTamamlayiciUrun>(b, tamamlayiciliUrun(b), static_cast<QWidget *>(nullptr));
    });
    Gezinti::ekle(QStringLiteral("TfrmTedarikci"), [db] {
        auto *p = pencere<TfrmTedarikci>(db(), static_cast<QWidget *>(nullptr));
        p->show();
        QKeyEvent m(QEvent::KeyRelease, Qt::Key_M, Qt::NoModifier, QStringLiteral("m"));
        QCoreApplication::sendEvent(p, &m);
        return p;
    });
    Gezinti::ekle(QStringLiteral("TfrmStokMuadil"), [db] {
        auto *p = pencere<TfrmStokMuadil>(db(), static_cast<QWidget *>(nullptr));
        p->show();
        // Three rows picked for a group, as the staff would before the popup.
        QTableView *g = p->izgara()->gorunum();
        for (int satir : {2, 3, 5})
            g->selectionModel()->select(p->izgara()->model()->index(satir, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
        return p;
    });
    Gezinti::ekle(QStringLiteral("TfrmTamamlayici"), [db] {
        auto *p = pencere<TfrmTamamlayici>(db(), static_cast<QWidget *>(nullptr));
        p->setWindowState(Qt::WindowNoState);
        p->resize(1280, 720);
        p->show();
        if (p->gruplar()->satirSayisi() > 2)
            p->grupGorunumu()->setCurrentIndex(p->gruplar()->index(2, 0));
        return p;
    });
}
