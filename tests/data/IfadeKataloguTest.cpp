/*
 * Checks IfadeKatalogu, which every Ifade joins when it is constructed and leaves when it is
 * destroyed. hepsi() lists them sorted by name, and bul() finds one by name or gives nullptr. A
 * second Ifade with a name already taken throws std::logic_error. An Ifade converts to its
 * statement text and keeps an example value of each parameter's type.
 */
#include "data/IfadeKatalogu.h"

#include <QDateTime>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// B is declared before A, so A coming first in hepsi() shows sorting by name, not by declaration
// order.
const Ifade qryKatalogDenemeB{"qryKatalogDenemeB", "SELECT DOVIZ_DEGER FROM TB_DOVIZ WHERE DOVIZ_ID = :DOVIZ_ID",
                              {{"DOVIZ_ID", 1}}};
const Ifade qryKatalogDenemeA{"qryKatalogDenemeA", "exec qp_Logout :ID", {{"ID", 1}, {"TARIH", QDateTime()}}};

TEST(IfadeKatalogu, DeclaredStatementsAreListedByName)
{
    const QList<const Ifade *> hepsi = IfadeKatalogu::hepsi();
    const qsizetype a = hepsi.indexOf(&qryKatalogDenemeA);
    const qsizetype b = hepsi.indexOf(&qryKatalogDenemeB);
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    EXPECT_LT(a, b);
    for (qsizetype i = 1; i < hepsi.size(); ++i)
        EXPECT_LT(hepsi.at(i - 1)->ad(), hepsi.at(i)->ad());

    EXPECT_EQ(IfadeKatalogu::bul(QStringLiteral("qryKatalogDenemeB")), &qryKatalogDenemeB);
    const QString metin = qryKatalogDenemeB; // used where a statement text is expected
    EXPECT_EQ(metin, QStringLiteral("SELECT DOVIZ_DEGER FROM TB_DOVIZ WHERE DOVIZ_ID = :DOVIZ_ID"));
    EXPECT_EQ(qryKatalogDenemeA.ornekDegerler().value(QStringLiteral("ID")).metaType(), QMetaType::fromType<int>());
    EXPECT_EQ(qryKatalogDenemeA.ornekDegerler().value(QStringLiteral("TARIH")).metaType(), QMetaType::fromType<QDateTime>());
}

TEST(IfadeKatalogu, SecondDeclarationOfANameIsRefused)
{
    // The refused declaration leaves the first Ifade registered under that name.
    EXPECT_THROW(Ifade("qryKatalogDenemeA", "SELECT 1"), std::logic_error);
    EXPECT_EQ(IfadeKatalogu::bul(QStringLiteral("qryKatalogDenemeA")), &qryKatalogDenemeA);
    {
        // A scoped Ifade is found while it lives and is gone once its block ends.
        const Ifade gecici{"qryKatalogGecici", "SELECT 2"};
        EXPECT_EQ(IfadeKatalogu::bul(QStringLiteral("qryKatalogGecici")), &gecici);
    }
    EXPECT_EQ(IfadeKatalogu::bul(QStringLiteral("qryKatalogGecici")), nullptr);
}

} // namespace
