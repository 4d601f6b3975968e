/*
 * Checks the add-to-basket flow. SiparisEkleme::SiparisEkle checks the product, may ask questions,
 * opens the frmSiparisEkle dialog and writes a tb_sepet row for customer C0001. The fixture works
 * on the demo world: a catcher records each message and answers questions with m_cevap, and a
 * session is logged in as customer C0001. SiparisEkleme is built over a stock information source
 * that hands back m_bilgi, and C0001's basket is emptied before each test. ekle registers a driver
 * that records what the dialog shows, runs the case's action and closes anything left open, then
 * calls SiparisEkle. Other tests build the dialog directly, or give SiparisEkleme a source whose
 * answers they set.
 */
#include "GeciciProgramKlasoru.h"
#include "PencereSurucu.h"
#include "app/TfrmListeMain.h"
#include "catalogue/AramaIzgarasi.h"
#include "catalogue/AramaSayfasi.h"
#include "app/StokBilgiKaynagi.h"
#include "appdb/DemoDunyaliMotorTesti.h"
#include "login/TStokBilgi.h"
#include "orders/SepetYazimlari.h"
#include "orders/SiparisEkleme.h"
#include "orders/TfrmSiparisEkle.h"
#include "session/Oturum.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlRecord>
#include <QTableView>
#include <QToolButton>
#include <memory>

namespace {

// The add-to-basket entry and dialog for customer C0001 on the small demo world. Questions
// are answered with m_cevap; every message and question is kept.
class TfrmSiparisEkleTest : public DemoDunyaliMotorTesti
{
protected:
    void SetUp() override
    {
        DemoDunyaliMotorTesti::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Each message or question is kept in m_mesajlar, and the value returned is the answer to
        // a question. A test therefore sets m_cevap before causing a question.
        MesajYakalayiciAyarla([this](const MesajOlayi &olay) {
            m_mesajlar << olay;
            return m_cevap;
        });
        // The session reads its settings from the test connection, and its company database is
        // opened before anything queries through it.
        m_oturum = std::make_unique<Oturum>(baglanti().ayarlar());
        m_oturum->dbSirket().ac();
        musteri();
        // The source hands out the address of the fixture's m_bilgi. m_ekleme is reset in TearDown
        // before the fixture goes away.
        m_ekleme = std::make_unique<SiparisEkleme>(*m_oturum, stokBilgiKaynagi(*m_oturum, [this] { return &m_bilgi; }));
        // Rows from earlier tests or other runs would turn a new product into an update, so
        // C0001's basket starts empty.
        yurut("DELETE FROM tb_sepet WHERE cari_kodu = 'C0001'");
    }
    void TearDown() override
    {
        // Torn down in reverse order of creation: the adder first, then the session it was built
        // with, then the demo world.
        m_ekleme.reset();
        m_oturum.reset();
        DemoDunyaliMotorTesti::TearDown();
    }

    // A plain customer: no representative code, terminal 3, and no cash discount, discount limit
    // or special price rights.
    void musteri()
    {
        TProgramUser &k = m_oturum->kullanici();
        k.Plasiyermi = false;
        k.CariKodu = k.KullaniciKodu = "C0001";
        k.PlasiyerKodu.clear();
        k.TerninalNo = 3;
        k.CepIsk = k.CepIskKisit = k.IsOzelFiyat = false;
    }
    // Switches to representative P01 on terminal 1. CariKodu stays C0001, so rows are still
    // written for that customer.
    void temsilci(bool cepIsk)
    {
        TProgramUser &k = m_oturum->kullanici();
        k.Plasiyermi = true;
        k.PlasiyerKodu = k.KullaniciKodu = "P01";
        k.TerninalNo = 1;
        k.CepIsk = cepIsk;
    }

    void yurut(const QString &sql, const QVariantMap &degerler = {})
    {
        Sorgu q(baglanti(), sql);
        // Each map entry is bound by its key as a named parameter before the statement runs.
        for (auto it = degerler.cbegin(); it != degerler.cend(); ++it)
            q.bagla(it.key(), it.value());
        q.calistir();
    }

    // A product with a price, no warning, a minimum of 1, no package question for small
    // quantities; with kisitli a cash-discount limit.
    QString urun(bool kisitli)
    {
        // %1 becomes ">" for a product with a cash-discount limit, or "=" for one without. The
        // BR1/BR2 conditions keep the package question out for small quantities.
        const auto r = satirlar(QStringLiteral("SELECT STOK_KODU FROM TB_STOKSABIT WHERE COALESCE(UYARI, '') = ''"
                                               " AND BR1_PAYDA = 1 AND BR2_PAYDA <= 1 AND ISKONTO_KISIT %1 0"
                                               " ORDER BY STOK_KODU")
                                    .arg(kisitli ? ">" : "="));
        for (const QSqlRecord &s : r) {
            TStokBilgi b;
            b.StokKodu = s.value(0).toString();
            // A product counts only if BilgiGetir loads it for C0001 with a positive list price
            // and a positive net price.
            if (b.BilgiGetir(baglanti(), "C0001") && b.ListeFiat > 0 && b.NetFiat > 0)
                return b.StokKodu;
        }
        // No matching product in this world fails the test but returns an empty code, so the
        // caller carries on and fails later.
        ADD_FAILURE() << "no product";
        return {};
    }

    QList<QSqlRecord> sepet(const QString &stok)
    {
        return satirlar(QStringLiteral("SELECT miktar, cep_isk, sp_not, OZELFIYAT, plasiyermi, plasiyer_kodu,"
                                       " terminal_no, kayit_id FROM tb_sepet WHERE cari_kodu = 'C0001' AND stok_kodu = :S"),
                        {{"S", stok}});
    }

    // What the dialog showed when it opened.
    struct Goruntu
    {
        bool acildi = false;
        QString baslik, dugme, miktar, stokKoduEtiketi;
        bool kirmiziMiktar = false, iskontoGorunur = false, notGorunur = false;
    };
    // Runs the entry; the dialog, once open, is looked at and then handed to eylem.
    Goruntu ekle(const QString &stok, const QString &yer, std::function<void(TfrmSiparisEkle *)> eylem,
                 bool *yazildi = nullptr)
    {
        // The driver lambda is copied into the registration, so the record is shared through a
        // pointer that ekle can still read after the dialog has closed.
        auto g = std::make_shared<Goruntu>();
        adiVerilenModalPencere("frmSiparisEkle", [g, eylem](QWidget *w) {
            auto *p = static_cast<TfrmSiparisEkle *>(w);
            g->acildi = true;
            g->baslik = p->findChild<QLabel *>("lblBaslik")->text();
            g->dugme = p->findChild<QPushButton *>("btnSepeteEkle")->text();
            auto *miktar = p->findChild<QLineEdit *>("numMiktar");
            g->miktar = miktar->text();
            // The quantity is shown red when its style sheet carries this colour, which marks an
            // existing basket row.
            g->kirmiziMiktar = miktar->styleSheet().contains("#d32f2f");
            g->stokKoduEtiketi = p->findChild<QLabel *>("lblStokKodu")->text();
            // The discount counts as visible only when all three of the discount field, the price
            // field and their label are shown.
            g->iskontoGorunur = p->findChild<QLineEdit *>("numCepIsk")->isVisible()
                                && p->findChild<QLineEdit *>("numFiyat")->isVisible()
                                && p->findChild<QLabel *>("lblCep")->isVisible();
            g->notGorunur = p->findChild<QLineEdit *>("edtNot")->isVisible();
            eylem(p);
            // An action that leaves the dialog open is closed by rejecting it, so SiparisEkle
            // returns and the test does not hang.
            if (p->isVisible()) // an action that left it open: end the test's wait
                p->reject();
        }, 300);
        // The driver acts while SiparisEkle is waiting on the modal dialog. Its return value says
        // whether a row was written.
        const bool y = m_ekleme->SiparisEkle(stok, yer);
        if (yazildi)
            *yazildi = y;
        return *g;
    }
    static void yaz(TfrmSiparisEkle *p, const QString &miktar)
    {
        // Typing the quantity and clicking the add button is the one path by which the dialog
        // saves.
        p->findChild<QLineEdit *>("numMiktar")->setText(miktar);
        p->findChild<QPushButton *>("btnSepeteEkle")->click();
    }

    std::unique_ptr<Oturum> m_oturum;
    TStokBilgi m_bilgi;
    std::unique_ptr<SiparisEkleme> m_ekleme;
    bool m_cevap = true;
};

TEST_P(TfrmSiparisEkleTest, ANewProductIsWrittenAsTheCustomersRow)
{
    const QString stok = urun(false);
    int sinyal = 0;
    // sepetDegisti is counted so the test can check it fires once per write and never for a cancel
    // or a refused quantity.
    QObject::connect(m_ekleme.get(), &SiparisEkleme::sepetDegisti, [&] { ++sinyal; });
    bool yazildi = false;
    const Goruntu g = ekle(stok, "liste", [](TfrmSiparisEkle *p) {
        p->findChild<QLineEdit *>("edtNot")->setText("gizli not");
        yaz(p, "3");
    }, &yazildi);
    ASSERT_TRUE(g.acildi);
    EXPECT_TRUE(yazildi);
    EXPECT_EQ(sinyal, 1);
    EXPECT_EQ(g.baslik, "Sipariş Ekle");
    EXPECT_EQ(g.dugme, "Sepete Ekle");
    // A new product opens with quantity "0" and no red mark.
    EXPECT_EQ(g.miktar, "0");
    EXPECT_FALSE(g.kirmiziMiktar);
    EXPECT_EQ(g.stokKoduEtiketi, "Stok Kodu  :");
    EXPECT_FALSE(g.iskontoGorunur) << "a customer grants no cash discount";
    EXPECT_FALSE(g.notGorunur) << "notes are the representatives' unless KalemNot";
    const auto r = sepet(stok);
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0].value("miktar").toDouble(), 3);
    // kayit_id holds the code of the user who saved the row, here the customer C0001 itself.
    // plasiyermi is "H" for a customer.
    EXPECT_EQ(r[0].value("kayit_id").toString(), "C0001");
    EXPECT_EQ(r[0].value("plasiyermi").toString(), "H");
    EXPECT_EQ(r[0].value("terminal_no").toInt(), 3);
    EXPECT_EQ(r[0].value("cep_isk").toDouble(), 0);
    EXPECT_TRUE(m_mesajlar.isEmpty()) << mesajMetinleri().join('\n').toStdString();

    // Cancelled, or an invalid quantity: nothing changes.
    ekle(stok, "sepet", [](TfrmSiparisEkle *p) { p->findChild<QPushButton *>("btnIptal")->click(); });
    // Zero, a negative number, non-numeric text and an oversized number are each refused silently:
    // the dialog stays open and nothing is written.
    for (const char *kotu : {"0", "-4", "abc", "1000000000"}) {
        bool acik = false;
        ekle(stok, "sepet", [&acik, kotu](TfrmSiparisEkle *p) {
            yaz(p, kotu);
            acik = p->isVisible();
        });
        EXPECT_TRUE(acik) << kotu << ": the dialog stays open";
    }
    EXPECT_EQ(sepet(stok)[0].value("miktar").toDouble(), 3);
    EXPECT_TRUE(m_mesajlar.isEmpty()) << "no message for a quantity refused";
    EXPECT_EQ(sinyal, 1);
}

TEST_P(TfrmSiparisEkleTest, AProductInTheBasketOpensInUpdateModeAndIsReplaced)
{
    const QString stok = urun(false);
    for (const char *yer : {"liste", "sepet"}) {
        SCOPED_TRACE(yer);
        const SepetYazani p01{"E", "P01", 1, "P01"};
        // A row already exists: written by P01, quantity 2.5, note "acil". It is rewritten before
        // each place so both start alike.
        ASSERT_TRUE(SepetYazimlari::yaz(baglanti(), {"C0001", stok, 2.5, 0, "acil", 0}, p01, VarOlanSatir::Degistir));
        m_mesajlar.clear();
        const Goruntu g = ekle(stok, yer, [](TfrmSiparisEkle *p) { yaz(p, "4"); });
        ASSERT_TRUE(g.acildi);
        EXPECT_EQ(g.baslik, "Siparişi Güncelle");
        EXPECT_EQ(g.dugme, "Sepeti Güncelle");
        // A basket row opens in update mode with its stored quantity in the comma decimal format,
        // marked red.
        EXPECT_EQ(g.miktar, "2,5");
        EXPECT_TRUE(g.kirmiziMiktar);
        if (QString(yer) == "liste") {
            // Entering from the list warns that P01 already added 2.5. Entering from the basket
            // page gives no message.
            ASSERT_EQ(m_mesajlar.size(), 1);
            EXPECT_EQ(m_mesajlar[0].metin, "Bu ürün P01 kullanıcı tarafından 2,5 adet eklenmiş değiştirmek üzeresiniz..");
        } else {
            EXPECT_TRUE(m_mesajlar.isEmpty());
        }
        const auto r = sepet(stok);
        ASSERT_EQ(r.size(), 1);
        EXPECT_EQ(r[0].value("miktar").toDouble(), 4) << "replaced, not added";
        EXPECT_EQ(r[0].value("kayit_id").toString(), "C0001") << "the writer is the last one who saved";
        EXPECT_EQ(r[0].value("plasiyermi").toString(), "H");
        // The note field is hidden for a customer, yet the stored note survives the update.
        EXPECT_EQ(r[0].value("sp_not").toString(), "acil") << "a hidden note is written back";
    }

    // The row was ordered while the dialog was open: the save puts it in again.
    ekle(stok, "sepet", [this, stok](TfrmSiparisEkle *p) {
        yurut("DELETE FROM tb_sepet WHERE cari_kodu = 'C0001'");
        yaz(p, "6");
    });
    const auto r = sepet(stok);
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0].value("miktar").toDouble(), 6);
}

TEST_P(TfrmSiparisEkleTest, RepresentativesCashDiscount)
{
    const QString stok = urun(true);
    temsilci(true);
    m_oturum->kullanici().CepIskKisit = true;
    m_bilgi.StokKodu = stok;
    ASSERT_TRUE(m_bilgi.BilgiGetir(baglanti(), "C0001"));
    // kisit is the product's cash-discount limit. urun(true) guarantees one greater than 0.
    const int kisit = m_bilgi.IskontoKisit;
    ASSERT_GT(kisit, 0);

    // Above the limit: refused with its message; within it: written with the discount.
    QString sinirMesaji;
    const Goruntu g = ekle(stok, "liste", [&](TfrmSiparisEkle *p) {
        // One point above the limit is refused with a message and leaves the dialog open. The
        // limit itself is then accepted with a note.
        p->findChild<QLineEdit *>("numCepIsk")->setText(QString::number(kisit + 1));
        yaz(p, "2");
        sinirMesaji = m_mesajlar.isEmpty() ? QString() : m_mesajlar.last().metin;
        EXPECT_TRUE(p->isVisible());
        p->findChild<QLineEdit *>("numCepIsk")->setText(QString::number(kisit));
        p->findChild<QLineEdit *>("edtNot")->setText("temsilci notu");
        yaz(p, "2");
    });
    ASSERT_TRUE(g.acildi);
    EXPECT_TRUE(g.iskontoGorunur);
    EXPECT_TRUE(g.notGorunur);
    // With the discount right, the stock code label shows the limit in parentheses.
    EXPECT_EQ(g.stokKoduEtiketi, QStringLiteral("Stok Kodu  : (%1)").arg(kisit));
    EXPECT_EQ(sinirMesaji, QStringLiteral("En Fazla Yapabileceğiniz iskonto %1 dır.").arg(kisit));
    auto r = sepet(stok);
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0].value("cep_isk").toDouble(), kisit);
    EXPECT_EQ(r[0].value("sp_not").toString(), "temsilci notu");
    // A representative's row records P01 as the writer and plasiyermi "E".
    EXPECT_EQ(r[0].value("kayit_id").toString(), "P01");
    EXPECT_EQ(r[0].value("plasiyermi").toString(), "E");

    // Without the right the fields are hidden and the stored discount goes back unchanged.
    temsilci(false);
    const Goruntu h = ekle(stok, "sepet", [](TfrmSiparisEkle *p) { yaz(p, "5"); });
    EXPECT_FALSE(h.iskontoGorunur);
    EXPECT_EQ(h.stokKoduEtiketi, "Stok Kodu  :");
    r = sepet(stok);
    EXPECT_EQ(r[0].value("miktar").toDouble(), 5);
    // Without the discount right the fields are hidden, and the stored discount is written back
    // unchanged while the quantity changes.
    EXPECT_EQ(r[0].value("cep_isk").toDouble(), kisit);
}

// Price and discount coupled on a net price of 10.00; a net price of 0 divides nothing.
TEST_P(TfrmSiparisEkleTest, DiscountAndPriceAreCoupled)
{
    temsilci(true);
    // IsOzelFiyat makes the special price field numOzelFıyat appear, checked below. CepIskKisit
    // stays false from musteri, so only 100 caps the discount.
    m_oturum->kullanici().IsOzelFiyat = true;
    SiparisUrunu u;
    u.StokKodu = urun(true);
    u.StokAdi = "DENEME";
    u.ListeFiat = 12;
    u.NetFiat = 10;
    u.IskontoKisit = 20;
    u.MinSiparis = 1;
    TfrmSiparisEkle p(*m_oturum, u, {});
    auto *isk = p.findChild<QLineEdit *>("numCepIsk");
    auto *fiyat = p.findChild<QLineEdit *>("numFiyat");
    EXPECT_EQ(fiyat->text(), "10,00");
    isk->setText("12,5");
    // 12.5% off a net price of 10 gives 10 × 0.875 = 8.75.
    p.numCepIskExit();
    EXPECT_EQ(fiyat->text(), "8,75");
    // A dot decimal is accepted as well. A price of 9 against a net price of 10 gives a discount
    // of (10 − 9) / 10 = 10%.
    fiyat->setText("9.00");
    p.numFiyatExit();
    EXPECT_EQ(isk->text(), "10,00");
    // 140 is capped at 100, and 100% off gives a price of 0.
    isk->setText("140");
    p.numCepIskExit();
    EXPECT_EQ(isk->text(), "100,00");
    EXPECT_EQ(fiyat->text(), "0,00");
    // The object name is used exactly as spelled, including its dotless ı.
    auto *ozel = p.findChild<QLineEdit *>("numOzelFıyat");
    ASSERT_NE(ozel, nullptr);
    ozel->setText("-5");
    // The special price is checked when editing finishes: a negative value becomes 0,00.
    emit ozel->editingFinished();
    EXPECT_EQ(ozel->text(), "0,00");

    u.NetFiat = 0;
    TfrmSiparisEkle sifir(*m_oturum, u, {});
    sifir.findChild<QLineEdit *>("numCepIsk")->setText("5");
    sifir.numCepIskExit();
    // On a net price of 0, any discount leaves the price at 0, and a typed price leaves the
    // discount as it was instead of dividing by zero.
    EXPECT_EQ(sifir.findChild<QLineEdit *>("numFiyat")->text(), "0,00");
    sifir.findChild<QLineEdit *>("numFiyat")->setText("3");
    sifir.numFiyatExit();
    EXPECT_EQ(sifir.findChild<QLineEdit *>("numCepIsk")->text(), "5,00") << "no discount follows from no price";

    // The picture asks for the viewer.
    u.Image = 1;
    TfrmSiparisEkle resimli(*m_oturum, u, {});
    QString istenen;
    // The dialog does not show the picture itself. It emits the stock code and name for whoever
    // shows it.
    QObject::connect(&resimli, &TfrmSiparisEkle::resimIstendi, [&](const QString &k, const QString &a) { istenen = k + "|" + a; });
    resimli.findChild<QToolButton *>("imgResim")->click();
    EXPECT_EQ(istenen, u.StokKodu + "|DENEME");
}

TEST_P(TfrmSiparisEkleTest, MinimumAndPackageChecksOnClosing)
{
    SiparisUrunu u;
    u.StokKodu = urun(false);
    u.ListeFiat = u.NetFiat = 10;
    // Minimum 5 and a box of 10 ADET: 12 is no multiple of 5 and is refused. 15 is, but it is no
    // whole box, so the box question comes up.
    u.MinSiparis = 5;
    u.KoliAdedi = 10;
    u.Birim = "ADET";
    struct Durum
    {
        const char *miktar;
        bool cevap;
        bool yazilir;
        double yazilan;
        const char *mesaj;
    };
    const Durum durumlar[] = {
        {"12", true, false, 0, "Sipariş miktarı minimum adedin katları olmak zorunda"},
        {"15", true, true, 20, "Ürünün Kolisi 10 ADET Koliye tamamlamak istermisiniz.."},
        {"15", false, true, 15, "Ürünün Kolisi 10 ADET Koliye tamamlamak istermisiniz.."},
        {"4,2", true, true, 4.2, nullptr},
        {"20", true, true, 20, nullptr},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.miktar);
        m_mesajlar.clear();
        m_cevap = d.cevap;
        TfrmSiparisEkle p(*m_oturum, u, {});
        p.findChild<QLineEdit *>("numMiktar")->setText(d.miktar);
        // The click handler is called directly, without the modal loop, so result() tells whether
        // the checks passed and the row was written.
        p.btnSepeteEkleClick();
        EXPECT_EQ(p.result() == QDialog::Accepted, d.yazilir);
        // The add button must be enabled again after every outcome, refused or written.
        EXPECT_TRUE(p.findChild<QPushButton *>("btnSepeteEkle")->isEnabled());
        if (d.yazilir) {
            EXPECT_DOUBLE_EQ(sepet(u.StokKodu)[0].value("miktar").toDouble(), d.yazilan);
        }
        ASSERT_EQ(m_mesajlar.size(), d.mesaj ? 1 : 0);
        if (d.mesaj) {
            EXPECT_EQ(m_mesajlar[0].metin, QString::fromUtf8(d.mesaj));
        }
    }
    // No minimum: any whole quantity.
    u.MinSiparis = 0;
    u.KoliAdedi = 0;
    TfrmSiparisEkle p(*m_oturum, u, {});
    p.findChild<QLineEdit *>("numMiktar")->setText("7");
    p.btnSepeteEkleClick();
    EXPECT_EQ(p.result(), QDialog::Accepted);
    EXPECT_EQ(sepet(u.StokKodu)[0].value("miktar").toDouble(), 7);
}

// The questions and refusals before the dialog, on a source whose answers the test sets.
TEST_P(TfrmSiparisEkleTest, EntryAsksAndRefusesBeforeTheDialog)
{
    SiparisUrunu kaynakta;
    bool bulunur = true;
    double bekleyen = 0;
    int sepetBakildi = 0;
    SiparisUrunKaynagi kaynak;
    // The source answers with the test's record but keeps the asked code and place. When bulunur
    // is false it reports the product missing.
    kaynak.bilgiGetir = [&](SiparisUrunu &u) {
        if (!bulunur)
            return false;
        const QString kod = u.StokKodu, yer = u.GonderimYeri;
        u = kaynakta;
        u.StokKodu = kod;
        u.GonderimYeri = yer;
        return true;
    };
    // The basket check is counted. The cases expect it to run exactly when the dialog opens.
    kaynak.sepetKotrol = [&](SiparisUrunu &) { ++sepetBakildi; };
    // The quantity returned here is what the source reports as still on order, shown in the
    // balance question.
    kaynak.siparisKontrol = [&](const SiparisUrunu &) { return bekleyen; };
    SiparisEkleme ekleme(*m_oturum, kaynak);
    const QString stok = urun(false);

    struct Durum
    {
        const char *ad;
        QString uyari;
        bool siparisUyarisi;
        double bekleyen, listeFiat;
        bool bulunur, cevap, dialog;
        QStringList mesajlar;
    };
    const QString bakiyeSorusu =
        "Bu stok daha önce sipariş geçilmiş ve bakiyede 2,5 adet bulunmakta. Tekrar sipariş geçmek istiyormusunuz...";
    const QString sifirFiyat = "Fiyatı Sıfır olan ürün sipariş geçilemez. Bilgi almak için Telefonla arayınız.";
    const Durum durumlar[] = {
        {"plain", "", false, 0, 10, true, true, true, {}},
        {"warning, No", "Dikkat: orijinal değil", false, 0, 10, true, false, false, {"Dikkat: orijinal değil"}},
        {"warning, Yes", "Dikkat: orijinal değil", false, 0, 10, true, true, true, {"Dikkat: orijinal değil"}},
        {"on order, No", "", true, 2.5, 10, true, false, false, {bakiyeSorusu}},
        {"on order, Yes", "", true, 2.5, 10, true, true, true, {bakiyeSorusu}},
        {"on order, setting off", "", false, 2.5, 10, true, true, true, {}},
        {"nothing on order", "", true, 0, 10, true, true, true, {}},
        {"list price 0", "", false, 0, 0, true, true, false, {sifirFiyat}},
        {"gone from the catalogue", "", false, 0, 10, false, true, false, {urunBulunamadiMesaji(stok)}},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        m_mesajlar.clear();
        kaynakta = SiparisUrunu{};
        kaynakta.Uyari = d.uyari;
        kaynakta.ListeFiat = d.listeFiat;
        kaynakta.NetFiat = 5;
        bulunur = d.bulunur;
        bekleyen = d.bekleyen;
        m_oturum->ayarlar().SiparisUyarisi = d.siparisUyarisi;
        m_cevap = d.cevap;
        sepetBakildi = 0;
        // A driver left waiting when no dialog opened acts on no later case's dialog.
        auto acildi = std::make_shared<bool>(false);
        // aktif switches the driver off after its case. Otherwise a driver still waiting, because
        // no dialog opened, could act on a later case's dialog.
        auto aktif = std::make_shared<bool>(true);
        adiVerilenModalPencere("frmSiparisEkle", [acildi, aktif](QWidget *w) {
            if (!*aktif)
                return;
            *acildi = true;
            static_cast<QDialog *>(w)->reject();
        }, 300);
        // Always false: the driver rejects any dialog that opens, so no case writes a row.
        EXPECT_FALSE(ekleme.SiparisEkle(stok, "liste"));
        *aktif = false;
        EXPECT_EQ(*acildi, d.dialog);
        EXPECT_EQ(sepetBakildi, d.dialog ? 1 : 0);
        EXPECT_EQ(mesajMetinleri(), d.mesajlar);
    }
    // After all the cases, nothing was written for the product.
    EXPECT_TRUE(sepet(stok).isEmpty());
}

// The real product record: a product no longer in the catalogue opens nothing and writes
// nothing; a warning answered No writes nothing.
TEST_P(TfrmSiparisEkleTest, UnknownProductAndWarningWriteNothing)
{
    // A code absent from the catalogue gives the not-found message of type Dikkat and writes
    // nothing.
    EXPECT_FALSE(m_ekleme->SiparisEkle("YOK-0000", "liste"));
    EXPECT_EQ(mesajMetinleri(), QStringList{urunBulunamadiMesaji("YOK-0000")});
    EXPECT_EQ(m_mesajlar[0].mesajTuru, MesajTuru::Dikkat);
    EXPECT_TRUE(sepet("YOK-0000").isEmpty());

    // The first catalogue product with a non-empty UYARI, whose warning comes up as a question.
    const QString uyarili = satirlar("SELECT STOK_KODU FROM TB_STOKSABIT WHERE UYARI <> '' ORDER BY STOK_KODU")
                                .value(0)
                                .value(0)
                                .toString();
    ASSERT_FALSE(uyarili.isEmpty());
    m_mesajlar.clear();
    // Answering No to the warning question ends the entry before any dialog, and nothing is
    // written.
    m_cevap = false;
    EXPECT_FALSE(m_ekleme->SiparisEkle(uyarili, "liste"));
    ASSERT_EQ(m_mesajlar.size(), 1);
    EXPECT_EQ(m_mesajlar[0].tur, MesajOlayi::Tur::Soru);
    EXPECT_TRUE(sepet(uyarili).isEmpty());
}

// The shell: the search page's request opens the dialog, which mirrors the search grid's
// columns, and a written row is announced for the basket page.
TEST_P(TfrmSiparisEkleTest, TheShellAnswersTheSearchPagesRequest)
{
    // The main window needs a program folder, so a temporary one is provided for the test.
    GeciciProgramKlasoru klasor;
    TfrmListeMain pencere(*m_oturum);
    QSignalSpy degisti(&pencere, &TfrmListeMain::sepetDegisti);
    AramaIzgarasi *izgara = pencere.aramaSayfasi()->izgara();
    // The list price column is hidden and the net cost column is shown in the search grid. The
    // dialog must mirror this in its own price fields.
    izgara->gorunum()->setColumnHidden(izgara->kolonSirasi("grdAramaViewListeFiyati"), true);
    izgara->gorunum()->setColumnHidden(izgara->kolonSirasi("grdAramaViewNetMaliyet"), false);
    const QString stok = urun(false);
    bool listeFiyati = true, netFiyat = false;
    adiVerilenModalPencere("frmSiparisEkle", [&](QWidget *w) {
        listeFiyati = w->findChild<QLineEdit *>("numListeFiyati")->isVisible();
        netFiyat = w->findChild<QLineEdit *>("numNetFiyat")->isVisible();
        yaz(static_cast<TfrmSiparisEkle *>(w), "2");
    }, 300);
    // Emitting the search page's request is enough: the main window opens the dialog, and the
    // driver above fills it in.
    emit pencere.aramaSayfasi()->sepeteEkleIstendi(stok, "liste");
    EXPECT_FALSE(listeFiyati);
    EXPECT_TRUE(netFiyat);
    // The written row is announced once through the main window's sepetDegisti for the basket
    // page.
    EXPECT_EQ(degisti.count(), 1);
    ASSERT_EQ(sepet(stok).size(), 1);
    EXPECT_EQ(sepet(stok)[0].value("miktar").toDouble(), 2);
}

// Runs every test of the suite once for each engine in MotorlarListesi, named by MotorTestAdi.
INSTANTIATE_TEST_SUITE_P(Motorlar, TfrmSiparisEkleTest, ::testing::ValuesIn(MotorlarListesi()), MotorTestAdi());

} // namespace
