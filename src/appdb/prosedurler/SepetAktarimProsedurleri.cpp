#include "appdb/prosedurler/SepetAktarimProsedurleri.h"

#include "appdb/prosedurler/OturumSahibi.h"
#include "data/Prosedur.h"
#include "data/VeritabaniHatasi.h"

#include <QList>
#include <algorithm>

namespace {

// The largest quantity a basket row takes (the basket writer's limit): a sum above it is a
// typing slip on one side, not an order.
constexpr double enBuyukMiktar = 1e7;

struct TasinanSatir
{
    QString stokKodu;
    double miktar = 0;
    double cepIsk = 0;
    QString not_;
    double ozelFiyat = 0;
};

// The one row of the result: how many rows moved, and why none did (empty: not refused).
void sonucla(ProsedurBaglami &b, int aktarilan, const QString &red)
{
    b.sonuc(QStringLiteral("SELECT %1 AS AKTARILAN, CAST(:AKT_RED AS VARCHAR(200)) AS RED").arg(aktarilan),
            {{QStringLiteral("AKT_RED"), red}});
}

// Why the calling login may not move EskiCariKod's rows to YeniCariKod; empty when it may.
QString red(ProsedurBaglami &b, const OturumSahibi &sahip, const QString &eski, const QString &yeni)
{
    if (eski.isEmpty() || yeni.isEmpty() || eski == yeni)
        return QStringLiteral("Yeni cari Kod girmelisiniz.");
    // The session says who moves, not the arguments: what the client sent must agree with it.
    if (!sahip.var || !sahip.plasiyer
        || sahip.kullaniciKodu.compare(b.girdi(QStringLiteral("PLASIYERKODU")).toString().trimmed(), Qt::CaseInsensitive)
               != 0)
        return QStringLiteral("Sepet aktarma yetkiniz yok.");
    if (!sahip.cariGorebilir(b, eski) || !sahip.cariGorebilir(b, yeni))
        return QStringLiteral("%1 kodlu cariye sepet aktarma yetkiniz yok.").arg(yeni);
    return {};
}

void qp_SepetCariDegisim(ProsedurBaglami &b)
{
    const QString eski = b.girdi(QStringLiteral("EskiCariKod")).toString().trimmed();
    const QString yeni = b.girdi(QStringLiteral("YeniCariKod")).toString().trimmed();
    const OturumSahibi sahip = oturumSahibi(b);
    if (const QString neden = red(b, sahip, eski, yeni); !neden.isEmpty()) {
        sonucla(b, 0, neden);
        return;
    }

    const QVariantMap yazan{{QStringLiteral("AKT_PLASIYERMI"), QStringLiteral("E")},
                            {QStringLiteral("AKT_PLASIYERKODU"), sahip.plasiyerKodu},
                            {QStringLiteral("AKT_TERMINAL"), sahip.terminalNo}};
    QString kapsam;
    if (!b.girdi(QStringLiteral("TumSepet")).toBool())
        kapsam = QStringLiteral(" AND plasiyermi = :AKT_PLASIYERMI AND COALESCE(plasiyer_kodu, '') = :AKT_PLASIYERKODU"
                                " AND terminal_no = :AKT_TERMINAL");

    // Deleting the rows claims them: a second login moving the same rows at once waits for
    // this one and then finds them gone, so no row reaches two baskets.
    QVariantMap degerler = yazan;
    degerler.insert(QStringLiteral("AKT_ESKI"), eski);
    QSqlQuery alinan = b.calistir(QStringLiteral("DELETE FROM tb_sepet WHERE cari_kodu = :AKT_ESKI AND sp_onay = 1%1"
                                                 " RETURNING stok_kodu, miktar, cep_isk, sp_not, OZELFIYAT")
                                      .arg(kapsam),
                                  degerler);
    QList<TasinanSatir> satirlar;
    while (alinan.next())
        satirlar << TasinanSatir{alinan.value(0).toString(), alinan.value(1).toDouble(), alinan.value(2).toDouble(),
                                 alinan.value(3).toString(), alinan.value(4).toDouble()};
    alinan.finish();
    std::sort(satirlar.begin(), satirlar.end(),
              [](const TasinanSatir &a, const TasinanSatir &c) { return a.stokKodu < c.stokKodu; });

    for (const TasinanSatir &s : std::as_const(satirlar)) {
        QVariantMap p = yazan;
        p.insert(QStringLiteral("AKT_YENI"), yeni);
        p.insert(QStringLiteral("AKT_STOK"), s.stokKodu);
        p.insert(QStringLiteral("AKT_MIKTAR"), s.miktar);
        p.insert(QStringLiteral("AKT_CEPISK"), s.cepIsk);
        p.insert(QStringLiteral("AKT_NOT"), s.not_);
        p.insert(QStringLiteral("AKT_OZELFIYAT"), s.ozelFiyat);
        QSqlQuery yazilan = b.calistir(
            QStringLiteral("INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no,"
                           " cep_isk, kayit_id, sp_not, OZELFIYAT) VALUES (:AKT_YENI, :AKT_STOK, :AKT_MIKTAR,"
                           " :AKT_PLASIYERMI, :AKT_PLASIYERKODU, :AKT_TERMINAL, :AKT_CEPISK, :AKT_PLASIYERKODU, :AKT_NOT,"
                           " :AKT_OZELFIYAT)"
                           " ON CONFLICT (cari_kodu, stok_kodu) DO UPDATE SET miktar = tb_sepet.miktar + excluded.miktar,"
                           " plasiyermi = excluded.plasiyermi, plasiyer_kodu = excluded.plasiyer_kodu,"
                           " terminal_no = excluded.terminal_no, kayit_id = excluded.kayit_id"
                           " RETURNING miktar"),
            p);
        if (!yazilan.next() || yazilan.value(0).toDouble() > enBuyukMiktar)
            throw VeritabaniHatasi(QStringLiteral("%1 kodlu ürünün sepetteki miktarı çok büyük olur; aktarılmadı.")
                                       .arg(s.stokKodu));
    }
    sonucla(b, int(satirlar.size()), QString());
}

} // namespace

void sepetAktarimProsedurleriniKaydet()
{
    using P = ProsedurParametresi;
    ProsedurKaydi::ekle({"qp_SepetCariDegisim",
                         {P{"EskiCariKod", QMetaType::QString}, P{"YeniCariKod", QMetaType::QString},
                          P{"PLASIYERKODU", QMetaType::QString}, P{"TumSepet", QMetaType::Bool}},
                         true, qp_SepetCariDegisim});
}
