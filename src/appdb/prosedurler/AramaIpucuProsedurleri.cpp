#include "appdb/prosedurler/AramaIpucuProsedurleri.h"

#include "data/Prosedur.h"

namespace {

// What the supplier (factory) holds of a product that the distributor does not have: the
// product card's supplier note (TEDARIKCI_ACIKLAMA), one row only while the card says the
// supplier has stock (FABRIKA_STOK = 1). A customer reads the note as it is; a sales
// representative, who orders from the supplier, also reads whose stock it is: the brand's
// name (its code when the brand master has no name) before the note, "<brand>: <note>", or
// the brand alone without a note. No row for an unknown product or one the supplier lacks.
void qp_TedarikciStokAciklama(ProsedurBaglami &b)
{
    const QString aciklama = QStringLiteral("COALESCE(s.TEDARIKCI_ACIKLAMA, '')");
    const QString marka = QStringLiteral("COALESCE(NULLIF(m.MARKA_ADI, ''), s.MARKA, '')");
    const QString metin = b.girdi(QStringLiteral("PLASIYERMI")).toBool()
                              ? QStringLiteral("CASE WHEN %2 = '' THEN %1 WHEN %1 = '' THEN %2"
                                               " ELSE %2 || ': ' || %1 END")
                                    .arg(aciklama, marka)
                              : aciklama;
    b.sonuc(QStringLiteral("SELECT %1 AS ACIKLAMA FROM TB_STOKSABIT s LEFT JOIN tb_marka m ON m.MARKA = s.MARKA"
                           " WHERE s.STOK_KODU = :STOKKODU AND s.FABRIKA_STOK = 1")
                .arg(metin));
}

// The product's note (the ERP's TBLSTOKBIL): BILGI; no row when the product has none.
void qp_GetStokBilgi(ProsedurBaglami &b)
{
    b.sonuc(QStringLiteral("SELECT BILGI FROM TBLSTOKBIL WHERE STOK_KODU = :STOKKODU"));
}

// How much of the product lies in the baskets of customers other than :CARIKODU, whoever
// filled them: MIKTAR, one row, 0 when none.
void qp_StokDigerSepetMiktar(ProsedurBaglami &b)
{
    b.sonuc(QStringLiteral("SELECT COALESCE(SUM(miktar), 0) AS MIKTAR FROM tb_sepet"
                           " WHERE stok_kodu = :STOKKODU AND cari_kodu <> :CARIKODU"));
}

} // namespace

void aramaIpucuProsedurleriniKaydet()
{
    using P = ProsedurParametresi;
    ProsedurKaydi::ekle({"qp_TedarikciStokAciklama",
                         {P{"STOKKODU", QMetaType::QString}, P{"PLASIYERMI", QMetaType::Bool}}, false,
                         qp_TedarikciStokAciklama});
    ProsedurKaydi::ekle({"qp_GetStokBilgi", {P{"STOKKODU", QMetaType::QString}}, false, qp_GetStokBilgi});
    ProsedurKaydi::ekle({"qp_StokDigerSepetMiktar",
                         {P{"STOKKODU", QMetaType::QString}, P{"CARIKODU", QMetaType::QString}}, false,
                         qp_StokDigerSepetMiktar});
}
