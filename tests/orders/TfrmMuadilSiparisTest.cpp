/*
 * Tests adding a product from a group of muadil products to the basket, first through the pure
 * decision muadilEklemeKarari and then through the TfrmMuadilSiparis dialog on the small demo
 * world. The dialog is built from the session, a group id taken from TB_STOKSABIT and a set of
 * column choices, and yukle() fills its grid. The tests drive it through its quantity boxes, add
 * buttons, double-clicks and actions. They check the columns and colours shown, the messages kept,
 * the dialog's result, the tb_sepet row written for C0001 and the signals asking for pictures and
 * stock movements.
 */
#include "common/Mesajlar.h"
#include "data/Sorgu.h"
#include "orders/TfrmMuadilSiparis.h"
#include "session/OturumluTest.h"

#include <QAbstractButton>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTableWidget>
#include <memory>

namespace {

// Expected word for word whenever a quantity is not a multiple of the minimum.
const QString KatMesaji = QStringLiteral("Sipariş miktarı minimum adedin katları olmak zorunda");

// The table shows the order of steps: round half to even, check the multiple, then refuse a
// quantity below 1. For example, 9.5 with minimum 5 rounds to 10, passes and is added. 0.5 rounds
// to 0 and ends Kucuk.
TEST(MuadilEklemeKarariTest, RoundsHalvesToEvenAndChecksTheMultiple)
{
    struct Durum
    {
        double girilen;
        int minimum;
        MuadilEkleme sonuc;
        qint64 miktar;
    } durumlar[] = {
        {12, 5, MuadilEkleme::KatDegil, 12},
        {15, 5, MuadilEkleme::Ekle, 15},
        {0, 5, MuadilEkleme::Kucuk, 0},      // passes the multiple test, then ignored
        {-3, 5, MuadilEkleme::Kucuk, -3},    // the remainder takes the quantity's sign
        {-10, 5, MuadilEkleme::Kucuk, -10},
        {2.5, 1, MuadilEkleme::Ekle, 2},     // halves to the even neighbour
        {3.5, 1, MuadilEkleme::Ekle, 4},
        {0.5, 1, MuadilEkleme::Kucuk, 0},
        {1.5, 1, MuadilEkleme::Ekle, 2},
        {2.4, 1, MuadilEkleme::Ekle, 2},
        {9.5, 5, MuadilEkleme::Ekle, 10},    // rounded before the multiple test
        {10.5, 5, MuadilEkleme::Ekle, 10},
        {7, 0, MuadilEkleme::Ekle, 7},       // no minimum on the card: any whole quantity
        {7, -2, MuadilEkleme::Ekle, 7},
        {std::numeric_limits<double>::quiet_NaN(), 1, MuadilEkleme::Kucuk, 0},
    };
    for (const Durum &d : durumlar) {
        const MuadilEklemeKarari k = muadilEklemeKarari(d.girilen, d.minimum);
        EXPECT_EQ(k.sonuc, d.sonuc) << d.girilen << " / " << d.minimum;
        // The miktar check is skipped only for a Kucuk result of a non-finite input, which here is
        // the NaN case.
        if (d.sonuc != MuadilEkleme::Kucuk || std::isfinite(d.girilen))
            EXPECT_EQ(k.miktar, d.miktar) << d.girilen << " / " << d.minimum;
    }
}

// The dialog on the small demo world, driven through its widgets.
class TfrmMuadilSiparisTest : public OturumluTest
{
protected:
    void SetUp() override
    {
        OturumluTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The group with the most active members, at least three, is taken, with ties going to the
        // lowest id. PicturesAndMovementsAreAskedFor needs at least two members.
        m_grup = satirlar("SELECT MUADILID FROM TB_STOKSABIT WHERE MUADILID > 0 AND AKTIF = TRUE GROUP BY MUADILID"
                          " HAVING COUNT(*) >= 3 ORDER BY COUNT(*) DESC, MUADILID")
                     .value(0).value(0).toString();
        ASSERT_FALSE(m_grup.isEmpty());
        musteriOl();
        // Each test starts with C0001's basket empty, so a row found later was written by the
        // dialog.
        calistir("DELETE FROM tb_sepet WHERE cari_kodu = 'C0001'");
    }
    void musteriOl()
    {
        musteriOturumu(QStringLiteral("C0001"));
        // Cleared along with terminal 0 so a row written as this customer carries no
        // representative.
        m_oturum->kullanici().PlasiyerKodu.clear();
        m_oturum->kullanici().TerninalNo = 0;
    }
    void temsilciOl()
    {
        TProgramUser &u = m_oturum->kullanici();
        u.CariKodu = QStringLiteral("C0001");
        u.Plasiyermi = true;
        u.PlasiyerKodu = QStringLiteral("P01");
        u.TerninalNo = 1;
    }

    // A default-built MuadilKolonlari gives the dialog's default columns; yukle() must run before
    // the grid has rows.
    std::unique_ptr<TfrmMuadilSiparis> ac(const MuadilKolonlari &k = {})
    {
        auto d = std::make_unique<TfrmMuadilSiparis>(*m_oturum, m_grup, k);
        d->yukle();
        return d;
    }
    // The grid's row order is the dialog's own, so rows are found by stock code; -1 means the
    // product is not shown.
    int satirOf(const TfrmMuadilSiparis &d, const QString &stok) const
    {
        for (int i = 0; i < d.urunler().size(); ++i)
            if (d.urunler()[i].stokKodu == stok)
                return i;
        return -1;
    }
    QSqlRecord sepet(const QString &stok)
    {
        return satirlar("SELECT miktar, cep_isk, sp_not, OZELFIYAT, kayit_id, plasiyer_kodu, plasiyermi FROM tb_sepet"
                        " WHERE cari_kodu = 'C0001' AND stok_kodu = :S",
                        {{"S", stok}})
            .value(0);
    }

    QString m_grup;
};

TEST_P(TfrmMuadilSiparisTest, ShowsTheGroupWithTheOpenersColumns)
{
    // Durum1, Bakiye2 and KoliAdet are switched off and the Bakiye header is renamed, so the loop
    // below expects exactly those columns hidden and that title shown.
    MuadilKolonlari k;
    k.stokDurum1 = false;
    k.stokBakiye2 = false;
    k.koliAdet = false;
    k.stokBakiyeBasligi = QStringLiteral("MERKEZ");
    auto d = ac(k);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Muadil    (Eklemek için miktar giriniz ve artı tuşuna basınız)"));
    QTableWidget *g = d->izgara();
    const int adet = satirlar("SELECT COUNT(*) FROM TB_STOKSABIT WHERE MUADILID = :G AND AKTIF = TRUE",
                              {{"G", m_grup.toInt()}})
                         .value(0).value(0).toInt();
    ASSERT_EQ(g->rowCount(), adet);
    EXPECT_EQ(g->columnCount(), 18);
    EXPECT_EQ(g->horizontalHeaderItem(TfrmMuadilSiparis::Bakiye)->text(), QStringLiteral("MERKEZ"));
    EXPECT_EQ(g->horizontalHeaderItem(TfrmMuadilSiparis::Bakiye1)->text(), QStringLiteral("Bakiye 1"));
    struct Gorunur
    {
        int kolon;
        bool gorunur;
    } gorunurler[] = {{TfrmMuadilSiparis::StokDurum, true}, {TfrmMuadilSiparis::Durum1, false},
                      {TfrmMuadilSiparis::Bakiye1, true},   {TfrmMuadilSiparis::Bakiye2, false},
                      {TfrmMuadilSiparis::KoliAdet, false}, {TfrmMuadilSiparis::Miktar, true}};
    for (const Gorunur &v : gorunurler)
        EXPECT_EQ(!g->isColumnHidden(v.kolon), v.gorunur) << v.kolon;
    // The stock movement action stays hidden unless stokHareketKomutu is set, as the pictures test
    // does.
    EXPECT_FALSE(d->findChild<QAction *>("mmStokHareket")->isVisible());

    // Balances: green with black text above 0, red with white text at 0 or below.
    QSet<bool> goruldu;
    for (int r = 0; r < g->rowCount(); ++r) {
        EXPECT_EQ(d->miktarKutusu(r)->value(), 0);
        ASSERT_NE(d->ekleDugmesi(r), nullptr);
        for (int kolon : {int(TfrmMuadilSiparis::Bakiye), int(TfrmMuadilSiparis::Bakiye1)}) {
            const QTableWidgetItem *h = g->item(r, kolon);
            // The colour follows the balance kept in Qt::UserRole, not the displayed text: above 0
            // is green, 0 or below is red.
            const bool var = h->data(Qt::UserRole).toDouble() > 0;
            goruldu << var;
            EXPECT_EQ(h->background().color(), var ? QColor(121, 255, 121) : QColor(255, 91, 91));
            EXPECT_EQ(h->foreground().color(), var ? QColor(Qt::black) : QColor(Qt::white));
        }
    }
    // Both colours must occur, otherwise the loop would have tested only one branch.
    EXPECT_EQ(goruldu.size(), 2) << "the group shows both colours";
}

TEST_P(TfrmMuadilSiparisTest, TheAddButtonAppliesTheRules)
{
    const QString stok = satirlar("SELECT MIN(STOK_KODU) FROM TB_STOKSABIT WHERE MUADILID = :G AND AKTIF = TRUE",
                                  {{"G", m_grup.toInt()}})
                             .value(0).value(0).toString();
    // A minimum of 5 for this product, read from BR1_PAYDA, makes the cases below hit both the
    // multiple rule and rounding.
    calistir("UPDATE TB_STOKSABIT SET BR1_PAYDA = 5 WHERE STOK_KODU = :S", {{"S", stok}});
    struct Durum
    {
        double girilen;
        bool yazilir;
        bool mesaj;
    } durumlar[] = {{12, false, true}, {0, false, false}, {2.5, false, true}, {15, true, false}, {10.5, true, false}};
    for (const Durum &dd : durumlar) {
        SCOPED_TRACE(dd.girilen);
        calistir("DELETE FROM tb_sepet WHERE cari_kodu = 'C0001'");
        m_mesajlar.clear();
        // A new dialog per case, because an accepted dialog keeps its result.
        auto d = ac();
        const int r = satirOf(*d, stok);
        ASSERT_GE(r, 0);
        d->miktarKutusu(r)->setValue(dd.girilen);
        d->ekleDugmesi(r)->click();
        EXPECT_EQ(mesajMetinleri(), dd.mesaj ? QStringList{KatMesaji} : QStringList{});
        EXPECT_EQ(d->result(), dd.yazilir ? QDialog::Accepted : QDialog::Rejected);
        const QSqlRecord s = sepet(stok);
        EXPECT_EQ(!s.isEmpty(), dd.yazilir);
        if (dd.yazilir) {
            EXPECT_EQ(s.value("miktar").toDouble(), std::rint(dd.girilen)) << "10.5 rounds to 10";
            EXPECT_EQ(s.value("cep_isk").toDouble(), 0);
            EXPECT_EQ(s.value("sp_not").toString(), QString());
            EXPECT_EQ(s.value("kayit_id").toString(), QStringLiteral("C0001"));
        } else {
            // A refused quantity leaves the cursor on the row's quantity cell so it can be
            // corrected.
            EXPECT_EQ(d->izgara()->currentRow(), r);
            EXPECT_EQ(d->izgara()->currentColumn(), int(TfrmMuadilSiparis::Miktar));
        }
    }
}

// A product in the basket with 20, a discount and a note: adding 10 here leaves 10 (not 30),
// the discount and the note; the row's writer is the representative who added it.
TEST_P(TfrmMuadilSiparisTest, AnExistingRowGetsTheNewQuantityAndKeepsItsDiscountAndNote)
{
    const QString stok = satirlar("SELECT MIN(STOK_KODU) FROM TB_STOKSABIT WHERE MUADILID = :G AND AKTIF = TRUE",
                                  {{"G", m_grup.toInt()}})
                             .value(0).value(0).toString();
    // A minimum of 1 keeps the multiple rule out of the way, so only the replacing of an existing
    // row is tested.
    calistir("UPDATE TB_STOKSABIT SET BR1_PAYDA = 1 WHERE STOK_KODU = :S", {{"S", stok}});
    calistir("INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, cep_isk, sp_not, OZELFIYAT, plasiyermi, kayit_id)"
             " VALUES ('C0001', :S, 20, 7.5, 'acil', 11.25, 'H', 'C0001')",
             {{"S", stok}});
    // The user becomes representative P01 on terminal 1 for the same customer, so the row's writer
    // fields are expected to change from C0001 to P01 and 'E'.
    temsilciOl();
    auto d = ac();
    const int r = satirOf(*d, stok);
    ASSERT_GE(r, 0);
    d->miktarKutusu(r)->setValue(10);
    d->ekleDugmesi(r)->click();
    EXPECT_EQ(d->result(), QDialog::Accepted);
    const QSqlRecord s = sepet(stok);
    // The quantity is replaced, 20 becomes 10, while discount, note and special price stay.
    EXPECT_EQ(s.value("miktar").toDouble(), 10);
    EXPECT_EQ(s.value("cep_isk").toDouble(), 7.5);
    EXPECT_EQ(s.value("sp_not").toString(), QStringLiteral("acil"));
    EXPECT_EQ(s.value("OZELFIYAT").toDouble(), 11.25);
    EXPECT_EQ(s.value("kayit_id").toString(), QStringLiteral("P01"));
    EXPECT_EQ(s.value("plasiyer_kodu").toString(), QStringLiteral("P01"));
    EXPECT_EQ(s.value("plasiyermi").toString(), QStringLiteral("E"));
    // Still one row: the existing row is updated, not added a second time.
    EXPECT_EQ(satirlar("SELECT COUNT(*) FROM tb_sepet WHERE cari_kodu = 'C0001'").value(0).value(0).toInt(), 1);
}

TEST_P(TfrmMuadilSiparisTest, PicturesAndMovementsAreAskedFor)
{
    // One member with a picture, one without.
    const auto uyeler = satirlar("SELECT STOK_KODU FROM TB_STOKSABIT WHERE MUADILID = :G AND AKTIF = TRUE"
                                 " ORDER BY STOK_KODU",
                                 {{"G", m_grup.toInt()}});
    // Two members get opposite picture flags, so the picture column's double-click can be tested
    // both ways.
    calistir("UPDATE TB_STOKSABIT SET RESIM_VAR = 1 WHERE STOK_KODU = :S", {{"S", uyeler[0].value(0)}});
    calistir("UPDATE TB_STOKSABIT SET RESIM_VAR = 0 WHERE STOK_KODU = :S", {{"S", uyeler[1].value(0)}});
    MuadilKolonlari k;
    k.stokHareketKomutu = true;
    auto d = ac(k);
    QSignalSpy resim(d.get(), &TfrmMuadilSiparis::resimIstendi);
    QSignalSpy hareket(d.get(), &TfrmMuadilSiparis::stokHareketIstendi);
    QSignalSpy cariHareket(d.get(), &TfrmMuadilSiparis::cariStokHareketIstendi);
    const int resimli = satirOf(*d, uyeler[0].value(0).toString());
    const int resimsiz = satirOf(*d, uyeler[1].value(0).toString());
    // A double-click on the picture column of a member without a picture, and on another column of
    // the member with one, must both emit nothing.
    d->hucreCiftTiklandi(resimsiz, TfrmMuadilSiparis::Resim);
    d->hucreCiftTiklandi(resimli, TfrmMuadilSiparis::StokAdi);
    EXPECT_EQ(resim.count(), 0);
    d->hucreCiftTiklandi(resimli, TfrmMuadilSiparis::Resim);
    ASSERT_EQ(resim.count(), 1);
    EXPECT_EQ(resim.at(0).at(0).toString(), uyeler[0].value(0).toString());

    // The movement actions act on the current row, here the member without a picture.
    d->izgara()->setCurrentCell(resimsiz, TfrmMuadilSiparis::StokAdi);
    QAction *stokHareket = d->findChild<QAction *>("mmStokHareket");
    EXPECT_TRUE(stokHareket->isVisible());
    stokHareket->trigger();
    d->findChild<QAction *>("mmCariBazdaStokHareket")->trigger();
    ASSERT_EQ(hareket.count(), 1);
    ASSERT_EQ(cariHareket.count(), 1);
    EXPECT_EQ(hareket.at(0).at(0).toString(), uyeler[1].value(0).toString());
    EXPECT_EQ(cariHareket.at(0).at(0).toString(), uyeler[1].value(0).toString());

    // An empty group: nothing to show, nothing asked for.
    auto bos = std::make_unique<TfrmMuadilSiparis>(*m_oturum, QStringLiteral("0"), MuadilKolonlari{});
    bos->yukle();
    EXPECT_EQ(bos->izgara()->rowCount(), 0);
    QSignalSpy bosCari(bos.get(), &TfrmMuadilSiparis::cariStokHareketIstendi);
    bos->findChild<QAction *>("mmCariBazdaStokHareket")->trigger();
    EXPECT_EQ(bosCari.count(), 0);
    EXPECT_TRUE(m_mesajlar.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Motorlar, TfrmMuadilSiparisTest, ::testing::ValuesIn(MotorlarListesi()), MotorTestAdi());

} // namespace
