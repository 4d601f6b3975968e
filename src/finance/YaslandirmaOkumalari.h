#pragma once
#include "ui/rapor/RaporVerisi.h"

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

class Baglanti;
class Oturum;
class Sorgu;

// The reads of the aging: the printed aging of one customer, the aging tab and the region
// list. The figures are the database's (qp_GetYaslandirma, qp_GetYaslandirmaRNK,
// qp_BolgeYaslandirmaListesi, 90 s time-out); nothing here computes an amount. Database
// errors reach the caller (VeritabaniHatasi).
namespace YaslandirmaOkumalari {

// The aging tab's statement for a customer, unopened, its values bound: the grid opens it,
// then sekmeBasligi reads its outputs.
std::unique_ptr<Sorgu> sekmeSorgusu(Baglanti &db, const QString &cariKod);

// The header of the aging tab: the outputs of the opened tab statement.
struct SekmeBasligi
{
    int gecikmeGun = 0;
    QDateTime odemeVade; // invalid: none
    QString isim, adres, il, ilce, tel, kosulKodu;
    QString kull2s, kull3s, kull4s, kull6s, kull8s;
    double kull8n = 0;
};
SekmeBasligi sekmeBasligi(const Sorgu &acikSorgu);

// The region list's statement, unopened: the representative's customers, or every customer
// the login may see for a null code.
std::unique_ptr<Sorgu> bolgeSorgusu(Baglanti &db, const QVariant &plasiyerKodu);

} // namespace YaslandirmaOkumalari

// The data of the printed aging of a customer (FinansRaporu::Yaslandirma), typed: nothing when
// the customer has no open debt. KOSUL is the customer's condition code for a representative
// login and empty for a customer's own. A missing output is 0 and no date.
std::optional<rapor::Veri> yaslandirmaRaporVerisi(Oturum &oturum, const QString &cariKod);

// What every "Yaşlandırma" button does before the preview: the data to print, or, when the
// customer owes nothing, the message "Müşterinin borcu bulunmamaktadır." (positive icon) and
// nothing. The caller shows the data in the preview window as FinansRaporu::Yaslandirma.
std::optional<rapor::Veri> YaslandirmaRaporu(Oturum &oturum, const QString &cariKod);
