#include "catalogue/AramaGunlugu.h"

#include "data/Baglanti.h"
#include "data/Sorgu.h"
#include "data/VeritabaniHatasi.h"

#include <memory>

namespace {

bool ayniVeritabani(const BaglantiAyarlari &a, const BaglantiAyarlari &b)
{
    return a.motor == b.motor && a.veritabani == b.veritabani && a.erpVeritabani == b.erpVeritabani
           && a.sunucu == b.sunucu && a.port == b.port && a.kullanici == b.kullanici && a.erpAna == b.erpAna;
}

// A count may take its time here: nobody waits for it.
constexpr int sayimZamanAsimiSn = 90;

} // namespace

// Owns the thread's connection; opened at the first row, again after a failure or when the
// program has moved to another database.
class AramaGunlugu::Yazici : public QObject
{
public:
    // Writes the row, counted first when kayit.sonuc is negative; the count is in *sayilan
    // as soon as it is known, even when the row then fails.
    void yaz(const BaglantiAyarlari &ayarlar, AramaOkumalari::AramaKaydi kayit,
             const QList<ListeParametresi> &parametreler, int *sayilan)
    {
        tekrarla(ayarlar, [&] {
            if (kayit.sonuc < 0)
                kayit.sonuc = *sayilan = say(parametreler);
            AramaOkumalari::aramayiKaydet(*m_db, kayit);
        });
    }

    int sadeceSay(const BaglantiAyarlari &ayarlar, const QList<ListeParametresi> &parametreler)
    {
        int adet = 0;
        tekrarla(ayarlar, [&] { adet = say(parametreler); });
        return adet;
    }

    void kapat() { m_db.reset(); }

private:
    // A connection the server dropped meanwhile (a restart) is opened again once, as the
    // page's own is.
    template<typename Is>
    void tekrarla(const BaglantiAyarlari &ayarlar, Is &&is)
    {
        for (int deneme = 0;; ++deneme) {
            try {
                if (!m_db || !ayniVeritabani(m_ayarlar, ayarlar)) {
                    m_db.reset();
                    m_ayarlar = ayarlar;
                    auto db = std::make_unique<Baglanti>(ayarlar);
                    db->ac();
                    m_db = std::move(db);
                }
                is();
                return;
            } catch (const VeritabaniHatasi &h) {
                m_db.reset();
                if (!h.baglantiHatasi() || deneme > 0)
                    throw;
            }
        }
    }

    int say(const QList<ListeParametresi> &parametreler)
    {
        Sorgu say(*m_db, listeIfadesi(ListeProcSayi));
        say.setZamanAsimi(sayimZamanAsimiSn);
        for (const ListeParametresi &p : parametreler)
            say.bagla(p.ad, p.deger);
        say.ac();
        return say.deger(QStringLiteral("ADET")).toInt();
    }

    BaglantiAyarlari m_ayarlar;
    std::unique_ptr<Baglanti> m_db;
};

AramaGunlugu::AramaGunlugu(HataBildirici hataBildir, QObject *parent)
    : QObject(parent), m_hataBildir(std::move(hataBildir)), m_yazici(new Yazici)
{
    m_is.setObjectName(QStringLiteral("AramaGunlugu"));
    m_yazici->moveToThread(&m_is);
    connect(&m_is, &QThread::finished, m_yazici, &QObject::deleteLater);
    m_is.start();
}

AramaGunlugu::~AramaGunlugu()
{
    bekle();
    // The connection was opened in the thread: it is closed there too.
    QMetaObject::invokeMethod(m_yazici, [y = m_yazici] { y->kapat(); }, Qt::BlockingQueuedConnection);
    m_is.quit();
    m_is.wait();
}

void AramaGunlugu::kaydet(const BaglantiAyarlari &ayarlar, const AramaOkumalari::AramaKaydi &kayit,
                          const QList<ListeParametresi> &parametreler, SayimBildirici sayildi)
{
    QMetaObject::invokeMethod(
        m_yazici,
        [this, y = m_yazici, ayarlar, kayit, parametreler, sayildi] {
            int adet = -1;
            std::exception_ptr hata;
            try {
                y->yaz(ayarlar, kayit, parametreler, &adet);
            } catch (...) {
                y->kapat();
                hata = std::current_exception();
            }
            // The count is the grid's too (footer, Ctrl+End): it is handed over even when the
            // row could not be written, before the failure.
            if (sayildi && adet >= 0)
                QMetaObject::invokeMethod(this, [sayildi, adet] { sayildi(adet); }, Qt::QueuedConnection);
            if (hata)
                QMetaObject::invokeMethod(this, [this, hata] { m_hataBildir(hata); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void AramaGunlugu::say(const BaglantiAyarlari &ayarlar, const QList<ListeParametresi> &parametreler, SayimBildirici sayildi)
{
    QMetaObject::invokeMethod(
        m_yazici,
        [this, y = m_yazici, ayarlar, parametreler, sayildi] {
            try {
                const int adet = y->sadeceSay(ayarlar, parametreler);
                QMetaObject::invokeMethod(this, [sayildi, adet] { sayildi(adet); }, Qt::QueuedConnection);
            } catch (...) {
                y->kapat();
                QMetaObject::invokeMethod(
                    this, [this, hata = std::current_exception()] { m_hataBildir(hata); }, Qt::QueuedConnection);
            }
        },
        Qt::QueuedConnection);
}

void AramaGunlugu::bekle()
{
    // Queued work runs in order: an empty call behind it returns when everything is done.
    QMetaObject::invokeMethod(m_yazici, [] {}, Qt::BlockingQueuedConnection);
}
