#pragma once
#include "session/OturumluTest.h"
#include "catalogue/AramaSayfasi.h"
#include "session/Oturum.h"

#include <QTest>
#include <memory>

// The search page of customer C0001 on the small demo world, shown, its lists loaded.
class SayfaliTest : public OturumluTest
{
protected:
    void SetUp() override
    {
        OturumluTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        musteriOturumu(QStringLiteral("C0001"));
        m_sayfa = std::make_unique<AramaSayfasi>(*m_oturum);
        m_sayfa->resize(1200, 700);
        m_sayfa->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_sayfa.get()));
        m_sayfa->filtreListeleriniYukle();
    }
    void TearDown() override
    {
        m_sayfa.reset();
        OturumluTest::TearDown();
    }

    std::unique_ptr<AramaSayfasi> m_sayfa;
};
