/*
 * Tests the lookup dialogs that TRehber builds, once per database engine. For every configured
 * kind the tests open the dialog, search, and then check the row count against the source table,
 * the sort order, the value returned for the picked row, the default button and the column widths.
 * They also cover literal matching of typed text, restriction fragments and the modal answers. The
 * fixture adds the literal customers after the engine fixture's setup. Its helpers open a shown,
 * active dialog, read a grid column by index, and type a name and press Enter. A last test without
 * the engine fixture checks each kind's layout against its definition, using a default connection.
 */
#include "PencereSurucu.h"
#include "appdb/DemoDunyaliMotorTesti.h"
#include "demo/DemoDunyasi.h"
#include "common/Mesajlar.h"
#include "data/Sorgu.h"
#include "ui/rehber/TBaseRehberForm.h"
#include "ui/rehber/TRehber.h"

#include <QDateTime>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <memory>

namespace {

// Fixture parameterized by database engine, on top of the demo-world engine test.
class TBaseRehberFormTest : public DemoDunyaliMotorTesti
{
protected:
    void SetUp() override
    {
        DemoDunyaliMotorTesti::SetUp();
        // A skipped or failed base setup leaves nothing to insert into, so the customers are only
        // added after a good setup.
        if (IsSkipped() || HasFatalFailure())
            return;
        carileriEkle(LiteralCariler);
    }

    // The dialog of a kind, shown and active, as a caller would get it.
    std::unique_ptr<TBaseRehberForm> ac(TRehberListType tur, const QStringList &kisit = {})
    {
        // olustur hands back a raw pointer, and the unique_ptr owns the dialog from here on.
        std::unique_ptr<TBaseRehberForm> form(TRehber::olustur(tur, kisit, baglanti()));
        form->show();
        form->activateWindow();
        // EXPECT rather than ASSERT, so the form is returned even when activation times out; the
        // focus checks later depend on the window being active.
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        return form;
    }

    static QTableView *grid(QWidget *form) { return form->findChild<QTableView *>("grdRehber"); }

    // The values of a grid column, by the column's caption.
    static QStringList kolon(QWidget *form, int sutun)
    {
        QStringList degerler;
        // Reads the model, not the painted cells, so rows scrolled out of view are included too.
        const QAbstractItemModel *m = grid(form)->model();
        for (int r = 0; r < m->rowCount(); ++r)
            degerler << m->index(r, sutun).data().toString();
        return degerler;
    }

    // Types the text into the customer lookup's name field and presses Enter there.
    QSet<QString> isimleAra(TBaseRehberForm *form, const QString &yazilan)
    {
        auto *alan = form->findChild<QLineEdit *>("cari_isim");
        alan->setFocus();
        alan->setText(yazilan);
        // Enter in a filled search field runs the search; the test below asserts that it does not
        // close the dialog.
        QTest::keyClick(alan, Qt::Key_Return);
        // Column 0 holds the customer code. The set ignores row order and merges duplicates.
        const QStringList kodlar = kolon(form, 0);
        return QSet<QString>(kodlar.cbegin(), kodlar.cend());
    }

    // First column of the first record as a 64-bit integer, used here for COUNT(*).
    qint64 sayi(const QString &sql)
    {
        Sorgu q(baglanti(), sql);
        q.ac();
        return q.kayit().value(0).toLongLong();
    }

};

// A grid cell as something that sorts the way the engine sorted it: a number, a date or
// the text itself.
QVariant siralamaDegeri(const QString &metin)
{
    bool sayiMi = false;
    // Turkish number rules: comma decimal, dot grouping. So "1.234,5" compares as 1234.5, not as
    // text.
    const double sayi = QLocale(QLocale::Turkish).toDouble(metin, &sayiMi);
    if (sayiMi)
        return sayi;
    // Formats are tried in order and the first valid parse wins; text that is neither a number nor
    // a date stays a string.
    for (const char *bicim : {"yyyy-MM-dd HH:mm:ss.zzz", "yyyy-MM-ddTHH:mm:ss", "dd.MM.yyyy HH:mm", "dd.MM.yyyy"}) {
        const QDateTime z = QDateTime::fromString(metin, QString::fromLatin1(bicim));
        if (z.isValid())
            return z;
    }
    return metin;
}

TEST_P(TBaseRehberFormTest, EveryKindListsItsWholeSourceSortedAndReturnsThePickedRow)
{
    // Every kind index from 0 up to RehberTuruSayisi is checked in one test; SCOPED_TRACE labels
    // each failure with the kind's name.
    for (int tur = 0; tur < RehberTuruSayisi; ++tur) {
        const RehberTanimi *tanim = rehberTanimi(tur);
        SCOPED_TRACE(tanim->ad.toStdString());
        auto form = ac(TRehberListType(tur));
        EXPECT_EQ(form->windowTitle(), tanim->baslik);
        EXPECT_EQ(grid(form.get())->model()->rowCount(), 0) << "the grid stays empty until the first search";
        // Only kinds that name a focus field have their initial focus checked.
        if (!tanim->focusField.isEmpty()) {
            EXPECT_EQ(form->focusWidget(), form->findChild<QLineEdit *>(tanim->focusField));
        }

        form->findChild<QPushButton *>("btnBul")->click();
        // An error message from the search stops the whole test, remaining kinds included, and
        // shows the first message.
        ASSERT_TRUE(m_mesajlar.isEmpty()) << m_mesajlar.value(0).metin.toStdString();
        // tableName may carry a clause after its first space: "VW_CARIBAKIYE where 1=1" gives
        // "VW_CARIBAKIYE". With no space, indexOf is -1 and left(-1) keeps the whole name.
        const QString kaynak = tanim->tableName.left(tanim->tableName.indexOf(' '));
        const int satirlar = grid(form.get())->model()->rowCount();
        EXPECT_EQ(satirlar, sayi("SELECT COUNT(*) FROM " + kaynak));
        // At least three rows, so the sort check compares several cells and the picked middle row
        // is neither the first nor the last.
        ASSERT_GT(satirlar, 2);

        // The sort column is among the grid's columns; empty cells (NULL) sort first or
        // last depending on the engine.
        if (!tanim->sortField.isEmpty()) {
            // sortField such as "TARIH DESC": the first word is the field, and a trailing DESC
            // means descending.
            const QString siraAlani = tanim->sortField.section(' ', 0, 0);
            const bool azalan = tanim->sortField.endsWith("DESC");
            int sutun = -1;
            // The name match ignores case, and if several fields match, the last one wins.
            for (int i = 0; i < tanim->alanlar.size(); ++i)
                if (tanim->alanlar[i].alan.compare(siraAlani, Qt::CaseInsensitive) == 0)
                    sutun = i;
            ASSERT_GE(sutun, 0);
            QVariant onceki;
            for (const QString &hucre : kolon(form.get(), sutun)) {
                // Empty cells are skipped without replacing the previous value, so NULLs at either
                // end never fail the check.
                if (hucre.isEmpty())
                    continue;
                const QVariant d = siralamaDegeri(hucre);
                if (onceki.isValid()) {
                    // Ascending fails when the current cell is less than the previous one,
                    // descending when the previous is less than the current. Values of different
                    // types compare as unordered, which never counts as Less.
                    EXPECT_FALSE(azalan ? QVariant::compare(onceki, d) == QPartialOrdering::Less
                                        : QVariant::compare(d, onceki) == QPartialOrdering::Less)
                        << hucre.toStdString();
                }
                onceki = d;
            }
        }

        // Enter in the grid picks the current row's ReturnField.
        int donusSutunu = -1;
        // Unlike the sort field, ReturnField must match the field name exactly, case included.
        for (int i = 0; i < tanim->alanlar.size(); ++i)
            if (tanim->alanlar[i].alan == tanim->returnField)
                donusSutunu = i;
        ASSERT_GE(donusSutunu, 0);
        QTableView *g = grid(form.get());
        EXPECT_TRUE(g->hasFocus()) << "the search moves the focus to the grid";
        // While the grid holds the focus, Bul must not be the default button, or Enter would
        // search again instead of picking the row.
        EXPECT_FALSE(form->findChild<QPushButton *>("btnBul")->isDefault());
        // The middle row: with 7 rows, 7 / 2 picks row 3.
        g->setCurrentIndex(g->model()->index(satirlar / 2, 0));
        QTest::keyClick(g, Qt::Key_Return);
        EXPECT_EQ(form->result(), QDialog::Accepted);
        // The returned value must equal the model's ReturnField cell in that same row.
        EXPECT_EQ(form->ReturnValue, kolon(form.get(), donusSutunu).at(satirlar / 2));
        EXPECT_FALSE(form->ReturnValue.isEmpty());
    }
}

TEST_P(TBaseRehberFormTest, TypedTextFindsWhatItLiterallySaysInEitherLetterForm)
{
    // Each case gives the typed name and the exact set of codes it must find. Quotes, percent,
    // underscore and brackets must match as literal characters, and upper- and lower-case forms
    // must find the same customer.
    const struct
    {
        const char *yazilan;
        QSet<QString> kodlar;
    } durumlar[] = {
        {"O'Neil", {"ZZ901"}},
        {"%50", {"ZZ901"}},
        {"0_O", {"ZZ901"}},
        {"o'neil %50_oto", {"ZZ901"}},
        {"[Merkez]", {"ZZ906"}},
        {"kaşıkçıoğlu", {"ZZ904"}},
        {"KAŞIKÇIOĞLU", {"ZZ904"}},
        {"KuÞdýlý", {"ZZ905"}},
        {"kuşdili", {"ZZ905"}},
    };
    auto form = ac(rbCari);
    for (const auto &d : durumlar) {
        EXPECT_EQ(isimleAra(form.get(), QString::fromUtf8(d.yazilan)), d.kodlar) << d.yazilan;
        // The dialog is checked after every case, so a search that closed it fails at the case
        // that did it.
        EXPECT_TRUE(form->isVisible()) << "Enter in a search field searches, it does not close";
    }
    EXPECT_TRUE(m_mesajlar.isEmpty());

    // Two filled fields must both hold.
    form->findChild<QLineEdit *>("cari_kod")->setText("ZZ90");
    // With the code field holding "ZZ90", only names that also match the code prefix are left: two
    // customers.
    EXPECT_EQ(isimleAra(form.get(), "ONeil"), (QSet<QString>{"ZZ902", "ZZ903"}));
    // A third filled field narrows the same name search down to one code.
    form->findChild<QLineEdit *>("PLASIYER_KODU")->setText("p99");
    EXPECT_EQ(isimleAra(form.get(), "ONeil"), (QSet<QString>{"ZZ902"}));
}

TEST_P(TBaseRehberFormTest, RestrictionFragmentsLimitTheCustomerLookupAndABadOneKeepsTheDialogOpen)
{
    {
        // Each fragment begins with AND and narrows the customer query. An empty name search
        // returns every row the fragment allows.
        auto form = ac(rbCari, {"AND CARI_KOD IN (SELECT cari_kod FROM tb_carisabit WHERE PLASIYER_KODU = 'P99')"});
        EXPECT_EQ(isimleAra(form.get(), ""), (QSet<QString>{"ZZ901", "ZZ902"}));
        EXPECT_EQ(isimleAra(form.get(), "150"), (QSet<QString>{"ZZ902"}));
    }
    {
        // With two fragments, both conditions must hold.
        auto form = ac(rbCari, {"AND CARI_KOD IN (SELECT cari_kod FROM tb_carisabit WHERE PLASIYER_KODU = 'P99')",
                                "AND CARI_KOD <> 'ZZ902'"});
        EXPECT_EQ(isimleAra(form.get(), ""), (QSet<QString>{"ZZ901"}));
    }

    // A fragment that names an unknown column makes the search fail.
    auto form = ac(rbCari, {"AND YOK_BOYLE_KOLON = 1"});
    EXPECT_TRUE(isimleAra(form.get(), "").isEmpty());
    // Exactly one warning is raised. Beyond the "Hata : " prefix (7 characters), a size over 8
    // means at least two characters of detail follow it.
    ASSERT_EQ(m_mesajlar.size(), 1);
    EXPECT_TRUE(m_mesajlar[0].metin.startsWith("Hata : ")) << m_mesajlar[0].metin.toStdString();
    EXPECT_GT(m_mesajlar[0].metin.size(), 8);
    EXPECT_EQ(m_mesajlar[0].mesajTuru, MesajTuru::Dikkat);
    EXPECT_TRUE(form->isVisible());
    // The dialog stays open and has not been accepted; its result is still 0.
    EXPECT_EQ(form->result(), 0);
}

// RehberCreate as callers use it: modal, answered through the dialog's own widgets.
TEST_P(TBaseRehberFormTest, ModalLookupReturnsThePickOrNothing)
{
    // The six ways the user answers the modal lookup; BosGridTamam presses Tamam before any
    // search.
    enum Cevap { EnterIleSec, CiftTiklaSec, TamamIleSec, IptalEt, EscIleKapat, BosGridTamam };
    const struct
    {
        Cevap cevap;
        int beklenenSonuc;
        const char *beklenenKod;
    } durumlar[] = {
        {EnterIleSec, QDialog::Accepted, "ZZ905"},  {CiftTiklaSec, QDialog::Accepted, "ZZ905"},
        {TamamIleSec, QDialog::Accepted, "ZZ905"},  {IptalEt, QDialog::Rejected, ""},
        {EscIleKapat, QDialog::Rejected, ""},       {BosGridTamam, QDialog::Rejected, ""},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(int(d.cevap));
        // Set inside the handler when Tamam on the empty grid left the dialog open; checked after
        // the call returns.
        bool kaldi = false;
        // Registered before RehberCreate because the modal call blocks until the handler has
        // answered.
        sonrakiModalPencere([&](QWidget *pencere) {
            auto *alan = pencere->findChild<QLineEdit *>("cari_isim");
            EXPECT_EQ(pencere->focusWidget(), alan);
            auto *tamam = pencere->findChild<QPushButton *>("btnTamam");
            // Tamam on an empty grid does not close the dialog, so İptal closes it, and the
            // expected result is Rejected with an empty code.
            if (d.cevap == BosGridTamam) {
                tamam->click();
                kaldi = pencere->isVisible();
                pencere->findChild<QPushButton *>("btnIptal")->click();
                return;
            }
            // This partial name finds only ZZ905, so whichever row is current, the pick is that
            // code.
            alan->setText("kuşdil");
            QTest::keyClick(alan, Qt::Key_Return);
            QTableView *g = pencere->findChild<QTableView *>("grdRehber");
            switch (d.cevap) {
            case EnterIleSec:
                QTest::keyClick(g, Qt::Key_Return);
                break;
            case CiftTiklaSec: {
                // Column 1 of the first row.
                const QRect hucre = g->visualRect(g->model()->index(0, 1));
                // The view takes a double click only on the cell the press went to.
                QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, hucre.center());
                QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, hucre.center());
                break;
            }
            case TamamIleSec:
                tamam->click();
                break;
            case IptalEt:
                pencere->findChild<QPushButton *>("btnIptal")->click();
                break;
            case EscIleKapat:
                QTest::keyClick(g, Qt::Key_Escape);
                break;
            default:
                break;
            }
            // A dialog the answer failed to close fails the case instead of hanging the run.
            if (pencere->isVisible())
                static_cast<QDialog *>(pencere)->done(-1);
        });
        // Starts non-empty, so the test sees that a rejected lookup clears it instead of leaving
        // the old value.
        QString sonuc = "önceki";
        const int donen = TRehber::RehberCreate(rbCari, true, sonuc, {}, baglanti());
        EXPECT_EQ(donen, d.beklenenSonuc);
        EXPECT_EQ(sonuc, QString::fromUtf8(d.beklenenKod));
        if (d.cevap == BosGridTamam) {
            EXPECT_TRUE(kaldi) << "Tamam on an empty grid does nothing";
        }
    }
}

TEST_P(TBaseRehberFormTest, BulIsTheDefaultButtonExceptWhileTheGridHasTheFocus)
{
    auto form = ac(rbMusteri);
    // Bul is the default button at first, loses that while the grid has the focus after a search,
    // and gets it back when a search field takes the focus.
    auto *bul = form->findChild<QPushButton *>("btnBul");
    EXPECT_TRUE(bul->isDefault());
    bul->click();
    EXPECT_TRUE(grid(form.get())->hasFocus());
    EXPECT_FALSE(bul->isDefault());
    form->findChild<QLineEdit *>("KOSUL_KODU")->setFocus();
    EXPECT_TRUE(bul->isDefault());
}

// After a search every column but the name shows the rows on screen whole (codes, phones,
// districts), and the name column takes the room left, so no space stays empty on the right.
TEST_P(TBaseRehberFormTest, KeyColumnsShowTheirRowsWholeAndTheNameTakesTheRest)
{
    for (int tur = 0; tur < RehberTuruSayisi; ++tur) {
        const RehberTanimi *tanim = rehberTanimi(tur);
        SCOPED_TRACE(tanim->ad.toStdString());
        // The name column is taken as the widest configured column; when widths tie, the first one
        // is kept.
        int ad = 0; // the name: the widest column as configured
        for (int i = 1; i < tanim->alanlar.size(); ++i)
            if (tanim->alanlar[i].genislik > tanim->alanlar[ad].genislik)
                ad = i;
        auto form = ac(TRehberListType(tur));
        form->findChild<QPushButton *>("btnBul")->click();
        QTableView *g = grid(form.get());
        ASSERT_GT(g->model()->rowCount(), 0);
        // rowAt the viewport's bottom pixel is the last row on screen. It is -1 when the rows end
        // above that pixel, and then the model's last row is used.
        const int sonSatir = g->rowAt(g->viewport()->height() - 1) >= 0 ? g->rowAt(g->viewport()->height() - 1)
                                                                       : g->model()->rowCount() - 1;
        const QFontMetrics yazi(g->font());
        // Padding the text must fit within: the focus frame margin plus one pixel on each side. A
        // margin of 2 gives 6 pixels.
        const int kenar = 2 * (g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1);
        int digerleri = 0;
        for (int k = 0; k < g->model()->columnCount(); ++k) {
            if (k == ad)
                continue;
            // The widths of every column except the name are summed for the fill check below.
            digerleri += g->columnWidth(k);
            for (int r = 0; r <= sonSatir; ++r) {
                const QString metin = g->model()->index(r, k).data().toString();
                EXPECT_GE(g->columnWidth(k), yazi.horizontalAdvance(metin) + kenar)
                    << tanim->alanlar[k].alan.toStdString() << " \"" << metin.toStdString() << "\"";
            }
        }
        // The fill rule only applies when the other columns plus the name's configured width fit
        // the viewport.
        if (digerleri + tanim->alanlar[ad].genislik <= g->viewport()->width()) {
            EXPECT_EQ(digerleri + g->columnWidth(ad), g->viewport()->width()) << "the name fills the rest";
        }
    }
}

// Each parameterized test above runs once per engine in MotorlarListesi, named by MotorTestAdi.
INSTANTIATE_TEST_SUITE_P(Motorlar, TBaseRehberFormTest, ::testing::ValuesIn(MotorlarListesi()), MotorTestAdi());

// The dialog's layout for a kind: captions, fields, columns and width as configured.
TEST(TBaseRehberFormYerlesimTest, EveryKindHasItsFieldsCaptionsColumnsAndWidth)
{
    // A connection with default settings: the layout is built without running a search.
    Baglanti baglanti{BaglantiAyarlari{}};
    for (int tur = 0; tur < RehberTuruSayisi; ++tur) {
        const RehberTanimi *tanim = rehberTanimi(tur);
        SCOPED_TRACE(tanim->ad.toStdString());
        std::unique_ptr<TBaseRehberForm> form(TRehber::olustur(tur, {}, baglanti));
        EXPECT_EQ(form->width(), tanim->genislik);
        // fPos equals the number of fields, and 0 for a kind with no definition.
        EXPECT_EQ(form->fPos, tanim->alanlar.size());
        QTableView *g = form->findChild<QTableView *>("grdRehber");
        ASSERT_EQ(g->model()->columnCount(), tanim->alanlar.size());
        EXPECT_EQ(g->editTriggers(), QAbstractItemView::NoEditTriggers);
        EXPECT_EQ(g->selectionBehavior(), QAbstractItemView::SelectRows);
        for (int n = 0; n < tanim->alanlar.size(); ++n) {
            const RehberAlani &a = tanim->alanlar[n];
            auto *etiket = form->findChild<QLabel *>("Label" + a.alan);
            auto *alan = form->findChild<QLineEdit *>(a.alan);
            ASSERT_TRUE(etiket && alan) << a.alan.toStdString();
            EXPECT_EQ(etiket->text(), "  " + a.baslik);
            // Labels sit 44 pixels apart starting at 40, and each field 18 pixels below its label:
            // for n = 2, the label top is 128 and the field top 146.
            EXPECT_EQ(etiket->geometry().top(), 40 + 44 * n);
            EXPECT_EQ(alan->geometry(), QRect(2, 58 + 44 * n, 173, 25));
            EXPECT_EQ(g->model()->headerData(n, Qt::Horizontal).toString(), a.baslik);
            EXPECT_EQ(g->columnWidth(n), a.genislik);
        }
    }

    // Spot checks of the definitions themselves.
    const RehberTanimi *cari = rehberTanimi(rbCari);
    EXPECT_EQ(cari->tableName, "VW_CARIBAKIYE where 1=1");
    EXPECT_EQ(cari->alanlar.size(), 9);
    EXPECT_EQ(rehberTanimi(rbTumAcikSepet)->alanlar[1].genislik, 300);
    EXPECT_EQ(rehberTanimi(rbMuadil)->alanlar.last().alan, "MUADIL_GRUP");
    EXPECT_EQ(rehberTanimi(rbMusteriSiparis)->sortField, "TARIH DESC");
    // One past the last kind has no definition, yet olustur still builds a dialog, with no fields.
    EXPECT_EQ(rehberTanimi(RehberTuruSayisi), nullptr);
    std::unique_ptr<TBaseRehberForm> bos(TRehber::olustur(RehberTuruSayisi, {}, baglanti));
    EXPECT_EQ(bos->fPos, 0);
}

} // namespace
