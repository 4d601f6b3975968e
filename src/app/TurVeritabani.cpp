/*
 * Builds, on first request, a throwaway SQLite database in a temporary folder, fills it with the
 * schema, the views and a small demo data set, and hands out its connection, or nullptr if any
 * step failed.
 */
#include "app/TurVeritabani.h"

#include "appdb/SemaKurucu.h"
#include "appdb/demo/DemoDunyasi.h"
#include "data/Baglanti.h"
#include "data/VeritabaniHatasi.h"

#include <QTemporaryDir>
#include <QTextStream>
#include <memory>

namespace {

struct TurDunyasi
{
    // Declared before baglanti, so the connection is destroyed first and the folder is removed
    // after it.
    QTemporaryDir klasor;
    std::unique_ptr<Baglanti> baglanti;
};

std::unique_ptr<TurDunyasi> kur()
{
    auto dunya = std::make_unique<TurDunyasi>();
    if (!dunya->klasor.isValid())
        return nullptr;
    BaglantiAyarlari ayarlar;
    ayarlar.motor = Motor::SQLite;
    ayarlar.veritabani = dunya->klasor.filePath(QStringLiteral("dorvex.db"));
    ayarlar.erpVeritabani = dunya->klasor.filePath(QStringLiteral("dorvex-netsis.db"));
    dunya->baglanti = std::make_unique<Baglanti>(ayarlar);
    // Open, schema, views, then demo rows, each step needing the one before it. Any std::exception
    // along the way is written to stderr and yields nullptr.
    try {
        dunya->baglanti->ac();
        SemaKurucu::kur(*dunya->baglanti);
        SemaKurucu::gorunumleriHazirla(*dunya->baglanti);
        DemoDunyasiKur(*dunya->baglanti, DemoBoyutu::Kucuk);
    } catch (const std::exception &e) {
        QTextStream(stderr) << "tur veritabanı kurulamadı: " << e.what() << Qt::endl;
        return nullptr;
    }
    return dunya;
}

} // namespace

Baglanti *turVeritabani()
{
    // Tried once only: after a failure, every later call returns nullptr without trying again.
    static bool denendi = false;
    static std::unique_ptr<TurDunyasi> dunya;
    if (!denendi) {
        denendi = true;
        dunya = kur();
    }
    return dunya ? dunya->baglanti.get() : nullptr;
}
