/*
 * Drives the complementary-group editing window, with its two editable lists of groups and their
 * members, once for each entry of MotorlarListesi(). SetUp builds a fresh window on the session's
 * connection and gives it a lookup callback that records each requested kind and answers with
 * m_rehberSonucu. Tests then act through buttons found by object name, or by calling the window's
 * save and lookup methods directly. Results are checked in the lists' rows, in row counts of
 * tb_tamamlayici_urun and tb_tamamlayici_urundetay, and in the message texts the session fixture
 * collects.
 */
#include "session/OturumluTest.h"
#include "catalogue/DuzenlemeListesi.h"
#include "catalogue/TfrmTamamlayici.h"
#include "session/Oturum.h"
#include "ui/rehber/RehberTurleri.h"

#include <QPushButton>
#include <QTableView>
#include <memory>

namespace {

class TfrmTamamlayiciTest : public OturumluTest
{
protected:
    void SetUp() override
    {
        OturumluTest::SetUp();
        // When the session setup skipped or failed there is no session to build on, so m_pencere
        // stays null and the reset in TearDown does nothing.
        if (IsSkipped() || HasFatalFailure())
            return;
        m_pencere = std::make_unique<TfrmTamamlayici>(*m_oturum);
        // The stub returns whatever m_rehberSonucu holds at the moment of the call, which is empty
        // until a test sets it, so tests set it before opening a lookup.
        m_pencere->setRehber([this](int tur) {
            m_rehberler << tur;
            return m_rehberSonucu;
        });
        m_pencere->show();
    }
    void TearDown() override
    {
        // The window is destroyed before the session fixture tears down, because it was built on
        // *m_oturum.
        m_pencere.reset();
        OturumluTest::TearDown();
    }

    DuzenlemeListesi *gruplar() const { return m_pencere->gruplar(); }
    DuzenlemeListesi *uyeler() const { return m_pencere->uyeler(); }
    // Clicking the real button runs the window's own slot, as a user's click would.
    void tikla(const char *dugme) { m_pencere->findChild<QPushButton *>(dugme)->click(); }
    // Reads the first column of the first row as an int; an empty result gives 0, because
    // QList::value out of range returns a default-constructed value.
    int sayi(const QString &sql, const QVariantMap &d = {}) { return satirlar(sql, d).value(0).value(0).toInt(); }
    // A new group written with the name; its row.
    int yeniGrup(const QString &ad)
    {
        // Writing into the new-row position opens a new row in editing, and duzenlenenSatir then
        // tells which row that became, before the save.
        gruplar()->degerYaz(gruplar()->yeniSatirSirasi(), 0, ad);
        const int satir = gruplar()->duzenlenenSatir();
        // The save result is checked here rather than returned, so a refused save still yields a
        // row number but fails the test.
        EXPECT_TRUE(m_pencere->grupKaydet());
        return satir;
    }
    QString urun(int sira)
    {
        // Returns the code at position sira in code order, or an empty string when the catalogue
        // has fewer rows; the same position always gives the same product.
        return satirlar("SELECT STOK_KODU FROM TB_STOKSABIT ORDER BY STOK_KODU").value(sira).value(0).toString();
    }

    std::unique_ptr<TfrmTamamlayici> m_pencere;
    // The kinds asked of the lookup stub, in call order.
    QList<int> m_rehberler;
    QString m_rehberSonucu;
};

TEST_P(TfrmTamamlayiciTest, OpensWithTheGroupsByNameAndTheMembersOfTheFirst)
{
    EXPECT_EQ(m_pencere->windowTitle(), QStringLiteral("Tamamlayıcı Grup Stok Tanımlama"));
    const int adet = sayi("SELECT COUNT(*) FROM tb_tamamlayici_urun");
    // At least two groups are needed, so that the order of the first two rows can be compared.
    ASSERT_GT(adet, 1);
    ASSERT_EQ(gruplar()->satirSayisi(), adet);
    // A compare result of 0 or less means the first name does not sort after the second, which is
    // the sign that the groups are ordered by name.
    EXPECT_LE(gruplar()->satirlar().at(0).degerler.at(0).compare(gruplar()->satirlar().at(1).degerler.at(0)), 0);
    // index(adet, 0), one past the last data row, is the new-row line; the group list and the
    // member list show different prompts there (two dots against three).
    EXPECT_EQ(gruplar()->index(adet, 0).data().toString(), QStringLiteral("Yeni Kayıt Ekleyiniz.."));
    EXPECT_EQ(uyeler()->index(uyeler()->satirSayisi(), 0).data().toString(), QStringLiteral("Yeni Kayıt Ekleyiniz..."));
    // With nothing chosen, the member list shows the members of the first group, whose key is read
    // here.
    const int ilk = gruplar()->satirlar().at(0).anahtar.toInt();
    ASSERT_EQ(uyeler()->satirSayisi(), sayi("SELECT COUNT(*) FROM tb_tamamlayici_urundetay WHERE tamamlayici_id = :I", {{"I", ilk}}));
    // Every member row must show a product name in column 1 beside its code in column 0.
    for (const DuzenlemeListesi::Satir &u : uyeler()->satirlar())
        EXPECT_FALSE(u.degerler.at(1).isEmpty()) << "the name of " << u.degerler.at(0).toStdString();
}

// Refused posts stay in editing and say nothing: a group without a name, a member without
// a code or with a code the catalogue lacks.
TEST_P(TfrmTamamlayiciTest, RefusedSavesStayInEditingWithoutAMessage)
{
    // The count taken before shows that a refused group save writes nothing.
    const int once = sayi("SELECT COUNT(*) FROM tb_tamamlayici_urun");
    tikla("btnGrupEkle");
    ASSERT_TRUE(gruplar()->yeniSatirda());
    // A name made only of spaces counts as empty, so the save is refused.
    gruplar()->degerYaz(gruplar()->duzenlenenSatir(), 0, QStringLiteral("   "));
    EXPECT_FALSE(m_pencere->grupKaydet());
    EXPECT_TRUE(gruplar()->duzenlemede());
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM tb_tamamlayici_urun"), once);
    tikla("btnGrupVazgec");
    EXPECT_FALSE(gruplar()->duzenlemede());

    // Selecting the saved group makes it the parent of new members, and a positive id shows that
    // it was written.
    const int satir = yeniGrup(QStringLiteral("AAA Deneme"));
    m_pencere->grupGorunumu()->setCurrentIndex(gruplar()->index(satir, 0));
    const int id = m_pencere->seciliGrupId();
    ASSERT_GT(id, 0);
    // Both refusals use one editing row: first a null code, then a code that TB_STOKSABIT does not
    // hold.
    for (const QString &kod : {QString(), QStringLiteral("YOK-BOYLE-BIR-KOD")}) {
        // After the first refusal the row is still in editing, so ekle runs only on the first
        // pass.
        if (!uyeler()->duzenlemede())
            ASSERT_TRUE(uyeler()->ekle());
        uyeler()->degerYaz(uyeler()->duzenlenenSatir(), 0, kod);
        EXPECT_FALSE(m_pencere->uyeKaydet()) << kod.toStdString();
        EXPECT_TRUE(uyeler()->duzenlemede());
    }
    // Neither refusal wrote a member, and neither showed a message.
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM tb_tamamlayici_urundetay WHERE tamamlayici_id = :I", {{"I", id}}), 0);
    EXPECT_TRUE(mesajMetinleri().isEmpty());

    // A known code, typed in small letters, shows its name and is written.
    uyeler()->degerYaz(uyeler()->duzenlenenSatir(), 0, urun(3).toLower());
    // Writing the code in lower case still fills the name column, and the count then looks for the
    // catalogue's own spelling of the code, urun(3).
    EXPECT_FALSE(uyeler()->satirlar().at(uyeler()->duzenlenenSatir()).degerler.at(1).isEmpty());
    EXPECT_TRUE(m_pencere->uyeKaydet());
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM tb_tamamlayici_urundetay WHERE tamamlayici_id = :I AND stok_kodu = :K",
                   {{"I", id}, {"K", urun(3)}}),
              1);
}

// A group that is still being entered has no number yet, so writing a member under it is refused:
// degerYaz returns false, no row appears and exactly one message is shown.
TEST_P(TfrmTamamlayiciTest, AMemberOfAGroupNotSavedIsRefusedWithAMessage)
{
    tikla("btnGrupEkle");
    gruplar()->degerYaz(gruplar()->duzenlenenSatir(), 0, QStringLiteral("Yazılmamış"));
    // The row being selected is the unsaved group that is still in editing.
    m_pencere->grupGorunumu()->setCurrentIndex(gruplar()->index(gruplar()->duzenlenenSatir(), 0));
    EXPECT_FALSE(uyeler()->degerYaz(uyeler()->yeniSatirSirasi(), 0, urun(1)));
    EXPECT_EQ(uyeler()->satirSayisi(), 0);
    EXPECT_EQ(mesajMetinleri(), QStringList{QStringLiteral("Tamamlayıcı Grubunu tanımlamalısınız...")});
}

// The stock lookup writes the picked code into the member row (a new one from the new-row
// line), the group lookup moves to the group by its number.
TEST_P(TfrmTamamlayiciTest, TheLookupsPickACodeAndFindAGroup)
{
    const int satir = yeniGrup(QStringLiteral("AAA Rehberli"));
    m_pencere->grupGorunumu()->setCurrentIndex(gruplar()->index(satir, 0));
    // Standing on the member new-row line makes the stock lookup start a new row instead of
    // overwriting an existing one.
    m_pencere->uyeGorunumu()->setCurrentIndex(uyeler()->index(uyeler()->yeniSatirSirasi(), 0));
    m_rehberSonucu = urun(7);
    m_pencere->uyeRehberi();
    // Exactly one lookup was opened, and it was of kind rbStok.
    ASSERT_EQ(m_rehberler, QList<int>{rbStok});
    ASSERT_TRUE(uyeler()->duzenlemede());
    EXPECT_EQ(uyeler()->satirlar().at(uyeler()->duzenlenenSatir()).degerler.at(0), urun(7));
    EXPECT_TRUE(m_pencere->uyeKaydet());

    const int id = m_pencere->seciliGrupId();
    // Moving to another group first makes the later lookup really change the selection.
    m_pencere->grupGorunumu()->setCurrentIndex(gruplar()->index(0, 0));
    // The group lookup answers with the group's number as text.
    m_rehberSonucu = QString::number(id);
    m_pencere->grupRehberi();
    EXPECT_EQ(m_rehberler.last(), int(rbTamamlayici));
    EXPECT_EQ(m_pencere->seciliGrupId(), id);
    // Only the member saved above is listed, which shows that the member list followed the change
    // of group.
    ASSERT_EQ(uyeler()->satirSayisi(), 1);
    EXPECT_EQ(uyeler()->satirlar().at(0).degerler.at(0), urun(7));
}

// Leaving an edited member row posts it, as a dataset does on scrolling.
TEST_P(TfrmTamamlayiciTest, LeavingAnEditedMemberRowPostsIt)
{
    const int satir = yeniGrup(QStringLiteral("AAA Kaydırma"));
    m_pencere->grupGorunumu()->setCurrentIndex(gruplar()->index(satir, 0));
    const int id = m_pencere->seciliGrupId();
    ASSERT_TRUE(uyeler()->degerYaz(uyeler()->yeniSatirSirasi(), 0, urun(4)));
    const int uye = uyeler()->duzenlenenSatir();
    // Stepping from the edited row onto the new-row line is the move that must post the row,
    // writing it and ending editing.
    m_pencere->uyeGorunumu()->setCurrentIndex(uyeler()->index(uye, 0));
    m_pencere->uyeGorunumu()->setCurrentIndex(uyeler()->index(uyeler()->yeniSatirSirasi(), 0));
    EXPECT_FALSE(uyeler()->duzenlemede());
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM tb_tamamlayici_urundetay WHERE tamamlayici_id = :I AND stok_kodu = :K",
                   {{"I", id}, {"K", urun(4)}}),
              1);
}

// Deleting asks first; a group goes with its members, in one transaction.
TEST_P(TfrmTamamlayiciTest, DeletingAGroupAsksAndTakesItsMembers)
{
    m_pencere->grupGorunumu()->setCurrentIndex(gruplar()->index(0, 0));
    const int id = m_pencere->seciliGrupId();
    ASSERT_GT(sayi("SELECT COUNT(*) FROM tb_tamamlayici_urundetay WHERE tamamlayici_id = :I", {{"I", id}}), 0);
    // The catcher records each message and answers no, so the first delete is declined.
    MesajYakalayiciAyarla([this](const MesajOlayi &o) {
        m_mesajlar << o;
        return false; // "Hayır"
    });
    tikla("btnGrupSil");
    // After a "no" the group row is still there.
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM tb_tamamlayici_urun WHERE tamamlayici_id = :I", {{"I", id}}), 1);
    MesajYakalayiciAyarla([this](const MesajOlayi &o) {
        m_mesajlar << o;
        return true;
    });
    // The second click is answered yes; both prompts carry the same text, and the group and all
    // its members are gone.
    tikla("btnGrupSil");
    EXPECT_EQ(mesajMetinleri(), (QStringList{QStringLiteral("Kayıt silinecek eminmisiniz...."),
                                             QStringLiteral("Kayıt silinecek eminmisiniz....")}));
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM tb_tamamlayici_urun WHERE tamamlayici_id = :I", {{"I", id}}), 0);
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM tb_tamamlayici_urundetay WHERE tamamlayici_id = :I", {{"I", id}}), 0);

    // A member.
    m_pencere->grupGorunumu()->setCurrentIndex(gruplar()->index(0, 0));
    const int ikinci = m_pencere->seciliGrupId();
    const int uyeSayisi = uyeler()->satirSayisi();
    ASSERT_GT(uyeSayisi, 0);
    m_pencere->uyeGorunumu()->setCurrentIndex(uyeler()->index(0, 0));
    tikla("btnUyeSil");
    // Exactly one member is gone, from both the list and the table.
    EXPECT_EQ(uyeler()->satirSayisi(), uyeSayisi - 1);
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM tb_tamamlayici_urundetay WHERE tamamlayici_id = :I", {{"I", ikinci}}),
              uyeSayisi - 1);
}

// Runs each test once per entry of MotorlarListesi(), named by MotorTestAdi().
INSTANTIATE_TEST_SUITE_P(Motorlar, TfrmTamamlayiciTest, ::testing::ValuesIn(MotorlarListesi()), MotorTestAdi());

} // namespace
