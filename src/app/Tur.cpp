/*
 * Photographs each window of the program to a PNG file in a given folder. Windows come from
 * factories: the shell's own, built fresh on each run, and then those added through Tur::ekle to a
 * function-local static list, in the order they were added. calistir shows each window, lets its
 * events settle, saves a grab named after the entry, then hides and deletes the window. It returns
 * how many saves failed.
 */
#include "Tur.h"

#include "app/TfrmListeMain.h"
#include "app/YardimciPencereler.h"
#include "common/MasaustuUyarisi.h"
#include "common/MesajPenceresi.h"
#include "common/Mesajlar.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>
#include <QThread>
#include <QWidget>
#include <vector>

namespace {
// A file name without extension, paired with a factory that returns a new widget; calistir owns
// that widget and deletes it after the grab.
struct Kayit
{
    QString dosyaAdi;
    Tur::PencereUretici uretici;
};

std::vector<Kayit> &kayitlar()
{
    static std::vector<Kayit> liste;
    return liste;
}

void olaylariIsle()
{
    // Five rounds of event processing with 20 ms pauses, about 100 ms in all, so pending show,
    // layout and paint events run before the grab.
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QThread::msleep(20);
    }
}

// The windows of the shell: the main window, the message and question boxes, the wait
// window and the desktop alert.
void kabukPencereleri(std::vector<Kayit> &liste)
{
    liste.push_back({"TfrmListeMain", [] { return new TfrmListeMain; }});
    const char *turler[] = {"olumlu", "dikkat", "uyari"};
    const char *ornekler[] = {"Siparişiniz başarıyla kaydedildi.",
                              "Müşteri Fatura işlemlerine kilitli",
                              "Bağlantı kurulamadı. Lütfen ağ bağlantınızı kontrol ediniz."};
    // The index tur (0, 1, 2) picks both the name suffix and the sample text, and is passed as
    // TfrmUyari's second argument. The lambda copies the array of pointers, which point at string
    // literals that outlive it.
    for (int tur = 0; tur < 3; ++tur)
        liste.push_back({QString("TfrmUyari-%1").arg(turler[tur]),
                         [tur, ornekler] { return new TfrmUyari(QString::fromUtf8(ornekler[tur]), tur); }});
    liste.push_back({"TfrmSorgu", [] { return new TfrmSorgu("Programdan çıkılacak eminmisiniz?."); }});
    liste.push_back({"TfrmPreloader", [] { return new TfrmPreloader; }});
    liste.push_back({"TfrmPopup", [] {
                         auto *uyari = new TfrmPopup("3 adet onay bekleyen sipariş var.", "3");
                         // Turned off so that closing the popup does not destroy it ahead of the
                         // delete in calistir.
                         uyari->setAttribute(Qt::WA_DeleteOnClose, false);
                         return uyari;
                     }});
}
}

void Tur::ekle(const QString &dosyaAdi, PencereUretici uretici)
{
    kayitlar().push_back({dosyaAdi, std::move(uretici)});
}

int Tur::calistir(const QString &klasor)
{
    QDir().mkpath(klasor);
    QTextStream cikti(stdout);
    // Nothing may wait for a click while photographing.
    MesajYakalayiciAyarla([&cikti](const MesajOlayi &olay) {
        // Each message is printed and answered true, as main's scripted mode does, so no window
        // waits for a click.
        cikti << "mesaj: " << olay.metin << "\n";
        return true;
    });

    std::vector<Kayit> liste;
    kabukPencereleri(liste);
    // Shell windows come first and registered ones after, each in its own order; a repeated file
    // name overwrites the earlier PNG.
    liste.insert(liste.end(), kayitlar().begin(), kayitlar().end());

    int hatalar = 0;
    for (const Kayit &k : liste) {
        QWidget *pencere = k.uretici();
        pencere->show();
        olaylariIsle();
        const QString yol = QDir(klasor).filePath(k.dosyaAdi + ".png");
        if (pencere->grab().save(yol)) {
            cikti << yol << "\n";
        } else {
            cikti << "kaydedilemedi: " << yol << "\n";
            ++hatalar;
        }
        pencere->hide();
        delete pencere;
    }
    // Cleared before returning, because the catcher holds a reference to cikti, a local that dies
    // with this call.
    MesajYakalayiciAyarla(nullptr);
    return hatalar;
}
