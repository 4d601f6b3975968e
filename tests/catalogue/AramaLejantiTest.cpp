/*
 * Places an AramaLejanti with set rates in a plain window at three widths, with and without the
 * equivalents in-stock distinction. For each width it checks that every visible, non-empty label
 * is at least as wide as its size hint and lies inside the legend, and it counts rows by the
 * labels' top edges.
 */
#include "catalogue/AramaLejanti.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// On any screen the legend shows every caption whole: where one row is too narrow it takes
// a second, it never cuts a label and never widens the window beyond its widest entry.
TEST(AramaLejanti, EveryCaptionShowsWholeOnAWideAndANarrowWindow)
{
    for (const bool muadilVarYok : {false, true}) {
        for (const int genislik : {1900, 1280, 700}) {
            SCOPED_TRACE(genislik);
            QWidget pencere;
            auto *yerlesim = new QVBoxLayout(&pencere);
            auto *lejant = new AramaLejanti(&pencere);
            lejant->setKurlar("36,0200", "34,1500");
            lejant->setMuadilVarYok(muadilVarYok);
            yerlesim->addWidget(lejant);
            yerlesim->addStretch();
            // Checked before the resize, so the legend's minimum must fit the narrowest width
            // tried.
            EXPECT_LE(pencere.minimumSizeHint().width(), 700) << "the legend must not widen the window";
            pencere.resize(genislik, 400);
            pencere.show();
            QApplication::processEvents();

            const QRect alan = lejant->rect();
            int satirlar = 0, sonY = -100;
            for (QLabel *etiket : lejant->findChildren<QLabel *>()) {
                // Hidden and empty labels hold no caption to show, so they are skipped.
                if (!etiket->isVisibleTo(&pencere) || etiket->text().isEmpty())
                    continue;
                const QRect yer(etiket->mapTo(lejant, QPoint(0, 0)), etiket->size());
                EXPECT_GE(etiket->width(), etiket->sizeHint().width()) << etiket->text().toStdString();
                EXPECT_TRUE(alan.contains(yer)) << etiket->text().toStdString();
                // A label whose top lies more than 4 pixels below the current row's top starts a
                // new row; sonY begins at -100, so the first label always opens row one.
                if (yer.top() > sonY + 4) {
                    ++satirlar;
                    sonY = yer.top();
                }
            }
            // The middle width of 1280 is checked only for whole captions, not for a row count.
            if (genislik >= 1900)
                EXPECT_EQ(satirlar, 1) << "a wide window keeps the legend on one row";
            else if (genislik <= 700)
                EXPECT_GT(satirlar, 1);
        }
    }
}

} // namespace
