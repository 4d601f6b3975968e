#pragma once
#include "appdb/DemoDunyaliMotorTesti.h"
#include "catalogue/AramaSayfasi.h"
#include "session/Oturum.h"

#include <QTest>
#include <memory>

// The search page of customer C0001 on the small demo world, shown, its lists loaded.
class SayfaliTest : public DemoDunyaliMotorTesti
{
protected:
    void SetUp() override
    {
        DemoDunyaliMotorTesti::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_oturum = std::make_unique<Oturum>(baglanti().ayarlar());
        m_oturum->dbSirket().ac();
        m_oturum->kullanici().Plasiyermi = false;
        m_oturum->kullanici().Aramayapsin = true;
        m_oturum->kullanici().CariKodu = "C0001";
        m_oturum->kullanici().KullaniciKodu = "C0001";
        m_sayfa = std::make_unique<AramaSayfasi>(*m_oturum);
        m_sayfa->resize(1200, 700);
        m_sayfa->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_sayfa.get()));
        m_sayfa->filtreListeleriniYukle();
    }
    void TearDown() override
    {
        m_sayfa.reset();
        m_oturum.reset();
        DemoDunyaliMotorTesti::TearDown();
    }

    void calistir(const QString &sql, const QVariantMap &degerler = {})
    {
        Sorgu q(baglanti(), sql);
        for (auto it = degerler.cbegin(); it != degerler.cend(); ++it)
            q.bagla(it.key(), it.value());
        q.calistir();
    }

    std::unique_ptr<Oturum> m_oturum;
    std::unique_ptr<AramaSayfasi> m_sayfa;
};
