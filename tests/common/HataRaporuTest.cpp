/*
 * Tests the error-reporting helpers. RaporOlustur turns a filled HataRaporuAlanlari into a fixed
 * HTML page, returned as one string per line. HataGunlugu::satir formats one log line, and
 * GizliBilgileriGizle masks password values and given secrets in message text.
 */
#include "common/HataGunlugu.h"
#include "common/HataRaporu.h"

#include <QLocale>
#include <gtest/gtest.h>

TEST(HataRaporuTest, ReportIsTheFixedPageWithTheFieldsFilledIn)
{
    HataRaporuAlanlari a;
    a.company = "Melvo Oto";
    a.cariKodu = "C0001";
    // The ampersand must come out as &amp; in the page.
    a.cariIsim = "Öztürk & Oğulları";
    a.versiyon = "1.0.0.1";
    a.zaman = "12.03.2024 14:05";
    a.baslik = "Dorvex B2B";
    a.sinif = "VeritabaniHatasi";
    a.gonderen = "QPushButton";
    // The < in the message must come out as &lt;, while its line breaks are kept as they are.
    a.aciklama = "DİKKAT! Hata Algılandı!\r\nTespit Edilen hata türü : \r\noperator does not exist: integer < text";

    const QStringList beklenen{
        "<html>",
        "<Title>Hata Bildirim Raporu</Title>",
        "<Body style=\"font-family: verdana;\">",
        "<Center>",
        "<H4>Dorvex Yazılım",
        "<br>Hata Bildirim Raporu<br><H4>",
        "<HR Style=\"Color: Red;\">",
        "<Table Width=\"100%\">",
        "<TR>",
        "<TD Width='17%'><b>Program Türü",
        "<TD Style=\"Color: Navy;\"><b>Melvo Oto Dorvex<b>",
        "<TR>",
        "<TR>",
        "<TD Width='17%'><b>Hata Alan Müşteri<b>",
        "<TD Style=\"Color: Navy;\"><b>C0001 - Öztürk &amp; Oğulları<b>",
        "<TR>",
        "<TR>",
        "<TD Width='17%'><b>Program Versiyonu",
        "<TD Style=\"Color: Navy;\"><b>1.0.0.1<b>",
        "<TR>",
        "<TD><b>Tarih",
        "<TD Style=\"Color: Navy;\"><B>12.03.2024 14:05",
        "<TR>",
        "<TD><b>Başlık<TD>",
        "Dorvex B2B",
        "<TR>",
        "<TD><b>Sınf Adı<TD>",
        "VeritabaniHatasi",
        "<TR>",
        "<TD><b>Hatayı oluşturan<TD>",
        "QPushButton",
        "<TR>",
        "<TD><b>Hata açıklaması<TD>",
        "DİKKAT! Hata Algılandı!\r\nTespit Edilen hata türü : \r\noperator does not exist: integer &lt; text",
        "</Table>",
        "<BR><HR Style=\"Color: navy;\"> ",
        "</Center>",
        "</Body>",
        "</html>",
    };
    const QStringList rapor = RaporOlustur(a);
    // The line count is checked first, so that a missing or extra line fails before the
    // line-by-line comparison, which reports 1-based line numbers.
    ASSERT_EQ(rapor.size(), 39);
    for (int i = 0; i < beklenen.size(); ++i)
        EXPECT_EQ(rapor[i], beklenen[i]) << "line " << i + 1;
}

TEST(HataRaporuTest, LogLineHasTwoSeparatorsWithNothingBetween)
{
    const QDateTime zaman(QDate(2024, 3, 12), QTime(14, 5, 9));
    // The expected date uses the system locale's short format, so it follows the machine that runs
    // the test.
    const QString tarih = QLocale::system().toString(zaman, QLocale::ShortFormat);
    // The fields are joined by " : ", with an empty field between the form and the class.
    EXPECT_EQ(HataGunlugu::satir(zaman, "TfrmListeMain", "VeritabaniHatasi", "no such table: tb_x"),
              tarih + " : TfrmListeMain :  : VeritabaniHatasi : no such table: tb_x");
    // A message keeps its line breaks; an empty form name leaves its place empty.
    EXPECT_EQ(HataGunlugu::satir(zaman, "", "AyarHatasi", "a\r\nb"), tarih + " :  :  : AyarHatasi : a\r\nb");
}

TEST(HataRaporuTest, SecretsNeverReachTheLogOrTheReport)
{
    struct Durum { const char *metin; const char *beklenen; };
    // The cases are a secret passed in the list, a Password= key in a connection string, a quoted
    // PWD value that contains spaces, and text with nothing to hide.
    const Durum durumlar[] = {
        {"password authentication failed: Gizli.123 rejected", "password authentication failed: **** rejected"},
        {"Provider=SQLOLEDB.1;User ID=sa;Password=abc;Initial Catalog=db",
         "Provider=SQLOLEDB.1;User ID=sa;Password=****;Initial Catalog=db"},
        {"host=db user=x PWD = 'a b c' dbname=y", "host=db user=x PWD = **** dbname=y"},
        {"no such table: tb_stok", "no such table: tb_stok"},
    };
    for (const Durum &d : durumlar)
        EXPECT_EQ(GizliBilgileriGizle(d.metin, {"Gizli.123", ""}), d.beklenen) << d.metin;
}
