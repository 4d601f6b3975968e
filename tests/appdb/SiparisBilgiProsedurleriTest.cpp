#include "appdb/DemoDunyaliMotorTesti.h"
#include "appdb/prosedurler/SiparisBilgiProsedurleri.h"
#include "data/Sorgu.h"

#include <QDateTime>
#include <QSqlRecord>

namespace {

// The shipping types offered before an order and the overdue amount warned about.
class SiparisBilgiProsedurleriTest : public DemoDunyaliMotorTesti
{
protected:
    void calistir(const QString &sql, const QVariantMap &p = {})
    {
        Sorgu q(baglanti(), sql);
        for (auto it = p.cbegin(); it != p.cend(); ++it)
            q.bagla(it.key(), it.value());
        q.calistir();
    }
    // Rows as "TIPI|ACIKLAMA|DETAY".
    QStringList sevkTipleri(const QString &cari, bool plasiyer)
    {
        QStringList liste;
        for (const QSqlRecord &r : satirlar("EXEC qp_CariSepetSevkTipiGetir :CARIKOD,:TIP", {{"CARIKOD", cari}, {"TIP", plasiyer}}))
            liste << r.value("SEVK_TIPI").toString() + "|" + r.value("SEVK_ACIKLAMA").toString() + "|"
                         + r.value("SEVK_DETAY").toString();
        return liste;
    }
    void siparis(const QString &cari, const QDateTime &tarih, const QVariant &sevkFirma, const char *durum)
    {
        calistir("INSERT INTO tb_siparis (cari_kodu, tarih, SEVKFIRMA, onaylanmis) VALUES (:C, :T, :S, :D)",
                 {{"C", cari}, {"T", tarih}, {"S", sevkFirma}, {"D", QString::fromLatin1(durum)}});
    }
    // A movement dated relative to today, as the overdue rule counts from today.
    void hareket(const char *cari, int tarihGun, int vadeGun, double borc, double alacak)
    {
        const QDate bugun = QDate::currentDate();
        calistir("INSERT INTO TBLCAHAR (CARI_KOD, TARIH, VADE_TARIHI, BORC, ALACAK) VALUES (:C, :T, :V, :B, :A)",
                 {{"C", QString::fromLatin1(cari)}, {"T", QDateTime(bugun.addDays(tarihGun), QTime(10, 0))},
                  {"V", QDateTime(bugun.addDays(vadeGun), QTime(0, 0))}, {"B", borc}, {"A", alacak}});
    }
};

TEST_P(SiparisBilgiProsedurleriTest, ShippingTypesForTheUserWithTheLastOrderAndAFirstRowOfNoChoice)
{
    calistir("DELETE FROM tb_sevktipi");
    const struct
    {
        const char *tip, *aciklama, *detay;
        bool musteri, plasiyer;
        int sira;
    } tipler[] = {
        {"MNG", "MNG Kargo", "", true, true, 3},
        {"ARAS", "Aras Kargo", "1-2 iş günü", true, true, 1},
        {"PLS", "Plasiyer Aracı", "Ziyarette teslim", false, true, 2},
        {"GEL AL", "", "Depodan", true, false, 4},
    };
    for (const auto &t : tipler)
        calistir("INSERT INTO tb_sevktipi (SEVK_TIPI, SEVK_ACIKLAMA, SEVK_DETAY, MUSTERI_GORUR, PLASIYER_GORUR, SIRA)"
                 " VALUES (:T, :A, :D, :M, :P, :S)",
                 {{"T", QString::fromUtf8(t.tip)}, {"A", QString::fromUtf8(t.aciklama)}, {"D", QString::fromUtf8(t.detay)},
                  {"M", t.musteri}, {"P", t.plasiyer}, {"S", t.sira}});
    carileriEkle(std::initializer_list<EkCari>{{"ZS001", "Son Siparişli Oto", nullptr}, {"ZS002", "Yeni Oto", nullptr}});
    // ZS001 last shipped with ARAS; later orders without a type or deleted do not count.
    siparis("ZS001", QDateTime(QDate(2026, 3, 2), QTime(9, 0)), "MNG", "E");
    siparis("ZS001", QDateTime(QDate(2026, 5, 20), QTime(16, 30)), "ARAS", "H");
    siparis("ZS001", QDateTime(QDate(2026, 5, 21), QTime(9, 0)), QVariant(QMetaType::fromType<QString>()), "H");
    siparis("ZS001", QDateTime(QDate(2026, 5, 22), QTime(9, 0)), "", "H");
    siparis("ZS001", QDateTime(QDate(2026, 5, 23), QTime(9, 0)), "MNG", "S");
    siparis("ZS002", QDateTime(QDate(2026, 6, 1), QTime(9, 0)), "GEL AL", "H");

    const QString secin = QString::fromUtf8(SevkTipiSeciniz) + "|";
    const QString ilk = "|Sevk şeklini listeden seçiniz";
    const struct
    {
        const char *cari;
        bool plasiyer;
        QStringList beklenen;
    } durumlar[] = {
        {"ZS001", false,
         {secin + "ARAS - 20.05.2026" + ilk, "ARAS|20.05.2026|Aras Kargo – 1-2 iş günü", "MNG||MNG Kargo", "GEL AL||Depodan"}},
        {"ZS001", true,
         {secin + "ARAS - 20.05.2026" + ilk, "ARAS|20.05.2026|Aras Kargo – 1-2 iş günü", "PLS||Plasiyer Aracı – Ziyarette teslim",
          "MNG||MNG Kargo"}},
        // A type the user does not see still names his last order.
        {"ZS002", true,
         {secin + "GEL AL - 01.06.2026" + ilk, "ARAS||Aras Kargo – 1-2 iş günü", "PLS||Plasiyer Aracı – Ziyarette teslim",
          "MNG||MNG Kargo"}},
        {"ZZ999", false, {secin + ilk, "ARAS||Aras Kargo – 1-2 iş günü", "MNG||MNG Kargo", "GEL AL||Depodan"}},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(std::string(d.cari) + (d.plasiyer ? " representative" : " customer"));
        EXPECT_EQ(sevkTipleri(QString::fromLatin1(d.cari), d.plasiyer), d.beklenen);
    }

    // Nothing a customer may choose: no row at all, not even the first one.
    calistir("UPDATE tb_sevktipi SET MUSTERI_GORUR = FALSE");
    EXPECT_EQ(sevkTipleri("ZS001", false), QStringList());
    EXPECT_EQ(sevkTipleri("ZS001", true).size(), 4) << "the representative still sees his three";
    calistir("DELETE FROM tb_sevktipi");
    EXPECT_EQ(sevkTipleri("ZS001", true), QStringList());
}

TEST_P(SiparisBilgiProsedurleriTest, OverdueAmountPaysTheOldestDebtsFirst)
{
    carileriEkle(std::initializer_list<EkCari>{
        {"ZV001", "Borçlu Oto", nullptr}, {"ZV002", "Eski Vadeli Oto", nullptr}, {"ZV003", "Hareketsiz Oto", nullptr}});
    // ZV001, balance 1200: 1000 due 90 days ago, 500 due 20 days ago, 300 due in 25 days,
    // and a payment of 600 that settles part of the oldest debt.
    hareket("ZV001", -120, -90, 1000, 0);
    hareket("ZV001", -40, -20, 500, 0);
    hareket("ZV001", -5, 25, 300, 0);
    hareket("ZV001", -30, -30, 0, 600);
    // ZV002: booked long ago but due only in ten days; however old, it is not overdue.
    hareket("ZV002", -800, 10, 250, 0);
    // ZV003 paid in advance.
    hareket("ZV003", -10, -10, 0, 75);

    const struct
    {
        const char *cari;
        int vade;
        double s1;
    } durumlar[] = {
        {"ZV001", 0, 900},   // only the 300 is not yet due
        {"ZV001", 10, 900},  // the 500 is 20 days late, beyond 10 days of grace
        {"ZV001", 20, 900},  // due exactly 20 days ago: its 20 days of grace are over
        {"ZV001", 21, 400},  // one more day of grace covers it
        {"ZV001", 100, 0},   // everything within grace: the payment covers more than is overdue
        {"ZV002", 0, 0},
        {"ZV003", 0, 0},     // a credit balance owes nothing
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(std::string(d.cari) + " grace " + std::to_string(d.vade));
        const auto rows = satirlar("EXEC qp_VadeKontrolSistemi :CARIKOD,:VADE",
                                   {{"CARIKOD", QString::fromLatin1(d.cari)}, {"VADE", d.vade}});
        ASSERT_EQ(rows.size(), 1);
        EXPECT_DOUBLE_EQ(rows[0].value("S1").toDouble(), d.s1);
    }
    EXPECT_TRUE(satirlar("EXEC qp_VadeKontrolSistemi :CARIKOD,:VADE", {{"CARIKOD", "ZV999"}, {"VADE", 0}}).isEmpty())
        << "an unknown customer has no row";
}

INSTANTIATE_TEST_SUITE_P(Motorlar, SiparisBilgiProsedurleriTest, ::testing::ValuesIn(MotorlarListesi()), MotorTestAdi());

} // namespace
