/*
 * Runs the basket page's statements, one per function. The scope-based calls (the qp_Sepet
 * listing, the coverable totals, delete and mark all) take the same values from a Kapsam, and the
 * procedures among them bind them through kapsamBagla. The single-row calls work by the row key
 * inckeyno. liste and urunSepetleri hand back a bound Sorgu for the caller to open, and toplamlar
 * reads the listing's output parameters, so it belongs after that Sorgu has run.
 */
#include "orders/SepetOkumalari.h"

#include "data/IfadeKatalogu.h"
#include "data/Sorgu.h"
#include "session/TProgramUser.h"

namespace SepetOkumalari {

namespace {

// The five scope parameters in the order the scope procedures take them; values are bound by name
// through kapsamBagla.
#define SEPET_KAPSAMI ":CARIKOD,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:TUMU"

// Sample values for the catalogued statements; each function binds its own values before running.
const QVariantMap ornekKapsam{{"CARIKOD", QStringLiteral("C0001")},
                              {"PLASIYERMI", QStringLiteral("H")},
                              {"PLASIYERKODU", QStringLiteral("P01")},
                              {"TERMINALNO", 1},
                              {"TUMU", true}};

const Ifade spSepet{"spSepet",
                    "EXEC qp_Sepet " SEPET_KAPSAMI ",:BRUTTUTAR,:SATIRISK,:TOPLAMISK,:KDV,:KAYIT_ID",
                    [] {
                        QVariantMap m = ornekKapsam;
                        for (const char *ad : {"BRUTTUTAR", "SATIRISK", "TOPLAMISK", "KDV"})
                            m.insert(QLatin1String(ad), 0.0);
                        // A null variant typed as QString, so KAYIT_ID is declared as text yet
                        // carries no value.
                        m.insert(QStringLiteral("KAYIT_ID"), QVariant(QMetaType::fromType<QString>()));
                        return m;
                    }()};
const Ifade qrySepetKarsilanabilir{"qrySepetKarsilanabilir", "EXEC qp_SepetKarsilanabilirTutar " SEPET_KAPSAMI,
                                   ornekKapsam};
const Ifade qrySepetDelete{"qrySepetDelete", "EXEC qp_SepetDelete " SEPET_KAPSAMI, ornekKapsam};
const Ifade qrySepetDeleteID{"qrySepetDeleteID", "EXEC qp_SepetDeleteID :KEY", {{"KEY", 0}}};

#undef SEPET_KAPSAMI

// The mark of one row, only within the customer's basket.
const Ifade qrySepetSatirOnay{"qrySepetSatirOnay",
                              "update tb_sepet set sp_onay=:onay where cari_kodu=:cari_kodu and inckeyno=:inckeyno",
                              {{"onay", 1}, {"cari_kodu", QStringLiteral("C0001")}, {"inckeyno", 0}}};
// Every row of the customer's basket, or only the user's own: a customer login writes no
// representative code, stored as NULL or empty alike.
const char *const tumunuOnayla_ = "update tb_sepet set sp_onay=:onay where cari_kodu=:cari_kodu";
const Ifade qrySepetOnay{"qrySepetOnay", tumunuOnayla_, {{"onay", 1}, {"cari_kodu", QStringLiteral("C0001")}}};
// Adds the user's own columns; COALESCE folds NULL and '' together, so a row stored with a NULL
// plasiyer_kodu matches a bound empty code because both sides become ''.
const Ifade qrySepetOnayKullanici{
    "qrySepetOnayKullanici",
    QString::fromLatin1(tumunuOnayla_)
        + QStringLiteral("\nand plasiyermi=:plasiyermi and COALESCE(plasiyer_kodu,'')=COALESCE(:plasiyer_kodu,'')"
                         " and terminal_no=:terminal_no"),
    {{"onay", 1},
     {"cari_kodu", QStringLiteral("C0001")},
     {"plasiyermi", QStringLiteral("H")},
     {"plasiyer_kodu", QStringLiteral("P01")},
     {"terminal_no", 1}}};
const Ifade qrySepetDolu{"qrySepetDolu", "SELECT COUNT(*) FROM tb_sepet WHERE cari_kodu=:cari_kodu",
                         {{"cari_kodu", QStringLiteral("C0001")}}};
const Ifade qryStokSepetListesi{"qryStokSepetListesi", "EXEC qp_StokSepetListesi :STOKKODU",
                                {{"STOKKODU", QStringLiteral("VAL-007919")}}};

void kapsamBagla(Sorgu &q, const Kapsam &k)
{
    q.bagla(QStringLiteral("CARIKOD"), k.cariKodu);
    q.bagla(QStringLiteral("PLASIYERMI"), k.plasiyermi);
    q.bagla(QStringLiteral("PLASIYERKODU"), k.plasiyerKodu);
    q.bagla(QStringLiteral("TERMINALNO"), k.terminalNo);
    q.bagla(QStringLiteral("TUMU"), k.tumu);
}

// Reads a numeric output parameter; a null value converts to 0.
double sayi(const Sorgu &q, const char *ad)
{
    return q.cikti(QLatin1String(ad)).toDouble();
}

} // namespace

Kapsam Kapsam::oturumdan(const TProgramUser &kullanici, bool tumu)
{
    // The brace order follows Kapsam's fields: customer, plasiyermi code, representative code,
    // terminal, scope.
    return {kullanici.CariKodu, kullanici.plasiyermiKodu(), kullanici.PlasiyerKodu, kullanici.TerninalNo, tumu};
}

std::unique_ptr<Sorgu> liste(Baglanti &db, const Kapsam &kapsam)
{
    auto q = std::make_unique<Sorgu>(db, spSepet);
    q->setZamanAsimi(90);
    kapsamBagla(*q, kapsam);
    // The four totals and KAYIT_ID are bound as placeholders for the procedure's outputs;
    // toplamlar reads them back once the Sorgu has run.
    for (const char *ad : {"BRUTTUTAR", "SATIRISK", "TOPLAMISK", "KDV"})
        q->bagla(QLatin1String(ad), 0.0);
    q->bagla(QStringLiteral("KAYIT_ID"), QVariant(QMetaType::fromType<QString>()));
    return q;
}

Toplamlar toplamlar(const Sorgu &q)
{
    // Reads the four outputs in Toplamlar's field order from a listing that has already run.
    return {sayi(q, "BRUTTUTAR"), sayi(q, "SATIRISK"), sayi(q, "TOPLAMISK"), sayi(q, "KDV")};
}

std::optional<KarsilanabilirToplamlar> karsilanabilir(Baglanti &db, const Kapsam &kapsam)
{
    Sorgu q(db, qrySepetKarsilanabilir);
    kapsamBagla(q, kapsam);
    q.ac();
    // No row gives nothing rather than zeros, so the caller can leave the coverable totals as they
    // were.
    if (q.bos())
        return std::nullopt;
    return KarsilanabilirToplamlar{q.deger(QStringLiteral("TOPLAMTUTAR")).toDouble(),
                                   q.deger(QStringLiteral("KDVTUTAR")).toDouble()};
}

bool satirOnayla(Baglanti &db, const QString &cariKodu, qint64 inckeyno, bool onay)
{
    Sorgu q(db, qrySepetSatirOnay);
    q.bagla(QStringLiteral("onay"), onay ? 1 : 0);
    q.bagla(QStringLiteral("cari_kodu"), cariKodu);
    q.bagla(QStringLiteral("inckeyno"), inckeyno);
    // The count of changed rows decides the result: a key from another customer's basket fails the
    // cari_kodu condition, so 0 rows change and false comes back.
    return q.calistir() > 0;
}

void tumunuOnayla(Baglanti &db, const Kapsam &kapsam, bool onay)
{
    // tumu picks the whole-basket statement; the three user columns are bound only for the
    // narrower statement, which alone names them.
    Sorgu q(db, kapsam.tumu ? qrySepetOnay : qrySepetOnayKullanici);
    q.bagla(QStringLiteral("onay"), onay ? 1 : 0);
    q.bagla(QStringLiteral("cari_kodu"), kapsam.cariKodu);
    if (!kapsam.tumu) {
        q.bagla(QStringLiteral("plasiyermi"), kapsam.plasiyermi);
        q.bagla(QStringLiteral("plasiyer_kodu"), kapsam.plasiyerKodu);
        q.bagla(QStringLiteral("terminal_no"), kapsam.terminalNo);
    }
    q.calistir();
}

void sil(Baglanti &db, const Kapsam &kapsam)
{
    Sorgu q(db, qrySepetDelete);
    kapsamBagla(q, kapsam);
    q.calistir();
}

void satirSil(Baglanti &db, qint64 inckeyno)
{
    Sorgu q(db, qrySepetDeleteID);
    q.bagla(QStringLiteral("KEY"), inckeyno);
    q.calistir();
}

bool doluMu(Baglanti &db, const QString &cariKodu)
{
    Sorgu q(db, qrySepetDolu);
    q.bagla(QStringLiteral("cari_kodu"), cariKodu);
    q.ac();
    // An empty result is checked before column 0 is read; any count above 0 means the basket holds
    // rows.
    return !q.bos() && q.deger(0).toLongLong() > 0;
}

std::unique_ptr<Sorgu> urunSepetleri(Baglanti &db, const QString &stokKodu)
{
    auto q = std::make_unique<Sorgu>(db, qryStokSepetListesi);
    q->bagla(QStringLiteral("STOKKODU"), stokKodu);
    return q;
}

QString plasiyerSepetKisiti(const QString &plasiyerKodu)
{
    // Each single quote inside the code is doubled before the code is wrapped in quotes; e.g. P'01
    // becomes and plasiyer_kodu='P''01'.
    return QStringLiteral("and plasiyer_kodu=") + QLatin1Char('\'')
        + QString(plasiyerKodu).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

} // namespace SepetOkumalari
