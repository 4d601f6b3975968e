/*
 * Changes equivalence groups (MUADILID of TB_STOKSABIT) and builds the product query of their
 * maintenance. Both changes go through islemde, which starts a transaction and runs the work. It
 * commits only when every code was found; otherwise, or on an exception, it rolls back, and it
 * rethrows the exception. hepsiniGuncelle runs one update per code on a single statement and
 * collects the codes that changed no row. muadilYap first waits on the engine's transaction lock,
 * when its dialect gives one, and only then reads the next group number.
 */
#include "catalogue/MuadilYazimlari.h"

#include "data/Baglanti.h"
#include "data/IfadeKatalogu.h"
#include "data/MotorLehcesi.h"
#include "data/Sorgu.h"

namespace MuadilYazimlari {

namespace {

const Ifade qryHizliStok{"qryHizliStok",
                         "EXEC qp_HizliStok :METIN,:MARKA,:MUADILID",
                         {{"METIN", QStringLiteral("FILTRE")}, {"MARKA", QString()}, {"MUADILID", QString()}}};
const Ifade qryYeniMuadilId{"qryYeniMuadilId", "SELECT MAX(MUADILID) + 1 FROM TB_STOKSABIT"};
const Ifade qryMuadilYap{"qryMuadilYap", "UPDATE TB_STOKSABIT SET MUADILID=:MUID WHERE STOK_KODU =:KOD",
                         {{"MUID", 42}, {"KOD", QStringLiteral("VAL-007919")}}};
const Ifade qryMuadildenCikar{"qryMuadildenCikar", "UPDATE TB_STOKSABIT SET MUADILID=0 WHERE STOK_KODU =:KOD",
                              {{"KOD", QStringLiteral("VAL-007919")}}};

// The key of the lock that makers of new equivalence groups wait on.
constexpr qint64 MuadilNumarasiKilidi = 7420201;

// Runs the update for every code in one transaction; any code the database lacks undoes
// the whole.
MuadilSonucu hepsiniGuncelle(Baglanti &db, const QStringList &kodlar, const Ifade &ifade, int muadilId)
{
    MuadilSonucu sonuc;
    sonuc.muadilId = muadilId;
    Sorgu guncelle(db, ifade);
    // Only a new group binds MUID; the removal statement writes 0 itself and has no MUID.
    if (muadilId > 0)
        guncelle.bagla(QStringLiteral("MUID"), muadilId);
    for (const QString &kod : kodlar) {
        guncelle.bagla(QStringLiteral("KOD"), kod);
        // The loop goes on after a miss, so every missing code is reported, not only the first.
        if (guncelle.calistir() == 0)
            sonuc.bulunamayanlar << kod;
    }
    return sonuc;
}

template <typename Is>
MuadilSonucu islemde(Baglanti &db, Is is)
{
    db.islemBaslat();
    try {
        MuadilSonucu sonuc = is();
        // Any missing code undoes the updates that did match, keeping the all-or-none rule.
        if (sonuc.yapildi())
            db.islemOnayla();
        else
            db.islemGeriAl();
        return sonuc;
    } catch (...) {
        db.islemGeriAl();
        throw;
    }
}

} // namespace

std::unique_ptr<Sorgu> hizliStokSorgusu(Baglanti &db, const QString &metin, const QString &marka,
                                        const QString &muadilId)
{
    auto q = std::make_unique<Sorgu>(db, qryHizliStok);
    q->bagla(QStringLiteral("METIN"), metin);
    q->bagla(QStringLiteral("MARKA"), marka);
    q->bagla(QStringLiteral("MUADILID"), muadilId);
    return q;
}

MuadilSonucu muadilYap(Baglanti &db, const QStringList &stokKodlari)
{
    return islemde(db, [&] {
        // The dialect returns an empty text when its engine has no such lock; then nothing is
        // waited on.
        const QString kilit = MotorLehcesi::icin(db.motor()).islemKilidi(MuadilNumarasiKilidi);
        if (!kilit.isEmpty()) {
            Sorgu bekle(db, kilit);
            bekle.ac();
        }
        Sorgu yeni(db, qryYeniMuadilId);
        yeni.ac();
        // An empty catalogue has no largest number; a group is never 0 (0 is "none").
        const int muadilId = qMax(1, yeni.bos() ? 0 : yeni.deger(0).toInt());
        yeni.kapat();
        return hepsiniGuncelle(db, stokKodlari, qryMuadilYap, muadilId);
    });
}

MuadilSonucu muadildenCikar(Baglanti &db, const QStringList &stokKodlari)
{
    return islemde(db, [&] { return hepsiniGuncelle(db, stokKodlari, qryMuadildenCikar, 0); });
}

} // namespace MuadilYazimlari
