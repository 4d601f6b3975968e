#include "Sahneler.h"

#include "DemoMusteri.h"
#include "Gezinti.h"
#include "YerelSunucu.h"
#include "data/Baglanti.h"
#include "data/Sorgu.h"
#include "finance/SanalPosSayfasi.h"
#include "session/Oturum.h"
#include "session/TProgramUser.h"
#include "settings/TProperties.h"
#include "ui/WebGorunum.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QTabWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QWebEngineView>

namespace {

// The demo customer on "Sanal Pos İşlem": a direct payment request and its payment page.
QWidget *sanalPos(Baglanti *db)
{
    const bool acik = db && db->acikMi();
    Oturum *o = demoMusteriOturumu(db);
    auto *sayfa = new SanalPosSayfasi(*o);
    QObject::connect(sayfa, &QObject::destroyed, [o] { delete o; });
    sayfa->resize(1280, 720);
    if (!acik)
        return sayfa;

    // The repository's demo payment application on a loopback port of the tour's own.
    o->ayarlar().SanalPosUrl = demoSayfaSunucusu().adres();
    sayfa->show();
    sayfa->sekmeler()->setCurrentWidget(sayfa->sekmeler()->findChild<QWidget *>(QStringLiteral("tabPos")));
    yuklenmesiniBekle(sayfa->web());
    return sayfa;
}

} // namespace

void sanalPosSahneleriniEkle(GezintiBaglantisi baglanti)
{
    const auto db = [baglanti] { return baglanti ? baglanti() : nullptr; };
    Gezinti::ekle(QStringLiteral("tabSanalPOS"), [db] { return sanalPos(db()); });
}
