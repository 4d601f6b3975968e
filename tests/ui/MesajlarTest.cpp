/*
 * Covers the message windows: the warning box's picture for each kind and its copy button, the
 * yes/no question, the catcher that receives messages instead of showing them, and the desktop
 * alert's fade timing, click action and self-deletion. sonrakiModalDugme and sonrakiModalPencere
 * set what happens to the next modal window, so blocking calls such as SoruSor can return inside
 * the test.
 */
#include "PencereSurucu.h"
#include "ui/MasaustuUyarisi.h"
#include "ui/MesajPenceresi.h"
#include "common/Mesajlar.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

TEST(MesajlarTest, MessageBoxShowsThePictureOfItsKind)
{
    struct Durum { int tur; const char *gorunen; };
    // Kinds 0..2 each show one picture; kind 7 shows none of them.
    const Durum durumlar[] = {{0, "imgOlumlu"}, {1, "imgDikkat"}, {2, "imgUyari"}, {7, nullptr}};
    for (const Durum &d : durumlar) {
        TfrmUyari pencere("Sipariş kaydedildi", static_cast<MesajTuru>(d.tur));
        pencere.show();
        for (const char *ad : {"imgOlumlu", "imgDikkat", "imgUyari"}) {
            auto *resim = pencere.findChild<QLabel *>(ad);
            ASSERT_NE(resim, nullptr);
            // Only the picture named for the kind is visible.
            EXPECT_EQ(resim->isVisible(), d.gorunen && QString(ad) == d.gorunen) << "kind " << d.tur << " " << ad;
        }
        EXPECT_EQ(pencere.findChild<QLabel *>("lblMesaj")->text(), "Sipariş kaydedildi");
        EXPECT_EQ(pencere.size(), QSize(360, 257));
        EXPECT_TRUE(pencere.windowFlags() & Qt::WindowStaysOnTopHint);
    }
}

TEST(MesajlarTest, CopyButtonPutsTheTextOnTheClipboard)
{
    TfrmUyari pencere("Hata : bağlantı koptu", MesajTuru::Dikkat);
    QApplication::clipboard()->clear();
    pencere.findChild<QPushButton *>("btnCopy")->click();
    EXPECT_EQ(QApplication::clipboard()->text(), "Hata : bağlantı koptu");
    // Tamam is the default button, so Enter activates it.
    EXPECT_TRUE(pencere.findChild<QPushButton *>("btnTamam")->isDefault());
}

TEST(MesajlarTest, QuestionIsTrueOnlyForEvet)
{
    QString goruldu;
    // Presses Evet on the next modal window and records that window's class name.
    sonrakiModalDugme("btnEvet", &goruldu);
    EXPECT_TRUE(SoruSor("Programdan çıkılacak eminmisiniz?."));
    EXPECT_EQ(goruldu, "TfrmSorgu");

    sonrakiModalDugme("btnHayir");
    EXPECT_FALSE(SoruSor("Programdan çıkılacak eminmisiniz?."));

    // Closing the box without a button is no "Evet" either.
    sonrakiModalPencere([](QWidget *p) { p->close(); });
    EXPECT_FALSE(SoruSor("Emin misiniz?"));
}

TEST(MesajlarTest, MessageBoxIsModalAndClosedByTamam)
{
    QString goruldu;
    sonrakiModalDugme("btnTamam", &goruldu);
    MesajGoster("Program zaten çalışıyor", MesajTuru::Dikkat);
    EXPECT_EQ(goruldu, "TfrmUyari");
}

TEST(MesajlarTest, CatcherSeesMessagesAndAnswersQuestions)
{
    QList<MesajOlayi> olaylar;
    MesajYakalayiciAyarla([&](const MesajOlayi &o) {
        olaylar << o;
        // The catcher's return value answers questions: true only for texts that start with
        // "Evet".
        return o.metin.startsWith("Evet");
    });
    MesajGoster("Müşteri Tüm işlemlere Kilitli", MesajTuru::Dikkat);
    EXPECT_TRUE(SoruSor("Evet mi?"));
    EXPECT_FALSE(SoruSor("Hayır mı?"));
    SistemHataKutusu("Ini dosyadan okunamadı", "Hata");
    MesajYakalayiciAyarla(nullptr);

    // One message, two questions and one system box give four events, so index 2 is the second
    // question.
    ASSERT_EQ(olaylar.size(), 4);
    EXPECT_EQ(olaylar[0].tur, MesajOlayi::Tur::Mesaj);
    EXPECT_EQ(olaylar[0].mesajTuru, MesajTuru::Dikkat);
    EXPECT_EQ(olaylar[1].tur, MesajOlayi::Tur::Soru);
    EXPECT_EQ(olaylar[3].tur, MesajOlayi::Tur::SistemKutusu);
    EXPECT_EQ(olaylar[3].baslik, "Hata");
}

TEST(MesajlarTest, DesktopAlertFadesInStaysFadesOutAndFreesItself)
{
    // The QPointer becomes null once the alert deletes itself, which the last wait checks.
    QPointer<TfrmPopup> uyari = new TfrmPopup("Yeni sipariş", "2");
    EXPECT_EQ(uyari->findChild<QLabel *>("lblBaslik")->text(), "Uyari (2)");
    QElapsedTimer sure;
    sure.start();
    uyari->baslat();
    ASSERT_TRUE(kosulBekle([&] { return uyari->windowOpacity() == 1.0; }, 2000));
    const qint64 girisSuresi = sure.elapsed();
    // The fade-in takes AdimSayisi steps of GirisAdimi ms, with 30 ms of slack for timer rounding.
    EXPECT_GE(girisSuresi, TfrmPopup::AdimSayisi * TfrmPopup::GirisAdimi - 30);
    EXPECT_TRUE(uyari->isVisible());
    // Waits inside the stay, 300 ms short of the Bekleme length.
    QTest::qWait(TfrmPopup::Bekleme - 300);
    EXPECT_EQ(uyari->windowOpacity(), 1.0) << "still fully visible during the stay";
    EXPECT_TRUE(kosulBekle([&] { return uyari.isNull(); }, 3000));
    const qint64 toplam = sure.elapsed();
    // The whole lifetime is at least both fades plus the stay, with 50 ms of slack.
    EXPECT_GE(toplam, TfrmPopup::AdimSayisi * (TfrmPopup::GirisAdimi + TfrmPopup::CikisAdimi) + TfrmPopup::Bekleme - 50);
}

TEST(MesajlarTest, ClickOnTheAlertRunsTheActionAndClosesIt)
{
    int tiklama = 0;
    PopupTiklamaAyarla([&] { ++tiklama; });
    PopupMessage("Yeni ödeme", "1");
    QPointer<TfrmPopup> uyari;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *p = qobject_cast<TfrmPopup *>(w))
            uyari = p;
    ASSERT_FALSE(uyari.isNull());
    // A left click runs the action set above once and closes the alert, which then deletes itself.
    QTest::mouseClick(uyari, Qt::LeftButton);
    EXPECT_EQ(tiklama, 1);
    EXPECT_TRUE(kosulBekle([&] { return uyari.isNull(); }, 1000));
    // Clears the shared click action so later alerts run nothing.
    PopupTiklamaAyarla(nullptr);
}
