#include "Sahneler.h"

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
    auto *o = acik ? new Oturum(db->ayarlar()) : new Oturum(BaglantiAyarlari{});
    TProgramUser &u = o->kullanici();
    u.CariKodu = QStringLiteral("C0001");
    u.KullaniciKodu = QStringLiteral("C0001");
    u.TerninalNo = 1;
    auto *sayfa = new SanalPosSayfasi(*o);
    QObject::connect(sayfa, &QObject::destroyed, [o] { delete o; });
    sayfa->resize(1280, 720);
    if (!acik)
        return sayfa;
    o->dbSirket().ac();
    // The customer's own login, as the payment request asks the session who calls.
    Sorgu giris(o->dbSirket(), "INSERT INTO tb_oturum (kullanici_kodu, is_plasiyer, cari_kodu, terminal_no)"
                               " VALUES ('C0001', :P, 'C0001', 1)");
    giris.bagla("P", false);
    giris.calistir();
    Sorgu no(o->dbSirket(), "SELECT MAX(oturum_id) FROM tb_oturum");
    no.ac();
    o->dbSirket().setOturumNo(no.deger(0).toLongLong());

    // The repository's demo payment application on a loopback port of the tour's own.
    static YerelSunucu *sunucu = [] {
        auto *s = new YerelSunucu([](quint16 port) {
            return QStringList{QStringLiteral(DORVEX_ODEME_SUNUCUSU), QString::number(port)};
        });
        qAddPostRoutine([] { delete sunucu; });
        return s;
    }();
    o->ayarlar().SanalPosUrl = sunucu->adres();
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
