#include "orders/SiparisEkleme.h"

#include "common/Mesajlar.h"
#include "session/Oturum.h"
#include "ui/izgara/VarsayilanMetin.h"

SiparisEkleme::SiparisEkleme(Oturum &oturum, SiparisUrunKaynagi kaynak, QObject *parent)
    : QObject(parent), m_oturum(oturum), m_kaynak(std::move(kaynak))
{
}

QString urunBulunamadiMesaji(const QString &stokKodu)
{
    return stokKodu + QStringLiteral(" kodlu ürün artık listede yok; sepete eklenemez.");
}

bool SiparisEkleme::SiparisEkle(const QString &stokKodu, const QString &gonderimYeri)
{
    SiparisUrunu urun;
    urun.StokKodu = stokKodu;
    urun.GonderimYeri = gonderimYeri;
    // A product taken out of the catalogue since the list was read: its figures are not
    // known, so nothing may be put into the basket for it.
    if (!m_kaynak.bilgiGetir(urun)) {
        MesajGoster(urunBulunamadiMesaji(stokKodu), MesajTuru::Dikkat);
        return false;
    }
    if (!urun.Uyari.isEmpty() && !SoruSor(urun.Uyari))
        return false;
    if (m_oturum.ayarlar().SiparisUyarisi) {
        const double bekleyen = m_kaynak.siparisKontrol(urun);
        if (bekleyen > 0
            && !SoruSor(QStringLiteral("Bu stok daha önce sipariş geçilmiş ve bakiyede ") + sayiMetni(bekleyen)
                        + QStringLiteral(" adet bulunmakta. Tekrar sipariş geçmek istiyormusunuz...")))
            return false;
    }
    if (!(urun.ListeFiat > 0)) { // a negative or unread price is no price either
        MesajGoster(QStringLiteral("Fiyatı Sıfır olan ürün sipariş geçilemez. Bilgi almak için Telefonla arayınız."),
                    MesajTuru::Dikkat);
        return false;
    }
    m_kaynak.sepetKotrol(urun);

    TfrmSiparisEkle pencere(m_oturum, urun, m_gorunum ? m_gorunum() : SiparisEkleGorunumu{}, m_pencere);
    connect(&pencere, &TfrmSiparisEkle::resimIstendi, this, &SiparisEkleme::resimIstendi);
    if (pencere.exec() != QDialog::Accepted)
        return false;
    emit sepetDegisti();
    return true;
}
