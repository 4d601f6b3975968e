#pragma once
#include "appdb/SemaliMotorTesti.h"
#include "demo/DemoDunyasi.h"
#include "common/Mesajlar.h"
#include "data/Sorgu.h"

#include <QDate>
#include <QList>
#include <QSqlRecord>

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

    // Runs a statement with its values bound.
    void calistir(const QString &sql, const QVariantMap &degerler = {})
    {
        Sorgu q(baglanti(), sql);
        for (auto it = degerler.cbegin(); it != degerler.cend(); ++it)
            q.bagla(it.key(), it.value());
        q.calistir();
    }

    // Every row of a statement with its values bound.
    QList<QSqlRecord> satirlar(const QString &sql, const QVariantMap &degerler = {})
    {
        Sorgu q(baglanti(), sql);
        for (auto it = degerler.cbegin(); it != degerler.cend(); ++it)
            q.bagla(it.key(), it.value());
        QList<QSqlRecord> liste;
        for (q.ac(); !q.sonda(); q.sonraki())
            liste << q.kayit();
        return liste;
    }

    // The texts of the messages caught so far.
    QStringList mesajMetinleri() const
    {
        QStringList metinler;
        for (const MesajOlayi &o : m_mesajlar)
            metinler << o.metin;
        return metinler;
    }

    QList<MesajOlayi> m_mesajlar;
};

// Customers whose names test the literal matching and the legacy letter forms; the decoys
// would match if wildcards were taken as wildcards. P99 serves the first two.
inline constexpr EkCari LiteralCariler[] = {
    {"ZZ901", "O'Neil %50_Oto", "P99"},
    {"ZZ902", "ONeil 150 Oto", "P99"},
    {"ZZ903", "ONeil 50-Oto", nullptr},
    {"ZZ904", "KaÞýkçýoðlu Yedek Parça", nullptr}, // stored in the legacy letter form
    {"ZZ905", "Kuşdili Otomotiv", nullptr},
    {"ZZ906", "Oto [Merkez]", nullptr},
};
