/*
 * Checks the overdue-debt warning against one customer's ledger, once on each engine. SetUp adds
 * two customers and four movements for ZV001, all dated relative to today, so the debts have the
 * same ages whatever day the test runs. Each case sets the four Vade_ settings and makes the named
 * customer the session user. It then clears the collected messages and runs VadeKontrol. The case
 * expects either no message or one warning text, and every message must be a Mesaj of type Dikkat.
 */
#include "orders/VadeKontrolu.h"
#include "session/OturumluTest.h"
#include "settings/TProperties.h"

#include <QDateTime>

namespace {

// The overdue-debt warning of customer ZV001: 1234.50 overdue by more than 30 days, 200 more
// due 10 days ago, 99 not yet due.
class VadeKontroluTest : public OturumluTest
{
protected:
    void SetUp() override
    {
        OturumluTest::SetUp();
        // When the base SetUp was skipped or failed, the inserts below are not attempted.
        if (IsSkipped() || HasFatalFailure())
            return;
        carileriEkle(std::initializer_list<EkCari>{{"ZV001", "Borçlu Oto", nullptr}, {"ZV002", "Temiz Oto", nullptr}});
        const QDate bugun = QDate::currentDate();
        const struct
        {
            int tarih, vade;
            // Traced with Vade_GecmisGun 30, the movements due 60 and 50 days ago count, giving
            // 1500 − 265.5 = 1234.50. With 5 days the 200 due 10 days ago joins them, giving
            // 1434.50. The 99 due in 28 days counts in neither case.
            double borc, alacak;
        } hareketler[] = {{-100, -60, 1500, 0}, {-50, -50, 0, 265.5}, {-30, -10, 200, 0}, {-2, 28, 99, 0}};
        for (const auto &h : hareketler)
            calistir("INSERT INTO TBLCAHAR (CARI_KOD, TARIH, VADE_TARIHI, BORC, ALACAK) VALUES ('ZV001', :T, :V, :B, :A)",
                     {{"T", QDateTime(bugun.addDays(h.tarih), QTime(12, 0))}, {"V", QDateTime(bugun.addDays(h.vade), QTime(0, 0))},
                      {"B", h.borc}, {"A", h.alacak}});
    }
};

TEST_P(VadeKontroluTest, WarnsOfTheOverdueAmountAboveTheLimit)
{
    const QString metin = QStringLiteral("Vadesi Geçmiş Ödenmeyen Borç Tutarınız 1.234,50 TL Dir.");
    const struct
    {
        const char *cari;
        bool acik;
        int gun;
        double limit;
        const char *ek;
        QStringList beklenen;
    } durumlar[] = {
        {"ZV001", true, 30, 1000, "", {metin}},
        {"ZV001", true, 30, 0, " Lütfen ödeme yapınız.", {metin + " Lütfen ödeme yapınız."}},
        {"ZV001", true, 5, 1000, "", {"Vadesi Geçmiş Ödenmeyen Borç Tutarınız 1.434,50 TL Dir."}},
        {"ZV001", true, 30, 1234.5, "", {}},  // equal to the limit
        {"ZV001", true, 30, 1234.49, "", {metin}},
        {"ZV001", true, 30, 5000, "", {}},
        {"ZV001", false, 30, 0, "", {}},       // the warning is off
        {"ZV001", true, 90, 0, "", {}},        // nothing is overdue by 90 days
        {"ZV002", true, 0, 0, "", {}},         // no movements
        {"ZV999", true, 0, -1, "", {}},        // unknown customer
    };
    // The warning appears only when the overdue sum is above Vade_AltLimit: 1234.49 shows it,
    // while 1234.5 and 5000 do not. An unknown customer stays silent even with a limit of -1.
    for (const auto &d : durumlar) {
        SCOPED_TRACE(std::string(d.cari) + " " + std::to_string(d.gun) + " " + std::to_string(d.limit));
        TProperties &a = m_oturum->ayarlar();
        a.Vade_UyariSistemi = d.acik;
        a.Vade_GecmisGun = d.gun;
        a.Vade_AltLimit = d.limit;
        a.Vade_Mesaj = QString::fromUtf8(d.ek);
        musteriOturumu(QString::fromLatin1(d.cari));
        // Cleared each round so a message from an earlier case is not compared again.
        m_mesajlar.clear();
        VadeKontrol(*m_oturum);
        EXPECT_EQ(mesajMetinleri(), d.beklenen);
        for (const MesajOlayi &o : m_mesajlar) {
            EXPECT_EQ(o.tur, MesajOlayi::Tur::Mesaj);
            EXPECT_EQ(o.mesajTuru, MesajTuru::Dikkat);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Motorlar, VadeKontroluTest, ::testing::ValuesIn(MotorlarListesi()), MotorTestAdi());

} // namespace
