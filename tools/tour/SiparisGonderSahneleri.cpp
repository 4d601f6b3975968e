/*
 * Registers one tour scene that sends a real order from the basket page and pictures the result.
 * It picks a customer with no basket and no pay-first rule, writes up to four products into his
 * basket and logs a session in as him. It then runs SiparisGonderme::actHemenSiparis while a timer
 * answers the shipping dialog and a message hook catches the save's reply. That reply is drawn as
 * an embedded message over the reloaded basket page. The session lives as long as the frame, which
 * owns both the page and the message.
 */
#include "Sahneler.h"

#include "Gezinti.h"
#include "data/Baglanti.h"
#include "data/Sorgu.h"
#include "orders/SepetSayfasi.h"
#include "orders/SepetYazimlari.h"
#include "orders/SiparisGonderme.h"
#include "session/Oturum.h"
#include "session/TProgramUser.h"
#include "ui/MesajPenceresi.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// A customer of the demo world with no basket and no pay-first rule: the scene orders for
// him, so that the other scenes keep their baskets.
QString bosSepetliCari(Baglanti &db)
{
    // Customers that already have basket rows are left out, and ORDER BY makes the pick the same
    // on every run.
    Sorgu q(db, "SELECT cari_kod FROM tb_carisabit WHERE ONODEMELI = FALSE AND CARI_DURUMU = ''"
                " AND cari_kod NOT IN (SELECT cari_kodu FROM tb_sepet) ORDER BY cari_kod");
    q.ac();
    // With no such customer an empty code is returned, and basarili then gives a bare frame.
    return q.bos() ? QString() : q.deger(0).toString();
}

// "Sipariş Gönder" pressed for a basket of four products, the shipping dialog answered with
// the first real type: the basket page as it reloads after the save, with the message the
// save answered.
QWidget *basarili(Baglanti *db)
{
    auto *cerceve = new QWidget;
    cerceve->resize(1400, 720);
    auto *yerlesim = new QVBoxLayout(cerceve);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    // Without an open demo connection the scene is an empty frame of the same size, so the tour
    // still gets a picture.
    if (!db || !db->acikMi())
        return cerceve;
    const QString cari = bosSepetliCari(*db);
    if (cari.isEmpty())
        return cerceve;

    auto *oturum = new Oturum(db->ayarlar());
    // The session is freed with the frame, and with it the basket page built on it.
    QObject::connect(cerceve, &QObject::destroyed, [oturum] { delete oturum; });
    Baglanti &sirket = oturum->dbSirket();
    sirket.ac();
    // Only active products priced at 150 or more; the loop below takes at most the first four by
    // code.
    Sorgu urunler(sirket, "SELECT STOK_KODU FROM TB_STOKSABIT WHERE AKTIF = TRUE AND SATIS_FIAT1 >= 150"
                          " ORDER BY STOK_KODU");
    const SepetYazani yazan{QStringLiteral("H"), QString(), 0, cari};
    int adet = 0;
    // Quantities grow by three per product: 5, 8, 11 and 14 for adet 0 to 3. Fewer matching
    // products just give a shorter basket.
    for (urunler.ac(); !urunler.sonda() && adet < 4; urunler.sonraki(), ++adet)
        SepetYazimlari::yaz(sirket, {cari, urunler.deger(0).toString(), double(5 + adet * 3), 0, QString(), 0}, yazan,
                            VarOlanSatir::Degistir);
    // The customer code is bound once and used as both user and customer; the largest oturum_id
    // read right after the insert becomes the company connection's session number.
    Sorgu giris(sirket, "INSERT INTO tb_oturum (kullanici_kodu, is_plasiyer, cari_kodu, terminal_no)"
                        " VALUES (:K, FALSE, :K, 0)");
    giris.bagla("K", cari);
    giris.calistir();
    Sorgu no(sirket, "SELECT MAX(oturum_id) FROM tb_oturum");
    no.ac();
    sirket.setOturumNo(no.deger(0).toLongLong());
    // The program user is made to match the login row: a customer, not a representative, on
    // terminal 0.
    TProgramUser &u = oturum->kullanici();
    u.CariKodu = u.KullaniciKodu = cari;
    u.Plasiyermi = false;
    u.TerninalNo = 0;

    auto *sayfa = new SepetSayfasi(*oturum, cerceve);
    yerlesim->addWidget(sayfa);
    sayfa->setSevkiyatYerleri({{QStringLiteral("Merkez Depo"), QStringLiteral("01"), 1, QStringLiteral("0")}});
    cerceve->show();
    sayfa->tabSepetShow();
    sayfa->findChild<QLineEdit *>("edtNot")->setText(QStringLiteral("Cuma öğleden önce teslim"));

    // The save's own answer, caught instead of shown, and the dialog answered as a dealer would.
    QString cevap;
    // The hook returns true for every event, so no message box appears; only plain messages
    // overwrite cevap, so the last one wins.
    MesajYakalayiciAyarla([&cevap](const MesajOlayi &olay) {
        if (olay.tur == MesajOlayi::Tur::Mesaj)
            cevap = olay.metin;
        return true;
    });
    // actHemenSiparis blocks inside the modal order dialog. This timer keeps polling every 20 ms
    // from that dialog's event loop until TfrmSiparisBilgi is the active modal widget. It then
    // picks index 1 of the shipping types when there is more than one, and presses OK.
    QTimer surucu;
    surucu.setInterval(20);
    QObject::connect(&surucu, &QTimer::timeout, [&surucu] {
        QWidget *p = QApplication::activeModalWidget();
        if (!p || p->objectName() != QLatin1String("TfrmSiparisBilgi"))
            return;
        surucu.stop();
        auto *kutu = p->findChild<QComboBox *>("cmbSevkSekli");
        if (kutu->count() > 1)
            kutu->setCurrentIndex(1);
        p->findChild<QPushButton *>("btnTamam")->click();
    });
    surucu.start();
    SiparisGonderme gonderme(*oturum, *sayfa, cerceve);
    gonderme.actHemenSiparis();
    // Stopped again in case the dialog never came; the hook is cleared so later scenes show their
    // messages as usual.
    surucu.stop();
    MesajYakalayiciAyarla(nullptr);

    // Qt::Widget turns the message into a child of the frame rather than a window; it is centred
    // across the frame, 220 px from the top.
    auto *mesaj = new TfrmUyari(cevap, MesajTuru::Olumlu, cerceve);
    mesaj->setWindowFlags(Qt::Widget);
    mesaj->setAutoFillBackground(true);
    mesaj->setStyleSheet(QStringLiteral("TfrmUyari { border: 1px solid #8a8a8a; }"));
    mesaj->adjustSize();
    mesaj->move((cerceve->width() - mesaj->width()) / 2, 220);
    mesaj->show();
    mesaj->raise();
    return cerceve;
}

} // namespace

void siparisGonderSahneleriniEkle(GezintiBaglantisi baglantiVer)
{
    // A null GezintiBaglantisi gives a null connection, which basarili answers with an empty
    // frame.
    auto db = [baglantiVer] { return baglantiVer ? baglantiVer() : nullptr; };
    Gezinti::ekle(QStringLiteral("SiparisGonder_Basarili"), [db] { return basarili(db()); });
}
