/*
 * Runs the page's small database reads and the search-log insert, each through a Sorgu built from
 * a named Ifade statement. A function binds its own arguments over the statement's default
 * parameter values, opens or runs it and turns the result into a list, a single value or an opened
 * query handed to the caller. Single values come through ilkDeger, which gives an invalid QVariant
 * when there is no row, and each caller turns that into its own empty result.
 */
#include "catalogue/AramaOkumalari.h"

#include "common/Metin.h"
#include "data/IfadeKatalogu.h"
#include "data/Sorgu.h"
#include "ui/izgara/IzgaraBicimi.h"

namespace AramaOkumalari {

namespace {

// Each statement pairs a name with its SQL and default parameter values; the functions below bind
// their own values before running.
const Ifade qryTedarikci{"qryTedarikci", "EXEC qp_Marka"};
const Ifade qryAracMarka{"qryAracMarka", "EXEC qp_AracMarka"};
const Ifade qryAracModel{"qryAracModel", "EXEC qp_AracModel :MARKA", {{"MARKA", QStringLiteral("FORD")}}};
const Ifade qryAnaKategori{"qryAnaKategori", "EXEC qp_AnaKategori"};
const Ifade qryAltKategori{"qryAltKategori", "EXEC qp_AltKategori :KOD", {{"KOD", QStringLiteral("01%")}}};

// The first column of every row, in result order.
QStringList ilkKolon(Sorgu &sorgu)
{
    // Reads from the query's current position to its end, so the query must already be open.
    QStringList satirlar;
    for (; !sorgu.sonda(); sorgu.sonraki())
        satirlar << sorgu.sorgu().value(0).toString();
    return satirlar;
}

const QString ornekStok = QStringLiteral("VAL-007919");

const Ifade qryGetStokBilgi{"qryGetStokBilgi", "EXEC qp_GetStokBilgi :STOKKODU", {{"STOKKODU", ornekStok}}};
const Ifade qryStokDigerSepetMiktar{"qryStokDigerSepetMiktar", "EXEC qp_StokDigerSepetMiktar :STOKKODU,:CARIKODU",
                                    {{"STOKKODU", ornekStok}, {"CARIKODU", QStringLiteral("C0001")}}};

const Ifade qryStokBil{"qryStokBil", "select BILGI from TBLSTOKBIL WHERE STOK_KODU=:STOKKODU",
                       {{"STOKKODU", ornekStok}}};
const Ifade qryDoviz{"qryDoviz", "SELECT DOVIZ_DEGER FROM TB_DOVIZ WHERE DOVIZ_ID = :DOVIZ_ID", {{"DOVIZ_ID", 1}}};
const Ifade qryLOG{"qryLOG",
                   "INSERT INTO TB_ARAMA(KULLID,TERMINALNO,KISIT1,SONUC,AKTIFSURE,LOGINID)"
                   "VALUES(:KULLID,:TERMINALNO,:KISIT1,:SONUC,:AKTIFSURE,:LOGINID)",
                   {{"KULLID", QStringLiteral("C0001")},
                    {"TERMINALNO", 1},
                    {"KISIT1", QStringLiteral("[Hızlı Arama]->{FILTRE} ")},
                    {"SONUC", 3},
                    {"AKTIFSURE", 12.0},
                    {"LOGINID", 1}}};

const Ifade qryAramaDuzeltme{"qryAramaDuzeltme", "EXEC qp_AramaDuzeltme :METIN", {{"METIN", QStringLiteral("salncak")}}};

// The first column of the first row of a statement about one product; invalid without a row.
QVariant ilkDeger(Baglanti &db, const Ifade &ifade, const QVariantMap &degerler)
{
    Sorgu q(db, ifade);
    for (auto it = degerler.cbegin(); it != degerler.cend(); ++it)
        q.bagla(it.key(), it.value());
    q.ac();
    return q.bos() ? QVariant() : q.kayit().value(0);
}

} // namespace

QStringList tedarikciler(Baglanti &db)
{
    Sorgu q(db, qryTedarikci);
    QStringList liste;
    // Reads the MARKA column by name rather than the first column, unlike the brand and model
    // lists.
    for (q.ac(); !q.sonda(); q.sonraki())
        liste << q.deger(QStringLiteral("MARKA")).toString();
    return liste;
}

QStringList aracMarkalari(Baglanti &db)
{
    Sorgu q(db, qryAracMarka);
    q.ac();
    return ilkKolon(q);
}

QStringList aracModelleri(Baglanti &db, const QString &marka)
{
    Sorgu q(db, qryAracModel);
    q.bagla(QStringLiteral("MARKA"), marka);
    q.ac();
    return ilkKolon(q);
}

std::unique_ptr<Sorgu> anaKategoriler(Baglanti &db)
{
    // Returned opened and owned by the caller, who reads value and text from its rows.
    auto q = std::make_unique<Sorgu>(db, qryAnaKategori);
    q->ac();
    return q;
}

std::unique_ptr<Sorgu> altKategoriler(Baglanti &db, const QString &anaKategori)
{
    auto q = std::make_unique<Sorgu>(db, qryAltKategori);
    // The main category's value becomes a prefix pattern: "01" is bound as "01%".
    q->bagla(QStringLiteral("KOD"), anaKategori + QLatin1Char('%'));
    q->ac();
    return q;
}

QString stokBilgisi(Baglanti &db, const QString &stokKodu)
{
    return ilkDeger(db, qryGetStokBilgi, {{"STOKKODU", stokKodu}}).toString();
}

QVariant digerSepetMiktari(Baglanti &db, const QString &stokKodu, const QString &cariKodu)
{
    const QVariant miktar = ilkDeger(db, qryStokDigerSepetMiktar, {{"STOKKODU", stokKodu}, {"CARIKODU", cariKodu}});
    // No row gives the text "0" rather than an invalid value, so the caller never receives an
    // invalid QVariant.
    return miktar.isValid() ? miktar : QVariant(QStringLiteral("0"));
}

QString urunNotu(Baglanti &db, const QString &stokKodu)
{
    return ilkDeger(db, qryStokBil, {{"STOKKODU", TurkceHarfCevir(stokKodu)}}).toString();
}

QString aramaDuzeltmesi(Baglanti &db, const QString &metin)
{
    return ilkDeger(db, qryAramaDuzeltme, {{"METIN", metin}}).toString();
}

double dovizKuru(Baglanti &db, int dovizId)
{
    return ilkDeger(db, qryDoviz, {{"DOVIZ_ID", dovizId}}).toDouble();
}

QString kurMetni(double kur)
{
    // Built once on the first call and reused for every rate.
    static const IzgaraBicimi bicim(QStringLiteral("##.0000"));
    return bicim.metin(kur);
}

void aramayiKaydet(Baglanti &db, const AramaKaydi &kayit)
{
    Sorgu q(db, qryLOG);
    q.bagla("KULLID", kayit.kullId);
    q.bagla("TERMINALNO", kayit.terminalNo);
    q.bagla("KISIT1", kayit.kisit);
    q.bagla("SONUC", kayit.sonuc);
    q.bagla("AKTIFSURE", kayit.aktifSure);
    q.bagla("LOGINID", kayit.loginId);
    // An insert with no result set, so it is run rather than opened.
    q.calistir();
}

} // namespace AramaOkumalari
