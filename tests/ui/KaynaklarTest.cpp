/*
 * Checks embedded resources and icons. A named resource comes back as bytes and a missing one
 * throws. PNG bytes decode to a picture, or to a null picture when they are invalid. Each grid
 * value code has its own distinct icon.
 */
#include "ui/Kaynaklar.h"
#include "ui/Simgeler.h"

#include <QBuffer>
#include <gtest/gtest.h>
#include <set>
#include <stdexcept>

TEST(KaynaklarTest, NewOrderSoundIsCompiledInAndAMissingResourceFailsLoudly)
{
    const QByteArray ses = GetResourceAsPointer("SES_WAV");
    // A WAV file starts with "RIFF" and carries "WAVE" at byte 8.
    EXPECT_TRUE(ses.startsWith("RIFF"));
    EXPECT_EQ(ses.mid(8, 4), "WAVE");
    EXPECT_THROW(GetResourceAsPointer("YOK_BOYLE"), std::runtime_error);
}

TEST(KaynaklarTest, PngPictureFromBytesAndGarbageGivesAnEmptyPicture)
{
    QPixmap kaynak(4, 3);
    kaynak.fill(Qt::red);
    QByteArray png;
    QBuffer tampon(&png);
    tampon.open(QIODevice::WriteOnly);
    // Encodes a 4x3 red picture as PNG in memory to feed the loader.
    kaynak.save(&tampon, "PNG");

    EXPECT_EQ(PNGLoadImage(png).size(), QSize(4, 3));
    EXPECT_TRUE(PNGLoadImage("not a picture").isNull());
    // The first 20 bytes alone, a header with no image data, must give a null picture rather than
    // a partial one.
    EXPECT_TRUE(PNGLoadImage(png.left(20)).isNull());
    EXPECT_TRUE(PNGLoadImage(QByteArray()).isNull());
}

TEST(KaynaklarTest, EveryGridValueCodeHasItsOwnPicture)
{
    std::set<QByteArray> resimler;
    auto ekle = [&](const QPixmap &resim, const QString &ne) {
        ASSERT_FALSE(resim.isNull()) << ne.toStdString();
        QByteArray png;
        QBuffer tampon(&png);
        tampon.open(QIODevice::WriteOnly);
        resim.save(&tampon, "PNG");
        // Comparing the encoded PNG bytes catches two codes that share the same picture.
        EXPECT_TRUE(resimler.insert(png).second) << ne.toStdString() << " looks like another icon";
    };
    for (const char *kod : {"1VAR", "2KRT", "3YOL", "3ARA", "3MAL", "3TOP", "4SU", "5YOK"})
        ekle(Simgeler::stokDurumu(kod), kod);
    for (const char *k : {"1", "2", "3", "4", "12", "13", "14", "23", "24", "34", "123", "124", "134", "234", "1234"})
        ekle(Simgeler::alimSepet(k), QString("STOKICON ") + k);
    ekle(Simgeler::muadil(1), "muadil 1");
    ekle(Simgeler::muadil(2), "muadil 2");
    ekle(Simgeler::kampanya(1), "kampanya 1");
    ekle(Simgeler::kampanya(2), "kampanya 2");
    for (const auto &[resim, ad] : {std::pair{Simgeler::kampanyaAciklama(), "kmp"}, {Simgeler::tamamlayici(), "T"},
                                    {Simgeler::resim(), "resim"}, {Simgeler::stokNotu(), "not"},
                                    {Simgeler::yazdir(), "yazdir"}})
        ekle(resim, ad);

    // Unknown codes leave the cell empty.
    EXPECT_TRUE(Simgeler::stokDurumu("9XX").isNull());
    // Basket codes list digits 1..4 in ascending order. "21" reverses them and "5" is out of
    // range, so neither has a picture.
    EXPECT_TRUE(Simgeler::alimSepet("21").isNull());
    EXPECT_TRUE(Simgeler::alimSepet("5").isNull());
    EXPECT_TRUE(Simgeler::muadil(0).isNull());
}
