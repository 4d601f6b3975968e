#pragma once
#include <QString>
#include <QStringList>

// The maker of the program, named at the top of the error report.
inline const QString UreticiAdi = QStringLiteral("Dorvex Yazılım");

// The values of the HTML error report, as the error window shows them.
struct HataRaporuAlanlari
{
    QString company;   // the distributor's program title
    QString cariKodu;  // the current customer
    QString cariIsim;
    QString versiyon;  // the program version field
    QString zaman;     // the time field
    QString baslik;    // the main window's caption
    QString sinif;     // the error's class name
    QString gonderen;  // the class name of the object that raised it
    QString aciklama;  // the description memo
};

// The HTML report of the error window, as lines. The filled-in values are HTML-escaped so
// that an error text such as "a < b" or a customer "Öztürk & Oğulları" cannot break the page.
QStringList RaporOlustur(const HataRaporuAlanlari &alanlar);

// The text with every secret value and every "Password=…"-style connection-text part
// replaced by "****": the log and the report leave the workstation.
QString GizliBilgileriGizle(const QString &metin, const QStringList &gizliDegerler);
