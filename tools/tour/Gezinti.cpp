/*
 * Keeps the registry of tour scenes and photographs them. Scene files call ekle with a file name
 * and a window factory. calistir builds each matching window in turn, shows it, lets events run,
 * saves a PNG grab into the folder, and deletes the window. The shell windows from
 * kabukPencereleri always come before the registered scenes. While calistir runs, messages are
 * printed instead of shown, and the catcher is removed at the end; the return value is the number
 * of failed saves.
 */
#include "Gezinti.h"

#include "app/TfrmListeMain.h"
#include "session/Oturum.h"
#include "ui/YardimciPencereler.h"
#include "ui/MasaustuUyarisi.h"
#include "ui/MesajPenceresi.h"
#include "common/Mesajlar.h"
#include "ui/Simgeler.h"

#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QTextStream>
#include <QThread>
#include <QWidget>
#include <vector>

namespace {
// One scene: its file name without ".png" and the factory that builds a new window, which calistir
// owns.
struct Kayit
{
    QString dosyaAdi;
    Gezinti::PencereUretici uretici;
};

// A function-local static, so the list is built on first use and registering works before calistir
// runs.
std::vector<Kayit> &kayitlar()
{
    static std::vector<Kayit> liste;
    return liste;
}

// Five rounds of event processing with 20 ms pauses, about 100 ms in all, so layout and painting
// can settle before the grab.
void olaylariIsle()
{
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QThread::msleep(20);
    }
}

// A sheet of the grid icons with their value codes, to judge them side by side.
QWidget *simgeSayfasi()
{
    QList<std::pair<QPixmap, QString>> simgeler;
    // Each code also serves as the label shown beside its icon.
    for (const char *kod : {"1VAR", "2KRT", "3YOL", "3ARA", "3MAL", "3TOP", "4SU", "5YOK"})
        simgeler.append({Simgeler::stokDurumu(kod), kod});
    for (const char *k : {"1", "2", "3", "4", "12", "13", "14", "23", "24", "34", "123", "124", "134", "234", "1234"})
        simgeler.append({Simgeler::alimSepet(k), QString("STOKICON %1").arg(k)});
    simgeler.append({Simgeler::muadil(1), "muadil 1"});
    simgeler.append({Simgeler::muadil(2), "muadil 2"});
    simgeler.append({Simgeler::kampanya(1), "KAMPANYA 1"});
    simgeler.append({Simgeler::kampanya(2), "KAMPANYA 2"});
    simgeler.append({Simgeler::kampanyaAciklama(), "KMP_ACIKLAMA"});
    simgeler.append({Simgeler::tamamlayici(), "tamamlayici"});
    simgeler.append({Simgeler::fabrikaStok(), "TSTOKDURUM"});
    simgeler.append({Simgeler::resim(), "IMG"});
    simgeler.append({Simgeler::stokNotu(), "STOKNOT"});
    simgeler.append({Simgeler::yazdir(), "EBELGE"});

    auto *sayfa = new QWidget;
    sayfa->setObjectName("Simgeler");
    sayfa->setAutoFillBackground(true);
    auto *izgara = new QGridLayout(sayfa);
    // Four icons per row, each using two grid columns: pixmap, then label. For example, i = 5 goes
    // to row 1, columns 2 and 3.
    const int sutun = 4;
    for (int i = 0; i < simgeler.size(); ++i) {
        auto *resim = new QLabel(sayfa);
        resim->setPixmap(simgeler[i].first);
        izgara->addWidget(resim, i / sutun, (i % sutun) * 2);
        izgara->addWidget(new QLabel(simgeler[i].second, sayfa), i / sutun, (i % sutun) * 2 + 1);
    }
    return sayfa;
}

// The windows of the shell: the main window, the message and question boxes, the wait
// window and the desktop alert.
void kabukPencereleri(std::vector<Kayit> &liste)
{
    liste.push_back({"TfrmListeMain", [] {
                         // Shown, not started: nobody logs in.
                         auto *oturum = new Oturum;
                         auto *pencere = new TfrmListeMain(*oturum);
                         QObject::connect(pencere, &QObject::destroyed, [oturum] { delete oturum; });
                         return pencere;
                     }});
    const char *turler[] = {"olumlu", "dikkat", "uyari"};
    const char *ornekler[] = {"Siparişiniz başarıyla kaydedildi.",
                              "Müşteri Fatura işlemlerine kilitli",
                              "Bağlantı kurulamadı. Lütfen ağ bağlantınızı kontrol ediniz."};
    for (int tur = 0; tur < 3; ++tur)
        liste.push_back({QString("TfrmUyari-%1").arg(turler[tur]),
                         [tur, ornekler] { return new TfrmUyari(QString::fromUtf8(ornekler[tur]), static_cast<MesajTuru>(tur)); }});
    liste.push_back({"TfrmSorgu", [] { return new TfrmSorgu("Programdan çıkılacak eminmisiniz?."); }});
    liste.push_back({"TfrmPreloader", [] { return new TfrmPreloader; }});
    liste.push_back({"Simgeler", simgeSayfasi});
    liste.push_back({"TfrmPopup", [] {
                         auto *uyari = new TfrmPopup("3 adet onay bekleyen sipariş var.", "3");
                         // calistir deletes every window itself, so the popup must not also delete
                         // itself.
                         uyari->setAttribute(Qt::WA_DeleteOnClose, false);
                         return uyari;
                     }});
}
}

void Gezinti::ekle(const QString &dosyaAdi, PencereUretici uretici)
{
    // Scenes keep their registration order, and calistir photographs them in that order.
    kayitlar().push_back({dosyaAdi, std::move(uretici)});
}

int Gezinti::calistir(const QString &klasor, const QString &desen)
{
    // An empty pattern is valid and skips the filter below, so every scene runs.
    const QRegularExpression secim(desen);
    if (!secim.isValid()) {
        QTextStream(stderr) << "geçersiz desen: " << desen << "\n";
        return 1;
    }
    QDir().mkpath(klasor);
    QTextStream cikti(stdout);
    // Nothing may wait for a click while photographing.
    MesajYakalayiciAyarla([&cikti](const MesajOlayi &olay) {
        cikti << "mesaj: " << olay.metin << "\n";
        return true;
    });

    std::vector<Kayit> liste;
    kabukPencereleri(liste);
    // A copy, so the shell windows come first and the registry itself stays unchanged.
    liste.insert(liste.end(), kayitlar().begin(), kayitlar().end());

    int hatalar = 0;
    for (const Kayit &k : liste) {
        // The match is unanchored, so "Finans" selects "tabFinans".
        if (!desen.isEmpty() && !secim.match(k.dosyaAdi).hasMatch())
            continue;
        QWidget *pencere = k.uretici();
        pencere->show();
        olaylariIsle();
        // Two scenes with the same name save to the same path, and the later one overwrites the
        // earlier.
        const QString yol = QDir(klasor).filePath(k.dosyaAdi + ".png");
        if (pencere->grab().save(yol)) {
            cikti << yol << "\n";
        } else {
            cikti << "kaydedilemedi: " << yol << "\n";
            ++hatalar;
        }
        pencere->hide();
        // Deleting the window emits destroyed, which frees any session tied to it.
        delete pencere;
    }
    // Removes the catcher so later messages behave normally again.
    MesajYakalayiciAyarla(nullptr);
    return hatalar;
}
