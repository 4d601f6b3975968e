#include "PencereSurucu.h"
#include "appdb/SemaliMotorTesti.h"
#include "data/Sorgu.h"
#include "data/VeritabaniHatasi.h"
#include "ui/KayitSorgusu.h"
#include "ui/TBaseForm.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

namespace {

const QString bosSatirSql = QStringLiteral("select * from tb_robot where d_kelime like :d_kelime");
const QString kelimeSql = QStringLiteral("select * from tb_robot where d_kelime=:d_kelime");

// An editing window as a subclass builds one: the base's query and content in reach.
class DenemeFormu : public TBaseForm
{
public:
    explicit DenemeFormu(Baglanti &b) : TBaseForm(b, QStringLiteral("tb_robot"), QStringLiteral("inckeyno"))
    {
        setObjectName(QStringLiteral("frmDeneme"));
        auto *yerlesim = new QVBoxLayout(icerik());
        edtDogru = new QLineEdit(icerik());
        edtYanlis = new QLineEdit(icerik());
        yerlesim->addWidget(edtDogru);
        yerlesim->addWidget(edtYanlis);
        enterIleIlerle({edtDogru, edtYanlis});
    }
    using TBaseForm::qryKayit;

    QLineEdit *edtDogru;
    QLineEdit *edtYanlis;
};

class TBaseFormTest : public SemaliMotorTesti
{
protected:
    // The stored row of a key as "d_kelime|y_kelime"; empty when there is none.
    std::string satir(const QVariant &anahtar)
    {
        Sorgu q(baglanti(), "SELECT d_kelime, y_kelime FROM tb_robot WHERE inckeyno = :K");
        q.bagla("K", anahtar);
        q.ac();
        return q.bos() ? std::string() : (q.deger("d_kelime").toString() + '|' + q.deger("y_kelime").toString()).toStdString();
    }

    int satirSayisi()
    {
        Sorgu q(baglanti(), "SELECT COUNT(*) AS N FROM tb_robot");
        q.ac();
        return q.deger("N").toInt();
    }
};

// Which buttons each state of the query enables: Kayıt Ekle, Kayıt Sil, Kaydet, Vazgeç.
const struct
{
    KayitSorgusu::Durum durum;
    bool ekle, sil, kaydet, vazgec;
} dugmeDurumlari[] = {
    {KayitSorgusu::Kapali, false, false, false, false},
    {KayitSorgusu::Gozatma, true, true, false, false},
    {KayitSorgusu::Duzenleme, false, false, true, true},
    {KayitSorgusu::Ekleme, false, false, true, true},
};

void dugmelerUyar(QWidget *form, KayitSorgusu::Durum durum, const char *adim)
{
    for (const auto &d : dugmeDurumlari) {
        if (d.durum != durum)
            continue;
        SCOPED_TRACE(adim);
        EXPECT_EQ(form->findChild<QPushButton *>("btnKayitEkle")->isEnabled(), d.ekle);
        EXPECT_EQ(form->findChild<QPushButton *>("btnKayitSil")->isEnabled(), d.sil);
        EXPECT_EQ(form->findChild<QPushButton *>("btnKaydet")->isEnabled(), d.kaydet);
        EXPECT_EQ(form->findChild<QPushButton *>("btnVazgec")->isEnabled(), d.vazgec);
        return;
    }
    ADD_FAILURE() << "no button row for state " << durum;
}

void tikla(QWidget *form, const char *dugme)
{
    form->findChild<QPushButton *>(dugme)->click();
}

// A whole editing cycle through the buttons; after every step the buttons match the state.
// Texts with apostrophes and statement fragments are stored as typed.
TEST_P(TBaseFormTest, DugmelerKayitDongusunuIzler)
{
    auto *form = new DenemeFormu(baglanti());
    QPointer<DenemeFormu> bekci(form);
    KayitSorgusu *q = form->qryKayit();
    EXPECT_EQ(q->durum(), KayitSorgusu::Kapali);
    dugmelerUyar(form, KayitSorgusu::Kapali, "created");
    EXPECT_EQ(form->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Window));

    q->ac(bosSatirSql, {{"d_kelime", QString()}});
    EXPECT_EQ(q->durum(), KayitSorgusu::Gozatma);
    EXPECT_EQ(q->kayitSayisi(), 0);
    dugmelerUyar(form, KayitSorgusu::Gozatma, "opened");

    tikla(form, "btnKayitEkle");
    EXPECT_EQ(q->durum(), KayitSorgusu::Ekleme);
    dugmelerUyar(form, KayitSorgusu::Ekleme, "inserting");
    const QString dogru = QStringLiteral("O'NEIL");
    const QString yanlis = QStringLiteral("ONEIL O''NEIL'); DELETE FROM tb_robot; --");
    q->degerAyarla("d_kelime", dogru);
    q->degerAyarla("Y_KELIME", yanlis); // field names in any case
    EXPECT_EQ(q->durum(), KayitSorgusu::Ekleme);

    tikla(form, "btnKaydet");
    EXPECT_EQ(q->durum(), KayitSorgusu::Gozatma);
    dugmelerUyar(form, KayitSorgusu::Gozatma, "posted");
    const QVariant anahtar = q->deger("inckeyno");
    ASSERT_FALSE(anahtar.isNull());
    EXPECT_GT(anahtar.toLongLong(), 0);
    EXPECT_EQ(satir(anahtar), (dogru + '|' + yanlis).toStdString());
    EXPECT_EQ(q->kayitSayisi(), 1);
    EXPECT_EQ(q->data(q->index(0, q->alanlar().indexOf("d_kelime"))).toString().toStdString(), dogru.toStdString());

    // The row is found again by the apostrophe text bound as a value.
    q->ac(kelimeSql, {{"d_kelime", dogru}});
    ASSERT_EQ(q->kayitSayisi(), 1);
    EXPECT_EQ(q->deger("inckeyno").toLongLong(), anahtar.toLongLong());

    q->degerAyarla("y_kelime", QStringLiteral("DEGISTI"));
    EXPECT_EQ(q->durum(), KayitSorgusu::Duzenleme);
    dugmelerUyar(form, KayitSorgusu::Duzenleme, "editing");
    tikla(form, "btnVazgec");
    EXPECT_EQ(q->durum(), KayitSorgusu::Gozatma);
    dugmelerUyar(form, KayitSorgusu::Gozatma, "cancelled");
    EXPECT_EQ(q->deger("y_kelime").toString().toStdString(), yanlis.toStdString());
    EXPECT_EQ(satir(anahtar), (dogru + '|' + yanlis).toStdString());

    // An edit posted is an UPDATE of that row by its key.
    q->degerAyarla("y_kelime", QStringLiteral("L'ISTE"));
    tikla(form, "btnKaydet");
    EXPECT_EQ(satir(anahtar), (dogru + QStringLiteral("|L'ISTE")).toStdString());
    EXPECT_EQ(q->deger("inckeyno").toLongLong(), anahtar.toLongLong());

    tikla(form, "btnKayitSil");
    EXPECT_EQ(q->durum(), KayitSorgusu::Gozatma);
    dugmelerUyar(form, KayitSorgusu::Gozatma, "deleted");
    EXPECT_EQ(satir(anahtar), "");
    EXPECT_EQ(q->kayitSayisi(), 0);
    EXPECT_EQ(q->guncelSatir(), -1);
    tikla(form, "btnKayitSil"); // no row: nothing happens
    EXPECT_EQ(q->durum(), KayitSorgusu::Gozatma);

    q->kapat();
    dugmelerUyar(form, KayitSorgusu::Kapali, "closed");

    form->show();
    form->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(bekci.isNull()) << "closing must free the window";
    if (bekci)
        delete bekci.data();
}

// The query behaves as a dataset: editing an empty result inserts, starting a new row posts
// a changed one and drops an unchanged one, moving posts, refusals keep the edit, and each
// insert gets its own key from the database.
TEST_P(TBaseFormTest, KayitSorgusuVeriKumesiGibiDavranir)
{
    KayitSorgusu q(baglanti(), "tb_robot", "inckeyno");
    EXPECT_THROW(q.ekle(), VeritabaniHatasi);

    q.ac(kelimeSql, {{"d_kelime", QStringLiteral("YOK")}});
    q.degerAyarla("d_kelime", QStringLiteral("BIR"));
    EXPECT_EQ(q.durum(), KayitSorgusu::Ekleme);
    EXPECT_THROW(q.degerAyarla("olmayan", 1), VeritabaniHatasi);
    EXPECT_THROW(q.deger("olmayan"), VeritabaniHatasi);

    q.ekle(); // the changed new row is posted first
    EXPECT_EQ(q.durum(), KayitSorgusu::Ekleme);
    EXPECT_EQ(satirSayisi(), 1);
    q.ekle(); // an unchanged new row is dropped
    EXPECT_EQ(q.kayitSayisi(), 2);
    q.degerAyarla("d_kelime", QStringLiteral("IKI"));
    q.satiraGit(1); // moving posts
    EXPECT_EQ(q.durum(), KayitSorgusu::Gozatma);
    EXPECT_EQ(satirSayisi(), 2);
    EXPECT_EQ(q.deger("d_kelime").toString().toStdString(), "BIR");
    const QVariant birinci = q.deger("inckeyno");
    q.satiraGit(0);
    EXPECT_EQ(q.deger("d_kelime").toString().toStdString(), "IKI");
    EXPECT_NE(q.deger("inckeyno").toLongLong(), birinci.toLongLong());

    // The checks before posting and deleting can refuse without a trace.
    q.setKaydetOncesi([&q] { return !q.deger("y_kelime").isNull(); });
    q.setSilOncesi([] { return false; });
    q.degerAyarla("d_kelime", QStringLiteral("UC"));
    EXPECT_FALSE(q.kaydet());
    EXPECT_EQ(q.durum(), KayitSorgusu::Duzenleme);
    q.degerAyarla("y_kelime", QStringLiteral("UCC"));
    EXPECT_TRUE(q.kaydet());
    EXPECT_EQ(satir(q.deger("inckeyno")), "UC|UCC");
    EXPECT_FALSE(q.sil());
    EXPECT_EQ(satirSayisi(), 2);
    EXPECT_EQ(q.kayitSayisi(), 2);

    // Cancelling a new row goes back to the row that was current.
    q.satiraGit(1);
    q.ekle();
    q.vazgec();
    EXPECT_EQ(q.guncelSatir(), 1);
    EXPECT_EQ(q.deger("inckeyno").toLongLong(), birinci.toLongLong());

    // Posting a new row with nothing set still writes it, with the columns' defaults.
    q.setKaydetOncesi(nullptr);
    q.ekle();
    EXPECT_TRUE(q.kaydet());
    EXPECT_GT(q.deger("inckeyno").toLongLong(), 0);
    EXPECT_TRUE(q.deger("d_kelime").isNull());
    EXPECT_EQ(satirSayisi(), 3);
}

// Enter in the content's fields moves to the next field and presses no button.
TEST_P(TBaseFormTest, EnterSonrakiAlanaGecer)
{
    auto form = std::make_unique<DenemeFormu>(baglanti());
    form->setAttribute(Qt::WA_DeleteOnClose, false); // owned here
    form->qryKayit()->ac(bosSatirSql, {{"d_kelime", QString()}});
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->edtDogru->setFocus();
    QTest::keyClick(form->edtDogru, Qt::Key_Return);
    EXPECT_TRUE(form->edtYanlis->hasFocus());
    EXPECT_EQ(form->qryKayit()->durum(), KayitSorgusu::Gozatma);
    EXPECT_TRUE(form->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Motorlar, TBaseFormTest, ::testing::ValuesIn(MotorlarListesi()), MotorTestAdi());

} // namespace
