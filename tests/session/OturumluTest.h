#pragma once
#include "appdb/DemoDunyaliMotorTesti.h"
#include "session/Oturum.h"

#include <memory>

// A program session on the small demo world, its company connection open; nobody logged in
// until a test says who (musteriOturumu). A subclass that makes windows on the session
// resets them in its TearDown before calling this one's.
class OturumluTest : public DemoDunyaliMotorTesti
{
protected:
    void SetUp() override
    {
        DemoDunyaliMotorTesti::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_oturum = std::make_unique<Oturum>(baglanti().ayarlar());
        m_oturum->dbSirket().ac();
    }
    void TearDown() override
    {
        m_oturum.reset();
        DemoDunyaliMotorTesti::TearDown();
    }

    // The user is the customer, logged in himself, allowed to search.
    void musteriOturumu(const QString &kod)
    {
        TProgramUser &u = m_oturum->kullanici();
        u.Plasiyermi = false;
        u.Aramayapsin = true;
        u.CariKodu = kod;
        u.KullaniciKodu = kod;
    }

    // Runs a statement on the test's connection with its values bound.
    void calistir(const QString &sql, const QVariantMap &degerler = {})
    {
        Sorgu q(baglanti(), sql);
        for (auto it = degerler.cbegin(); it != degerler.cend(); ++it)
            q.bagla(it.key(), it.value());
        q.calistir();
    }

    std::unique_ptr<Oturum> m_oturum;
};
