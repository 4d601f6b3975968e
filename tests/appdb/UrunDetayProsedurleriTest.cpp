/*
 * Checks the product-detail procedures qp_GetStokOEM and qp_KatalogListesi on each engine, both
 * with rows the tests insert and against the demo data. calistir writes rows with named bindings,
 * and metinler reads one column of every result row as text.
 */
#include "appdb/DemoDunyaliMotorTesti.h"
#include "data/Sorgu.h"

namespace {

class UrunDetayProsedurleriTest : public DemoDunyaliMotorTesti
{
protected:
    void calistir(const QString &sql, const QVariantMap &p = {})
    {
        Sorgu q(baglanti(), sql);
        for (auto it = p.cbegin(); it != p.cend(); ++it)
            q.bagla(it.key(), it.value());
        q.calistir();
    }
    // kolon picks the column; the address check reads the catalogue address as column 1.
    QStringList metinler(const QString &sql, const QVariantMap &p = {}, int kolon = 0)
    {
        QStringList liste;
        for (const QSqlRecord &r : satirlar(sql, p))
            liste << r.value(kolon).toString();
        return liste;
    }
};

TEST_P(UrunDetayProsedurleriTest, OemNumbersNameTheirMakerInMakerOrder)
{
    const char *ekle = "INSERT INTO tb_stokoem (STOK_KODU, OEM_NO, MARKA) VALUES (:K, :O, :M)";
    calistir(ekle, {{"K", "OEM-TEST"}, {"O", "7701 208 265"}, {"M", "RENAULT"}});
    calistir(ekle, {{"K", "OEM-TEST"}, {"O", "1K0 615 301"}, {"M", "AUDI"}});
    calistir(ekle, {{"K", "OEM-TEST"}, {"O", "XX-1"}, {"M", ""}});
    calistir(ekle, {{"K", "OEM-BASKA"}, {"O", "YY-2"}, {"M", "FORD"}});

    // A number with no maker comes first and bare; then come the makers in alphabetical order,
    // each maker in parentheses after two spaces. The other product's number is left out.
    EXPECT_EQ(metinler("exec qp_GetStokOEM :STOKKODU", {{"STOKKODU", "OEM-TEST"}}),
              (QStringList{"XX-1", "1K0 615 301  (AUDI)", "7701 208 265  (RENAULT)"}));
    EXPECT_TRUE(metinler("exec qp_GetStokOEM :STOKKODU", {{"STOKKODU", "YOK-BOYLE-URUN"}}).isEmpty());
}

TEST_P(UrunDetayProsedurleriTest, DemoProductsShowEveryOemNumberOfTheirOwn)
{
    const QString kod = satirlar("SELECT MIN(STOK_KODU) FROM tb_stokoem").value(0).value(0).toString();
    ASSERT_FALSE(kod.isEmpty());
    const QStringList numaralar = metinler("SELECT OEM_NO FROM tb_stokoem WHERE STOK_KODU = :K", {{"K", kod}});
    const QStringList bilgiler = metinler("exec qp_GetStokOEM :STOKKODU", {{"STOKKODU", kod}});
    // An equal count rules out extra or repeated lines, and each demo number must begin one of the
    // lines.
    ASSERT_EQ(bilgiler.size(), numaralar.size());
    for (const QString &no : numaralar)
        EXPECT_TRUE(std::any_of(bilgiler.cbegin(), bilgiler.cend(), [&](const QString &b) { return b.startsWith(no); }))
            << no.toStdString();
}

TEST_P(UrunDetayProsedurleriTest, CatalogueListHasTheActiveSuppliersWithAnAddressInTheirOrder)
{
    // Clearing every address first leaves only the inserted suppliers eligible.
    calistir("UPDATE tb_marka SET KATALOG_ADRES = NULL");
    const char *ekle = "INSERT INTO tb_marka (MARKA, MARKA_ADI, KATALOG_ADRES, SIRA, AKTIF) VALUES (:M, :A, :K, :S, :F)";
    calistir(ekle, {{"M", "ZZZ"}, {"A", QVariant(QMetaType::fromType<QString>())}, {"K", "http://127.0.0.1/z"}, {"S", 0}, {"F", true}});
    calistir(ekle, {{"M", "AAA"}, {"A", "Aaa Parça"}, {"K", "http://127.0.0.1/a"}, {"S", 500}, {"F", true}});
    calistir(ekle, {{"M", "KAPALI"}, {"A", "Kapalı"}, {"K", "http://127.0.0.1/k"}, {"S", 1}, {"F", false}});
    calistir(ekle, {{"M", "BOS"}, {"A", "Boş"}, {"K", ""}, {"S", 2}, {"F", true}});

    const QList<QSqlRecord> liste = satirlar("EXEC qp_KatalogListesi");
    // ZZZ at SIRA 0 comes before AAA at 500. KAPALI is left out as inactive and BOS for its empty
    // address. katalogisim carries the MARKA code, since AAA shows AAA and not its MARKA_ADI.
    ASSERT_EQ(liste.size(), 2);
    EXPECT_EQ(liste[0].value("katalogisim").toString(), "ZZZ");
    EXPECT_EQ(liste[0].value("katalogadres").toString(), "http://127.0.0.1/z");
    EXPECT_EQ(liste[1].value("katalogisim").toString(), "AAA");
}

TEST_P(UrunDetayProsedurleriTest, DemoCataloguesAndPicturesStayOnThisMachine)
{
    const QStringList adresler = metinler("EXEC qp_KatalogListesi", {}, 1)
                                 + metinler("SELECT teccat_adres FROM tb_ayarlar");
    // The catalogue list and the settings table together give at least four addresses, and each
    // must be a loopback http address with a port.
    ASSERT_GE(adresler.size(), 4);
    for (const QString &a : adresler)
        EXPECT_TRUE(a.startsWith("http://127.0.0.1:")) << a.toStdString();

    // Some products have pictures of several types.
    const QStringList turler = metinler("SELECT UPPER(RIGHT(DOSYAADI,3)) AS UZANTI,BILGI FROM TBLEVRAK  WHERE KOD="
                                        "(SELECT MIN(KOD) FROM TBLEVRAK WHERE DOSYAADI LIKE '%.png')");
    // The documents of the product with the smallest code among those with a png come back as
    // their uppercased three-letter extensions; metinler reads only that first column.
    EXPECT_EQ(turler, (QStringList{"BMP", "JPG", "PNG"}));
}

INSTANTIATE_TEST_SUITE_P(Motorlar, UrunDetayProsedurleriTest, ::testing::ValuesIn(MotorlarListesi()), MotorTestAdi());

} // namespace
