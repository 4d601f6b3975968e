/*
 * Builds the tour's demo database once and hands out its connection on every later call. The first
 * call creates a temporary folder, fills it with the small demo data set and opens a connection to
 * it. The folder and connection are kept in one function-local static and released by a post
 * routine at application shutdown. On failure the reason goes to stderr and the result stays null.
 */
#include "GezintiVeritabani.h"

#include "demo/DemoKlasoru.h"
#include "data/Baglanti.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTextStream>
#include <memory>

namespace {

struct GezintiDunyasi
{
    QTemporaryDir klasor;
    // Declared after the folder, so it is destroyed first and the connection closes before the
    // temporary folder is removed.
    std::unique_ptr<Baglanti> baglanti;
};

// Returns null on any failure: an invalid temporary folder, a failed demo build, or a
// std::exception from creating or opening the connection.
std::unique_ptr<GezintiDunyasi> kur()
{
    auto dunya = std::make_unique<GezintiDunyasi>();
    QString hata;
    if (!dunya->klasor.isValid())
        hata = QStringLiteral("geçici klasör oluşturulamadı");
    else if (DemoKlasoruKur(dunya->klasor.path(), DemoBoyutu::Kucuk, {}, {}, &hata)) {
        try {
            dunya->baglanti = std::make_unique<Baglanti>(DemoKlasoruBaglantisi(dunya->klasor.path()));
            dunya->baglanti->ac();
            return dunya;
        } catch (const std::exception &e) {
            hata = QString::fromUtf8(e.what());
        }
    }
    QTextStream(stderr) << "gezinti veritabanı kurulamadı: " << hata << Qt::endl;
    return nullptr;
}

std::unique_ptr<GezintiDunyasi> &dunya()
{
    static std::unique_ptr<GezintiDunyasi> d;
    return d;
}

// The connection must go while the application and its database drivers still exist.
void birak()
{
    dunya().reset();
}

} // namespace

Baglanti *gezintiVeritabani()
{
    // The flag is set before building, so a failed build is not retried and the post routine is
    // registered only once.
    static bool denendi = false;
    if (!denendi) {
        denendi = true;
        dunya() = kur();
        qAddPostRoutine(birak);
    }
    return dunya() ? dunya()->baglanti.get() : nullptr;
}
