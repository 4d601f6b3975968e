/*
 * Builds the SQL that reads and writes a user's column settings from KolonAyarlari's column lists,
 * and picks the customer or representative table by Plasiyermi. The four Ifade objects are named
 * statements built once at static initialisation, with sample parameter values. oku and yaz bind
 * the real key and run them, so the placeholder names here must match what they bind.
 */
#include "ui/KolonAyarlariOkumalari.h"

#include "appdb/KolonAyarlari.h"
#include "data/IfadeKatalogu.h"
#include "data/Sorgu.h"
#include "session/TProgramUser.h"

#include <QSqlRecord>

namespace {

QString okumaIfadesi(const QString &kosul)
{
    // kosul carries the FROM and WHERE part, so the columns become "SELECT a,b,c from tb_carisabit
    // where cari_kod=:KOD".
    return QStringLiteral("SELECT %1 %2").arg(KolonAyarlari::kolonlar().join(QLatin1Char(',')), kosul);
}

QString yazmaIfadesi(const QString &tablo, const QString &anahtar)
{
    // For columns x and y on tb_carisabit keyed by cari_kod this gives "UPDATE tb_carisabit SET x
    // = :x, y = :y WHERE cari_kod=:kod".
    QStringList atamalar;
    for (const QString &kolon : KolonAyarlari::diyalogKolonlari())
        atamalar << QStringLiteral("%1 = :%1").arg(kolon);
    return QStringLiteral("UPDATE %1 SET %2 WHERE %3=:kod").arg(tablo, atamalar.join(QStringLiteral(", ")), anahtar);
}

QVariantMap ornekDegerler()
{
    QVariantMap degerler{{QLatin1String(KolonAyarlari::Baslik), QStringLiteral("SATIŞ FİYATINIZ")},
                         {QLatin1String(KolonAyarlari::Carpan), 1.0},
                         {QLatin1String(KolonAyarlari::IskontoCarpani), 1.0},
                         {QStringLiteral("kod"), QStringLiteral("YOK")}};
    // value(kolon, 1) keeps the typed sample already inserted for a column and gives 1 to every
    // other dialog column.
    for (const QString &kolon : KolonAyarlari::diyalogKolonlari())
        degerler.insert(kolon, degerler.value(kolon, 1));
    return degerler;
}

const Ifade qryGridCari{"qryGridValuesCari", okumaIfadesi(QStringLiteral("from tb_carisabit where cari_kod=:KOD")),
                        {{"KOD", QStringLiteral("C0001")}}};
const Ifade qryGridPlasiyer{"qryGridValuesPlasiyer",
                            okumaIfadesi(QStringLiteral("from tb_plasiyer where plasiyer_giris_kodu=:KOD")),
                            {{"KOD", QStringLiteral("P01")}}};
const Ifade qryCariKolonKaydet{"qryCariKolonKaydet", yazmaIfadesi(QStringLiteral("tb_carisabit"), QStringLiteral("cari_kod")),
                               ornekDegerler()};
const Ifade qryPlasiyerKolonKaydet{"qryPlasiyerKolonKaydet",
                                   yazmaIfadesi(QStringLiteral("tb_plasiyer"), QStringLiteral("plasiyer_giris_kodu")),
                                   ornekDegerler()};

QString anahtar(const TProgramUser &kullanici)
{
    // A representative's row is keyed by the login code, a customer's by the current customer
    // code.
    return kullanici.Plasiyermi ? kullanici.KullaniciKodu : kullanici.CariKodu;
}

} // namespace

namespace KolonAyarlariOkumalari {

std::optional<QVariantMap> oku(Baglanti &db, const TProgramUser &kullanici)
{
    Sorgu q(db, kullanici.Plasiyermi ? qryGridPlasiyer : qryGridCari);
    q.bagla(QStringLiteral("KOD"), anahtar(kullanici));
    q.ac();
    // No row gives nullopt, which callers can tell apart from a row whose columns are all null.
    if (q.bos())
        return std::nullopt;
    const QSqlRecord kayit = q.kayit();
    QVariantMap satir;
    for (const QString &kolon : KolonAyarlari::kolonlar())
        satir.insert(kolon, kayit.value(kolon));
    return satir;
}

void yaz(Baglanti &db, const TProgramUser &kullanici, const QVariantMap &degerler)
{
    Sorgu q(db, kullanici.Plasiyermi ? qryPlasiyerKolonKaydet : qryCariKolonKaydet);
    for (const QString &kolon : KolonAyarlari::diyalogKolonlari())
        q.bagla(kolon, degerler.value(kolon));
    // Every :column placeholder from yazmaIfadesi is bound above, and the key goes last to :kod.
    q.bagla(QStringLiteral("kod"), anahtar(kullanici));
    q.calistir();
}

} // namespace KolonAyarlariOkumalari
