#pragma once
#include <QMetaType>

// The finance area's printouts. A page asks for one with its data (rapor::Veri); the shell
// shows it in the preview window.
//   CariHareket  variables FirmaUnvan, CariKod, CariIsim, CariAdres, CariIL, CariILCE, CariTEL,
//                ToplamBorc, ToplamAlacak, Bakiye (amounts as double); rows TARIH, BELGE_NO,
//                ACIKLAMA, VADE_TARIHI, BORC, ALACAK, BAKIYE.
//   Fatura       master: the invoice header (CARI_ISIM, ADRES1, ILCE, IL, CARI_KOD, FATIRS_NO,
//                TARIH, BRUTTUTAR, SAT_ISKT, GEN_ISK1O..GEN_ISK3O, GEN_ISK1T..GEN_ISK3T,
//                ARATOPLAM, KDV, GENELTOPLAM); rows the lines (STOK_KODU, STHAR_GCMIK, STOK_ADI,
//                ISK1, STHAR_SATISK2, STRA_SATISK3, STHAR_BF, STRA_SATISK4, BRUT_TUTAR);
//                variable YaziIle ("YALNIZ : " and the amount in words).
//   Yaslandirma  variables FirmaUnvan, CariKod, CariIsim, CariAdres, CariIL, CariILCE, CariTEL,
//                KOSUL, CariGun (int), BorcToplami (double), OdemeTarihi (QDate, may be null);
//                rows TARIH, FISNO, ACIKLAMA, VADE, TUTAR, ADAT, GUN, TOPLAM.
enum class FinansRaporu { CariHareket, Fatura, Yaslandirma };

Q_DECLARE_METATYPE(FinansRaporu)
