/*
 * Builds the error report as a fixed list of HTML lines with every filled-in value escaped, and
 * masks secrets in a text: first each listed value, then any key=value password part.
 */
#include "common/HataRaporu.h"

#include <QRegularExpression>

QStringList RaporOlustur(const HataRaporuAlanlari &a)
{
    // Every field value, and the maker's name, goes through this escape before joining a line.
    const auto h = [](const QString &metin) { return metin.toHtmlEscaped(); };
    const QString tr = QStringLiteral("<TR>");
    // Each entry is one output line, listed in page order from the opening html tag to the closing
    // one.
    return {
        QStringLiteral("<html>"),
        QStringLiteral("<Title>Hata Bildirim Raporu</Title>"),
        QStringLiteral("<Body style=\"font-family: verdana;\">"),
        QStringLiteral("<Center>"),
        QStringLiteral("<H4>") + h(UreticiAdi),
        QStringLiteral("<br>Hata Bildirim Raporu<br><H4>"),
        QStringLiteral("<HR Style=\"Color: Red;\">"),
        QStringLiteral("<Table Width=\"100%\">"),
        tr,
        QStringLiteral("<TD Width='17%'><b>Program Türü"),
        QStringLiteral("<TD Style=\"Color: Navy;\"><b>") + h(a.company) + QStringLiteral(" Dorvex<b>"),
        tr,
        tr,
        QStringLiteral("<TD Width='17%'><b>Hata Alan Müşteri<b>"),
        QStringLiteral("<TD Style=\"Color: Navy;\"><b>") + h(a.cariKodu) + QStringLiteral(" - ") + h(a.cariIsim)
            + QStringLiteral("<b>"),
        tr,
        tr,
        QStringLiteral("<TD Width='17%'><b>Program Versiyonu"),
        QStringLiteral("<TD Style=\"Color: Navy;\"><b>") + h(a.versiyon) + QStringLiteral("<b>"),
        tr,
        QStringLiteral("<TD><b>Tarih"),
        QStringLiteral("<TD Style=\"Color: Navy;\"><B>") + h(a.zaman),
        tr,
        QStringLiteral("<TD><b>Başlık<TD>"),
        h(a.baslik),
        tr,
        QStringLiteral("<TD><b>Sınf Adı<TD>"),
        h(a.sinif),
        tr,
        QStringLiteral("<TD><b>Hatayı oluşturan<TD>"),
        h(a.gonderen),
        tr,
        QStringLiteral("<TD><b>Hata açıklaması<TD>"),
        h(a.aciklama),
        QStringLiteral("</Table>"),
        QStringLiteral("<BR><HR Style=\"Color: navy;\"> "),
        QStringLiteral("</Center>"),
        QStringLiteral("</Body>"),
        QStringLiteral("</html>"),
    };
}

QString GizliBilgileriGizle(const QString &metin, const QStringList &gizliDegerler)
{
    static const QString Gizli = QStringLiteral("****");
    QString sonuc = metin;
    // Empty values are skipped, since replacing an empty string would put the mask between every
    // pair of characters; the plain replacement is case-sensitive.
    for (const QString &deger : gizliDegerler)
        if (!deger.isEmpty())
            sonuc.replace(deger, Gizli);
    // Connection texts of any driver: Password=…, PWD=…, password='…'.
    static const QRegularExpression anahtarDeger(
        QStringLiteral(R"((\b(?:password|pwd|pass)\s*=\s*)('[^']*'|"[^"]*"|[^;\s]*))"),
        QRegularExpression::CaseInsensitiveOption);
    // Backreference 1 keeps the key and equals sign and only the value is masked: "Server=s;PWD='a
    // b';" becomes "Server=s;PWD=****;", and an unquoted value ends at the first semicolon or
    // space.
    sonuc.replace(anahtarDeger, QStringLiteral("\\1") + Gizli);
    return sonuc;
}
