/*
 * Runs the basket page's send-order command from the button press to the message shown.
 * actHemenSiparis blocks re-entry, then calls kontrollerGecti, which reloads the basket and the
 * user and applies the permission, limit, lock and empty-basket checks. odemeGerekliyse then
 * either records a payment request and hands off to the virtual POS page or lets kaydet ask for
 * order details and save. sonucuBildir reports each outcome; a save whose outcome is unknown keeps
 * its request in m_bekleyen, and the next press sends that request again before any check.
 */
#include "orders/SiparisGonderme.h"

#include "common/Mesajlar.h"
#include "orders/OdemeIstegi.h"
#include "orders/SepetSayfasi.h"
#include "orders/TfrmSiparisBilgi.h"
#include "orders/VadeKontrolu.h"
#include "session/Oturum.h"
#include "session/TDataListeModul.h"
#include "session/TProgramUser.h"
#include "settings/TProperties.h"
#include "ui/UygulamaHatasi.h"

#include <QScopeGuard>
#include <cmath>

namespace {

// Totals are sums of doubles: below half a kuruş is nothing.
bool sifirMi(double tutar)
{
    // Half a kuruş is 0.005, so 0.004 counts as zero and 0.005 does not.
    return std::abs(tutar) < 0.005;
}

} // namespace

SiparisGonderme::SiparisGonderme(Oturum &oturum, SepetSayfasi &sepet, QWidget *pencere)
    : QObject(&sepet), m_oturum(oturum), m_sepet(sepet), m_pencere(pencere)
{
    // Every send request from the page arrives here.
    connect(&sepet, &SepetSayfasi::siparisGonderIstendi, this, &SiparisGonderme::actHemenSiparis);
}

void SiparisGonderme::actHemenSiparis()
{
    // A press queued while a save runs is not a second order.
    if (m_suruyor)
        return;
    // The flag and the page's sending state are set before any work, and the scope guard clears
    // both on every exit, including returns and exceptions.
    m_suruyor = true;
    m_sepet.setGonderiliyor(true);
    const auto bitti = qScopeGuard([this] {
        m_sepet.setGonderiliyor(false);
        m_suruyor = false;
    });
    try {
        // The last save's answer was lost: the same request again tells (and does) the truth.
        if (m_bekleyen) {
            // A copy, because sonucuBildir may reset m_bekleyen while still holding the request it
            // was given.
            const SiparisKaydi::Istek istek = *m_bekleyen;
            sonucuBildir(istek, SiparisKaydi::kaydet(m_oturum.dbSirket(), istek));
            return;
        }
        bool nakliye = false;
        // nakliye is decided by the checks and carried to the payment and save steps.
        if (!kontrollerGecti(nakliye))
            return;
        if (odemeGerekliyse(nakliye))
            return;
        // With an empty list nothing is saved and no message is shown.
        if (m_sepet.listeDolu())
            kaydet(nakliye);
    } catch (...) {
        // An exception from any step is shown through UygulamaHatasi instead of leaving the slot.
        UygulamaHatasi(m_pencere, std::current_exception());
    }
}

bool SiparisGonderme::kontrollerGecti(bool &nakliye)
{
    const TProperties &a = m_oturum.ayarlar();
    TProgramUser &u = m_oturum.kullanici();

    // The totals as the database has them now, and the customer's rights and lock state
    // as they are now (the page may have been open for an hour).
    m_sepet.SepetYukle();
    // The customer is reloaded from the database, so the rights and lock states checked below are
    // the current ones.
    u.MusteriYukle(m_oturum.dbSirket(), u.CariKodu);
    // Terminal rights are reloaded only for customer logins.
    if (!u.Plasiyermi)
        m_oturum.veri().YetkiYukle(u.CariKodu, u.TerninalNo);
    // Read after SepetYukle, so the total is the database's, not the page's older one.
    const double toplam = m_sepet.toplamlar().genelToplam();

    if (!u.SiparisGecebilme) {
        MesajGoster(QStringLiteral("Terminal Yetkileri Kısıtlanmış Sipariş Gönderme Hakkınız bulunmamaktadır.."),
                    MesajTuru::Dikkat);
        return false;
    }
    // Representatives are not held to the minimum order amount.
    if (!u.Plasiyermi && a.SiparisLimitAktif && toplam < a.SiparisLimitTutar) {
        MesajGoster(a.SiparisLimitMesaj, MesajTuru::Dikkat);
        return false;
    }
    nakliye = false;
    // Below the cargo limit the order carries shipping, which the user must accept through the
    // question.
    if (u.KargoLimitAktif && toplam < a.KargoLimitTutar) {
        nakliye = true;
        if (!SoruSor(a.KargoLimitMesaj))
            return false;
    }
    if (a.IsCokluSube
        && !SoruSor(QStringLiteral("Sipariş ") + m_sepet.sevkiyatYeri()->secilenBaslik()
                    + QStringLiteral(" geçilecek eminmisiniz?")))
        return false;
    // Runs before the lock checks.
    VadeKontrol(m_oturum);
    if (a.FaturaKilit && u.faturaKilitliMi()) {
        MesajGoster(a.FaturaMesaj, MesajTuru::Dikkat);
        return false;
    }
    if (a.TumKilit && u.tamamenKilitliMi()) {
        MesajGoster(a.TumMesaj, MesajTuru::Dikkat);
        return false;
    }
    // An empty total is refused only after all other checks have passed.
    if (sifirMi(toplam)) {
        MesajGoster(QStringLiteral("Sipariş geçmek için en az bir tane stok işaretlemelisiniz..."), MesajTuru::Dikkat);
        return false;
    }
    return true;
}

bool SiparisGonderme::odemeGerekliyse(bool nakliye)
{
    const TProgramUser &u = m_oturum.kullanici();
    const double toplam = m_sepet.toplamlar().genelToplam();
    const OdemeKontrolu kontrol = odemeKontrolu(m_oturum.dbSirket(), u.CariKodu, toplam, nakliye, u.Plasiyermi);
    if (!kontrol.odemeGerekli)
        return false;

    SiparisOdemesi istek;
    istek.kapsam = m_sepet.kapsam();
    istek.siparisNotu = m_sepet.siparisNotu();
    istek.nakliye = nakliye;
    istek.subeKodu = m_sepet.sevkiyatYeri()->secilenSubeKodu();
    istek.depoKodu = m_sepet.sevkiyatYeri()->secilenEtiket();
    istek.gonderenId = u.oturumKodu();
    istek.tutar = kontrol.tutar;
    const int odemeNo = siparisOdemesiKaydet(m_oturum.dbSirket(), istek);
    // A number of 0 or below means the request was not stored; true is still returned so the order
    // is not saved without payment.
    if (odemeNo <= 0) {
        MesajGoster(QStringLiteral("Ödeme isteği kaydedilemedi; Sanal pos sayfası açılmadı."), MesajTuru::Dikkat);
        return true;
    }
    MesajGoster(QStringLiteral("Ödeme için Sanal pos'a yönlendiriliyorsunuz."), MesajTuru::Olumlu);
    // True tells actHemenSiparis the command is handled and no order is saved here.
    emit odemeyeYonlendir(odemeNo);
    return true;
}

void SiparisGonderme::kaydet(bool nakliye)
{
    const std::optional<SiparisBilgisi> bilgi = SiparisBilgisiSor(m_oturum, m_pencere);
    // A cancelled information dialog ends the command without saving.
    if (!bilgi)
        return;
    const TProgramUser &u = m_oturum.kullanici();
    SiparisKaydi::Istek istek;
    istek.kapsam = m_sepet.kapsam();
    istek.siparisNotu = m_sepet.siparisNotu();
    istek.bakiyeTakibi = bilgi->bakiyeTakibi;
    istek.sevkFirma = bilgi->sevkFirma;
    istek.nakliye = nakliye;
    istek.subeKodu = m_sepet.sevkiyatYeri()->secilenSubeKodu();
    istek.depoKodu = m_sepet.sevkiyatYeri()->secilenEtiket();
    istek.gonderenId = u.oturumKodu();
    // The total the checks just read, sent with the request to the save.
    istek.beklenenToplam = m_sepet.toplamlar().genelToplam();
    // A new key for each new request; a resend from m_bekleyen keeps its earlier key.
    istek.istekAnahtari = SiparisKaydi::yeniIstekAnahtari();
    sonucuBildir(istek, SiparisKaydi::kaydet(m_oturum.dbSirket(), istek));
}

void SiparisGonderme::sonucuBildir(const SiparisKaydi::Istek &istek, const SiparisKaydi::Sonuc &sonuc)
{
    switch (sonuc.durum) {
    case SiparisKaydi::Durum::Kaydedildi:
        // A known outcome clears the pending request, so the next press runs the full checks
        // again.
        m_bekleyen.reset();
        MesajGoster(QStringLiteral("Sipariş Başarıyla Kaydedildi .") + sonuc.mesaj, MesajTuru::Olumlu);
        m_sepet.notuTemizle();
        m_sepet.SepetYukle();
        emit siparisKaydedildi(sonuc.siparisNo);
        return;
    case SiparisKaydi::Durum::Kaydedilmedi:
        m_bekleyen.reset();
        MesajGoster(QStringLiteral("Sipariş Kaydedilemedi ") + sonuc.mesaj, MesajTuru::Dikkat);
        m_sepet.SepetYukle();
        return;
    case SiparisKaydi::Durum::Bilinmiyor:
        // Kept whole, so the next press resends this exact request instead of building a new one.
        m_bekleyen = istek;
        MesajGoster(sonuc.mesaj, MesajTuru::Uyari);
        return;
    }
}
