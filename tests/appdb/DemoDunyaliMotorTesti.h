#pragma once
#include "appdb/SemaliMotorTesti.h"
#include "appdb/demo/DemoDunyasi.h"
#include "common/Mesajlar.h"
#include "data/Sorgu.h"

#include <QDate>
#include <QList>

// A customer a test adds to the world.
struct EkCari
{
    const char *kod;
    const char *isim;
    const char *plasiyer; // nullptr: none
};

// The small demo world of a fixed day, on every engine. Messages and questions are caught
// into m_mesajlar instead of opening windows.
class DemoDunyaliMotorTesti : public SemaliMotorTesti
{
protected:
    void SetUp() override
    {
        SemaliMotorTesti::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        DemoDunyasiKur(baglanti(), DemoBoyutu::Kucuk, QDate(2026, 6, 15));
        MesajYakalayiciAyarla([this](const MesajOlayi &olay) {
            m_mesajlar << olay;
            return true;
        });
    }

    void TearDown() override
    {
        MesajYakalayiciAyarla(nullptr);
        SemaliMotorTesti::TearDown();
    }

    // Adds customers of a test ({code, name, representative or nullptr} each).
    template <typename Liste>
    void carileriEkle(const Liste &cariler)
    {
        for (const EkCari &c : cariler) {
            Sorgu q(baglanti(), "INSERT INTO tb_carisabit (cari_kod, cari_isim, PLASIYER_KODU) VALUES (:K, :I, :P)");
            q.bagla("K", QString::fromUtf8(c.kod));
            q.bagla("I", QString::fromUtf8(c.isim));
            q.bagla("P", c.plasiyer ? QVariant(QString::fromUtf8(c.plasiyer)) : QVariant(QMetaType::fromType<QString>()));
            q.calistir();
        }
    }

    QList<MesajOlayi> m_mesajlar;
};
