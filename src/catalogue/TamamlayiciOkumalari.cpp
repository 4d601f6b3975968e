/*
 * Reads and writes the complementary product groups through named statements run on the caller's
 * connection. Each public function opens a Sorgu on one of the statements below, binds its
 * parameters by name and either walks the rows or runs it. Writes of more than one step go through
 * islemde, which commits only when the whole step list finishes and rolls back on any exception
 * before rethrowing it. The catalogue look-ups (stokVar, stokAdi, katalogKodu) are also used by
 * uyeKaydet inside its own transaction.
 */
#include "catalogue/TamamlayiciOkumalari.h"

#include "common/Metin.h"
#include "data/Baglanti.h"
#include "data/IfadeKatalogu.h"
#include "data/Sorgu.h"

#include <optional>
#include <utility>

namespace TamamlayiciOkumalari {

namespace {

const QString ornekStok = QStringLiteral("VAL-007919");

// Each statement pairs its parameter names with values in the third argument; every function below
// binds its own values before opening or running, so those values never reach a real read or
// write.
const Ifade qryTamamlayiciGrup{"qryTamamlayiciGrup",
                               "select tamamlayici_id, aciklama from vw_tamamlayici_grupstok where stok_kodu=:stok_kodu"
                               " order by aciklama",
                               {{"stok_kodu", ornekStok}}};
const Ifade qryTamamlayiciUyeler{"qryTamamlayiciUyeler",
                                 "select stok_kodu from tb_tamamlayici_urundetay where tamamlayici_id=:id"
                                 " order by stok_kodu",
                                 {{"id", 1}}};
const Ifade qryTamamlayiciGruplar{"qryTamamlayiciGruplar",
                                  "SELECT tamamlayici_id, aciklama FROM tb_tamamlayici_urun ORDER BY aciklama"};
const Ifade qryTamamlayiciUyeAdlari{
    "qryTamamlayiciUyeAdlari",
    "SELECT d.stok_kodu, s.STOK_ADI FROM tb_tamamlayici_urundetay d LEFT JOIN TB_STOKSABIT s"
    " ON s.STOK_KODU = d.stok_kodu WHERE d.tamamlayici_id=:tamamlayici_id ORDER BY d.stok_kodu",
    {{"tamamlayici_id", 1}}};
const Ifade qryTamamlayiciGrupEkle{"qryTamamlayiciGrupEkle",
                                   "INSERT INTO tb_tamamlayici_urun (aciklama) VALUES (:aciklama) RETURNING tamamlayici_id",
                                   {{"aciklama", QStringLiteral("Fren Bakım Seti")}}};
const Ifade qryTamamlayiciGrupGuncelle{"qryTamamlayiciGrupGuncelle",
                                       "UPDATE tb_tamamlayici_urun SET aciklama=:aciklama WHERE tamamlayici_id=:id",
                                       {{"aciklama", QStringLiteral("Fren Bakım Seti")}, {"id", 1}}};
const Ifade qryTamamlayiciGrupUyeSil{"qryTamamlayiciGrupUyeSil",
                                     "DELETE FROM tb_tamamlayici_urundetay WHERE tamamlayici_id=:id", {{"id", 1}}};
const Ifade qryTamamlayiciGrupSil{"qryTamamlayiciGrupSil", "DELETE FROM tb_tamamlayici_urun WHERE tamamlayici_id=:id",
                                  {{"id", 1}}};
const Ifade qryTamamlayiciStokVar{"qryTamamlayiciStokVar",
                                  "select stok_kodu from tb_stoksabit where stok_kodu=:stok_kodu",
                                  {{"stok_kodu", ornekStok}}};
const Ifade qryTamamlayiciGrupVar{"qryTamamlayiciGrupVar",
                                  "SELECT tamamlayici_id FROM tb_tamamlayici_urun WHERE tamamlayici_id=:id", {{"id", 1}}};
const Ifade qryTamamlayiciStokAdi{"qryTamamlayiciStokAdi",
                                  "SELECT STOK_KODU, STOK_ADI FROM TB_STOKSABIT WHERE STOK_KODU IN (:stok_kodu, :buyuk_kodu)"
                                  " ORDER BY CASE WHEN STOK_KODU = :stok_kodu THEN 0 ELSE 1 END",
                                  {{"stok_kodu", ornekStok}, {"buyuk_kodu", ornekStok}}};
const Ifade qryTamamlayiciUyeEkle{
    "qryTamamlayiciUyeEkle",
    "INSERT INTO tb_tamamlayici_urundetay (tamamlayici_id, stok_kodu) SELECT :tamamlayici_id, :stok_kodu"
    " WHERE NOT EXISTS (SELECT 1 FROM tb_tamamlayici_urundetay WHERE tamamlayici_id=:tamamlayici_id"
    " AND stok_kodu=:stok_kodu)",
    {{"tamamlayici_id", 1}, {"stok_kodu", ornekStok}}};
const Ifade qryTamamlayiciUyeSil{"qryTamamlayiciUyeSil",
                                 "DELETE FROM tb_tamamlayici_urundetay WHERE tamamlayici_id=:tamamlayici_id"
                                 " AND stok_kodu=:stok_kodu",
                                 {{"tamamlayici_id", 1}, {"stok_kodu", ornekStok}}};

// Shared by urununGruplari and gruplar: both statements return tamamlayici_id and aciklama, read
// here by column name, one Grup per row in the statement's order.
QList<Grup> grupListesi(Sorgu &q)
{
    QList<Grup> liste;
    for (q.ac(); !q.sonda(); q.sonraki())
        liste << Grup{q.deger(QStringLiteral("tamamlayici_id")).toInt(), q.deger(QStringLiteral("aciklama")).toString()};
    return liste;
}

// Runs `is` between islemBaslat and islemOnayla. If `is` returns a value, it is returned after the
// commit. If it throws, the transaction is rolled back and the same exception goes on to the
// caller. A `false` returned by `is` is still committed.
template <typename Is>
auto islemde(Baglanti &db, Is is)
{
    db.islemBaslat();
    try {
        // Chosen at compile time so a void lambda (grupSil) and a value-returning one (grupEkle,
        // uyeKaydet) share one wrapper.
        if constexpr (std::is_void_v<decltype(is())>) {
            is();
            db.islemOnayla();
        } else {
            auto sonuc = is();
            db.islemOnayla();
            return sonuc;
        }
    } catch (...) {
        db.islemGeriAl();
        throw;
    }
}

} // namespace

QList<Grup> urununGruplari(Baglanti &db, const QString &stokKodu)
{
    Sorgu q(db, qryTamamlayiciGrup);
    q.bagla(QStringLiteral("stok_kodu"), stokKodu);
    return grupListesi(q);
}

QStringList grupUyeleri(Baglanti &db, int grupId)
{
    Sorgu q(db, qryTamamlayiciUyeler);
    q.bagla(QStringLiteral("id"), grupId);
    QStringList kodlar;
    for (q.ac(); !q.sonda(); q.sonraki())
        kodlar << q.deger(0).toString();
    return kodlar;
}

// Builds the criterion text by hand; no statement is run. Each code goes through TurkceHarfCevir,
// then every single quote is doubled and the result is wrapped in quotes. A converted code O'K
// becomes 'O''K'. Two codes A and B give " ('A','B')". An empty list gives " ()".
QString tamamlayiciKriteri(const QStringList &stokKodlari)
{
    QStringList literaller;
    for (const QString &kod : stokKodlari) {
        QString metin = TurkceHarfCevir(kod);
        // The quotes are doubled after the letter conversion, so a quote the conversion might
        // produce is doubled as well.
        metin.replace(QLatin1Char('\''), QLatin1String("''"));
        literaller << QLatin1Char('\'') + metin + QLatin1Char('\'');
    }
    return QStringLiteral(" (") + literaller.join(QLatin1Char(',')) + QLatin1Char(')');
}

QList<Grup> gruplar(Baglanti &db)
{
    Sorgu q(db, qryTamamlayiciGruplar);
    return grupListesi(q);
}

QList<Uye> uyeler(Baglanti &db, int grupId)
{
    Sorgu q(db, qryTamamlayiciUyeAdlari);
    q.bagla(QStringLiteral("tamamlayici_id"), grupId);
    QList<Uye> liste;
    for (q.ac(); !q.sonda(); q.sonraki())
        liste << Uye{q.deger(0).toString(), q.deger(1).toString()};
    return liste;
}

// The insert's RETURNING clause yields the new number as the first column of the one row that ac()
// opens. It runs inside islemde, so a failed read of that row also rolls the insert back.
int grupEkle(Baglanti &db, const QString &aciklama)
{
    return islemde(db, [&] {
        Sorgu q(db, qryTamamlayiciGrupEkle);
        q.bagla(QStringLiteral("aciklama"), aciklama);
        q.ac();
        return q.deger(0).toInt();
    });
}

// A single UPDATE. An unknown grupId changes no row and raises no error.
void grupGuncelle(Baglanti &db, int grupId, const QString &aciklama)
{
    Sorgu q(db, qryTamamlayiciGrupGuncelle);
    q.bagla(QStringLiteral("aciklama"), aciklama);
    q.bagla(QStringLiteral("id"), grupId);
    q.calistir();
}

// The members are deleted before the group, in the same transaction. Either both deletions happen
// or neither does, and no member row is left for a removed group.
void grupSil(Baglanti &db, int grupId)
{
    islemde(db, [&] {
        for (const Ifade *ifade : {&qryTamamlayiciGrupUyeSil, &qryTamamlayiciGrupSil}) {
            Sorgu q(db, *ifade);
            q.bagla(QStringLiteral("id"), grupId);
            q.calistir();
        }
    });
}

// True when the look-up returns any row. The code is matched as given, without the capital-letter
// fallback that stokKarti uses.
bool stokVar(Baglanti &db, const QString &stokKodu)
{
    Sorgu q(db, qryTamamlayiciStokVar);
    q.bagla(QStringLiteral("stok_kodu"), stokKodu);
    q.ac();
    return !q.bos();
}

namespace {
// The product of a code as typed or in capitals (the catalogue's codes are capitals: a code
// typed in small letters finds its product through the key's index instead of folding
// every code): its code and name; nothing when none.
std::optional<std::pair<QString, QString>> stokKarti(Baglanti &db, const QString &stokKodu)
{
    // An empty code returns nothing without querying.
    if (stokKodu.isEmpty())
        return std::nullopt;
    // Both spellings are bound, and the ORDER BY puts an exact match first. Typed "abc-1" with
    // only "ABC-1" in the catalogue: the first parameter matches nothing, the second finds
    // "ABC-1", and that row is the one read. When both exist, the code as typed wins.
    Sorgu q(db, qryTamamlayiciStokAdi);
    q.bagla(QStringLiteral("stok_kodu"), stokKodu);
    q.bagla(QStringLiteral("buyuk_kodu"), stokKodu.toUpper());
    q.ac();
    if (q.bos())
        return std::nullopt;
    return std::pair{q.deger(0).toString(), q.deger(1).toString()};
}
} // namespace

QString stokAdi(Baglanti &db, const QString &stokKodu)
{
    const auto kart = stokKarti(db, stokKodu);
    return kart ? kart->second : QString();
}

QString katalogKodu(Baglanti &db, const QString &stokKodu)
{
    const auto kart = stokKarti(db, stokKodu);
    return kart ? kart->first : QString();
}

// The group check, the product check, the delete of the old member and the insert all share one
// transaction, so a group removed in between cannot receive a member.
bool uyeKaydet(Baglanti &db, int grupId, const QString &stokKodu, const QString &eskiKod)
{
    return islemde(db, [&] {
        // The group may have been deleted by somebody else since the list was read.
        Sorgu grup(db, qryTamamlayiciGrupVar);
        grup.bagla(QStringLiteral("id"), grupId);
        grup.ac();
        if (grup.bos() || !stokVar(db, stokKodu))
            return false;
        // The group read is closed before the next statements run on the same connection; stokVar
        // has already run and closed its own query.
        grup.kapat();
        // With eskiKod given, the old member is removed first. If eskiKod equals stokKodu, the row
        // is deleted and then inserted again.
        if (!eskiKod.isEmpty()) {
            Sorgu sil(db, qryTamamlayiciUyeSil);
            sil.bagla(QStringLiteral("tamamlayici_id"), grupId);
            sil.bagla(QStringLiteral("stok_kodu"), eskiKod);
            sil.calistir();
        }
        // The insert's NOT EXISTS leaves an existing member as it is. Adding a code the group
        // already has still returns true and adds no second row.
        Sorgu ekle(db, qryTamamlayiciUyeEkle);
        ekle.bagla(QStringLiteral("tamamlayici_id"), grupId);
        ekle.bagla(QStringLiteral("stok_kodu"), stokKodu);
        ekle.calistir();
        return true;
    });
}

// A single DELETE. A code that is not a member removes nothing and raises no error.
void uyeSil(Baglanti &db, int grupId, const QString &stokKodu)
{
    Sorgu q(db, qryTamamlayiciUyeSil);
    q.bagla(QStringLiteral("tamamlayici_id"), grupId);
    q.bagla(QStringLiteral("stok_kodu"), stokKodu);
    q.calistir();
}

} // namespace TamamlayiciOkumalari
