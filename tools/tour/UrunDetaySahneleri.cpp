/*
 * Registers four scenes around a product's details: the picture window on its first page, the same
 * window on its second page stretched, the catalogue page with a locally served web page, and the
 * customer card of C0001. Each scene opens a session tied to a widget's lifetime. Where the shown
 * window is not that widget, a carrier widget holds the session and is deleted later, once the
 * window goes. The catalogue scene starts one shared Python web server on first use, and it stays
 * up until the application's post routines run.
 */
#include "Sahneler.h"

#include "Gezinti.h"
#include "YerelSunucu.h"
#include "catalogue/KatalogSayfalari.h"
#include "catalogue/TfrmResim.h"
#include "data/Baglanti.h"
#include "data/Sorgu.h"
#include "login/TfrmMusteriBilgi.h"
#include "session/Oturum.h"
#include "ui/WebGorunum.h"
#include "ui/izgara/Izgara.h"
#include "ui/izgara/IzgaraModeli.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTabWidget>
#include <QTableView>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QWebEngineView>
#include <QApplication>

namespace {

// A session on the tour's demo world; it goes with the window.
Oturum *oturumAc(Baglanti *db, QWidget *pencere)
{
    // Without a connection the session is built without settings; its company connection is opened
    // only if the demo one is open.
    auto *oturum = db ? new Oturum(db->ayarlar()) : new Oturum;
    QObject::connect(pencere, &QObject::destroyed, [oturum] { delete oturum; });
    if (db && db->acikMi())
        oturum->dbSirket().ac();
    return oturum;
}

// The demo product with the most pictures of different kinds.
QStringList resimliUrun(Baglanti *db)
{
    if (!db || !db->acikMi())
        return {QStringLiteral("-"), QString()};
    // The product is the one whose code is the smallest KOD among document rows with a .png file
    // name. When nothing matches, the query gives no row.
    Sorgu q(*db, QStringLiteral("SELECT s.STOK_KODU, s.STOK_ADI FROM TB_STOKSABIT s WHERE s.STOK_KODU = "
                                "(SELECT MIN(KOD) FROM TBLEVRAK WHERE DOSYAADI LIKE '%.png')"));
    q.ac();
    // Both fallbacks give the code "-" and an empty name, so the window still opens.
    return q.bos() ? QStringList{QStringLiteral("-"), QString()}
                   : QStringList{q.deger(0).toString(), q.deger(1).toString()};
}

QWidget *resimPenceresi(Baglanti *db, int sayfa, bool gerili)
{
    const QStringList urun = resimliUrun(db);
    auto *tasiyici = new QWidget;
    Oturum *oturum = oturumAc(db, tasiyici);
    auto *pencere = new TfrmResim(*oturum, urun.value(0), urun.value(1), nullptr);
    // deleteLater frees the carrier, and so the session, only after the window's destruction, once
    // the event loop runs again.
    QObject::connect(pencere, &QObject::destroyed, tasiyici, [tasiyici] { tasiyici->deleteLater(); });
    pencere->show();
    // A page past the picture count leaves the window on its default page; stretching applies only
    // when that page is a ResimEtiketi.
    if (sayfa < pencere->pageResim()->count()) {
        pencere->pageResim()->setCurrentIndex(sayfa);
        if (auto *resim = qobject_cast<ResimEtiketi *>(pencere->pageResim()->widget(sayfa)))
            resim->setGerili(gerili);
    }
    return pencere;
}

QWidget *katalogSayfasi(Baglanti *db, const QString &sayfaKlasoru)
{
    auto *cerceve = new QWidget;
    cerceve->resize(1280, 680);
    Oturum *oturum = oturumAc(db, cerceve);
    auto *katalog = new KatalogSayfasi(*oturum, cerceve);
    // The catalogue is not placed in a layout, so it is sized to the frame by hand.
    katalog->resize(cerceve->size());
    if (!db || !db->acikMi())
        return cerceve;
    katalog->actKatalogExecute();
    cerceve->show();
    // The demo's addresses name the port scripts/run serves them on; the tour serves the same
    // pages on a port of its own.
    static YerelSunucu *sunucu = [&sayfaKlasoru] {
        auto *s = new YerelSunucu([&sayfaKlasoru](quint16 port) {
            return QStringList{"-m", "http.server", QString::number(port), "--bind", "127.0.0.1", "--directory",
                               sayfaKlasoru};
        });
        qAddPostRoutine([] { delete sunucu; });
        return s;
    }();
    // The first row is selected, and only the file name of its katalogadres is kept and asked of
    // the local server. The host and port in the demo data therefore play no part.
    katalog->liste()->gorunum()->setCurrentIndex(katalog->liste()->model()->index(0, 0));
    const QString adres = katalog->liste()->model()->deger(0, QStringLiteral("katalogadres")).toString();
    webAdresiAc(katalog->web(), sunucu->adres(QUrl(adres).fileName()));
    yuklenmesiniBekle(katalog->web());
    return cerceve;
}

QWidget *musteriKarti(Baglanti *db)
{
    auto *tasiyici = new QWidget;
    Oturum *oturum = oturumAc(db, tasiyici);
    // C0001 is loaded only with an open demo connection; otherwise the card shows the session's
    // unloaded user.
    if (db && db->acikMi())
        oturum->kullanici().MusteriYukle(oturum->dbSirket(), QStringLiteral("C0001"));
    auto *pencere = new TfrmMusteriBilgi(oturum->kullanici());
    QObject::connect(pencere, &QObject::destroyed, tasiyici, [tasiyici] { tasiyici->deleteLater(); });
    return pencere;
}

} // namespace

void urunDetaySahneleriniEkle(GezintiBaglantisi baglanti, const QString &katalogKlasoru)
{
    const auto db = [baglanti] { return baglanti ? baglanti() : nullptr; };
    Gezinti::ekle(QStringLiteral("TfrmResim"), [db] { return resimPenceresi(db(), 0, false); });
    // Second page, stretched; if the product has a single picture, the window stays on its default
    // page.
    Gezinti::ekle(QStringLiteral("TfrmResim-jpg-gerili"), [db] { return resimPenceresi(db(), 1, true); });
    Gezinti::ekle(QStringLiteral("tabKatalog"), [db, katalogKlasoru] { return katalogSayfasi(db(), katalogKlasoru); });
    Gezinti::ekle(QStringLiteral("TfrmMusteriBilgi"), [db] { return musteriKarti(db()); });
}
