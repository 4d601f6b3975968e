#pragma once
#include "data/MotorTesti.h"
#include "data/Sorgu.h"

#include <QDateTime>
#include <QStringList>
#include <memory>

// A table of n products for the grid tests, on every engine: row i (1..n) has
// NO = i, AD = "Ürün i", TUTAR = i * 1.25, ZAMAN = 2026-01-01 00:00 plus i hours,
// KOD = the stock state code of kodlar[i % 4], KAMPANYA = i % 3.
class IzgaraVeriTesti : public MotorTesti
{
protected:
    static inline const QStringList kodlar{"1VAR", "2KRT", "5YOK", "XXXX"};

    void SetUp() override
    {
        MotorTesti::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Sorgu(baglanti(), "CREATE TABLE urun (NO INTEGER, AD VARCHAR(50), TUTAR DOUBLE PRECISION, ZAMAN TIMESTAMP, "
                          "KOD VARCHAR(10), KAMPANYA INTEGER)")
            .calistir();
    }

    static QDateTime zaman(int i) { return QDateTime(QDate(2026, 1, 1), QTime(0, 0)).addSecs(3600LL * i); }

    void doldur(int n)
    {
        QStringList satirlar;
        for (int i = 1; i <= n; ++i)
            satirlar << QStringLiteral("(%1, 'Ürün %1', %2, '%3', '%4', %5)")
                            .arg(i)
                            .arg(QString::number(i * 1.25, 'f', 2), zaman(i).toString("yyyy-MM-dd HH:mm:ss.zzz"),
                                 kodlar.at(i % 4))
                            .arg(i % 3);
        Sorgu(baglanti(), "INSERT INTO urun (NO, AD, TUTAR, ZAMAN, KOD, KAMPANYA) VALUES " + satirlar.join(','))
            .calistir();
    }

    std::unique_ptr<Sorgu> sorgu(const QString &sql = "SELECT * FROM urun ORDER BY NO")
    {
        return std::make_unique<Sorgu>(baglanti(), sql);
    }
};
