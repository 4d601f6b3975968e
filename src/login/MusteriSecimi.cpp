/*
 * Keeps the session's current customer in step with the user's choices. Every path that picks a
 * customer ends in yukle, which reads the card into the session's user and then emits
 * musteriDegisti. baslangicSecimi runs at start and decides through secimAcik whether choosing is
 * offered. Later picks come through sec and panelden; a representative's pick and a panel pick
 * both end with kilitMesaji and then secimBitti.
 */
#include "login/MusteriSecimi.h"

#include "common/Mesajlar.h"
#include "login/MusteriOkumalari.h"
#include "session/Oturum.h"
#include "ui/rehber/TRehber.h"

MusteriSecimi::MusteriSecimi(Oturum &oturum, QObject *parent) : QObject(parent), m_oturum(oturum) {}

void MusteriSecimi::yukle(const QString &kod)
{
    m_oturum.kullanici().MusteriYukle(m_oturum.dbSirket(), kod);
    emit musteriDegisti(kod);
}

bool MusteriSecimi::baslangicSecimi()
{
    TProgramUser &u = m_oturum.kullanici();
    if (u.Plasiyermi) {
        // secimAcik(true) is emitted before the lookup opens, so changing the customer stays
        // allowed even when none is picked and false is returned.
        emit secimAcik(true);
        QString kod;
        TRehber::RehberCreate(rbCari, false, kod, u.PlasiyerCariKisit, m_oturum.dbSirket());
        if (kod.isEmpty())
            return false;
        yukle(kod);
        return true;
    }
    // Choosing opens only when several accounts are allowed and the owner group holds more than
    // one customer.
    if (m_oturum.ayarlar().CokluCari && AyniCariVarMi(m_oturum.dbSirket(), u.AyniCari))
        emit secimAcik(true);
    return true;
}

void MusteriSecimi::sec()
{
    // No lookup opens while the connection check fails.
    if (!m_oturum.veri().BaglantiKontrol())
        return;
    TProgramUser &u = m_oturum.kullanici();
    QString kod;
    if (u.Plasiyermi) {
        TRehber::RehberCreate(rbCari, false, kod, u.PlasiyerCariKisit, m_oturum.dbSirket());
        if (!kod.isEmpty())
            yukle(kod);
        // Whether or not another customer was picked, the current one's locks are shown.
        kilitMesaji();
        emit secimBitti();
    } else if (m_oturum.ayarlar().CokluCari) {
        TRehber::RehberCreate(rbMusteri, false, kod, {MusteriOkumalari::ayniCariKisiti(u.AyniCari)},
                              m_oturum.dbSirket());
        if (!kod.isEmpty())
            yukle(kod);
    }
}

void MusteriSecimi::panelden(const QString &kod)
{
    yukle(kod);
    kilitMesaji();
    emit secimBitti();
}

void MusteriSecimi::kilitMesaji() const
{
    const TProgramUser &u = m_oturum.kullanici();
    if (u.faturaKilitliMi())
        MesajGoster("Müşteri Fatura işlemlerine kilitli", MesajTuru::Dikkat);
    else if (u.tamamenKilitliMi())
        MesajGoster("Müşteri Tüm işlemlere Kilitli", MesajTuru::Dikkat);
}

QStringList MusteriSecimi::plasiyerKodlari() const
{
    return MusteriOkumalari::plasiyerKodlari(m_oturum.dbSirket());
}
