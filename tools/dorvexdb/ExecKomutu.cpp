/*
 * Runs SQL statements through Sorgu on a Baglanti and writes the results to a text stream as
 * tab-separated lines. The helpers in the anonymous namespace turn command-line values into typed
 * QVariants, bind them to the query, and format single cells. calistir prints a header line, then
 * the rows, then "@NAME<TAB>VALUE" for each bound parameter the query reports an output for. olc
 * prepares one query, reruns it a given number of times while fetching every row, and prints the
 * minimum, median and 95th percentile time.
 */
#include "ExecKomutu.h"

#include "data/Sorgu.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSqlField>
#include <QSqlRecord>
#include <algorithm>
#include <vector>

namespace {
// Tabs and line breaks inside a value become spaces, so a cell can never split the tab-separated
// layout. A null value prints as the word NULL, which looks the same as the text "NULL".
QString hucre(const QVariant &deger)
{
    if (deger.isNull())
        return QStringLiteral("NULL");
    QString metin = deger.toString();
    // Keep one row per line whatever the data holds.
    metin.replace('\t', ' ').replace('\n', ' ').replace('\r', ' ');
    return metin;
}

QVariant degerCoz(const QString &metin)
{
    // Allows at most 18 digits, so toLongLong can never overflow a qlonglong. A 19-digit number
    // matches neither pattern and stays text.
    static const QRegularExpression tamsayi(QStringLiteral("^-?\\d{1,18}$"));
    static const QRegularExpression ondalik(QStringLiteral("^-?\\d+\\.\\d+$"));
    // Checked before every typed form, so "text:42" gives the string "42" and "text:NULL" gives
    // the string "NULL".
    if (metin.startsWith(QLatin1String("text:")))
        return metin.mid(5);
    if (metin.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0)
        return QVariant(QMetaType(QMetaType::QString));
    // Only the lowercase words are booleans; "True" falls through and stays text.
    if (metin == QLatin1String("true") || metin == QLatin1String("false"))
        return metin == QLatin1String("true");
    if (tamsayi.match(metin).hasMatch()) {
        const qlonglong sayi = metin.toLongLong();
        // For example, "42" becomes an int and "3000000000" (above INT_MAX) becomes a qlonglong.
        return sayi >= INT_MIN && sayi <= INT_MAX ? QVariant(int(sayi)) : QVariant(sayi);
    }
    // Needs digits on both sides of the point: "-1.5" becomes a double, while ".5" and "1." stay
    // text.
    if (ondalik.match(metin).hasMatch())
        return metin.toDouble();
    return metin;
}

void bagla(Sorgu &sorgu, const QVariantMap &parametreler)
{
    for (auto it = parametreler.cbegin(); it != parametreler.cend(); ++it)
        sorgu.bagla(it.key(), it.value());
}
}

ExecKomutu::ExecKomutu(Baglanti &baglanti, QTextStream &cikti) : m_baglanti(baglanti), m_cikti(cikti) {}

bool ExecKomutu::parametreEkle(QVariantMap &parametreler, const QString &tanim)
{
    // Returns false when there is no '=' (index -1) or the name is empty ("=5", index 0). The name
    // is trimmed but the value is not, so "A= 5" gives the text " 5". A repeated name replaces the
    // earlier value.
    const qsizetype esit = tanim.indexOf('=');
    if (esit <= 0)
        return false;
    parametreler.insert(tanim.left(esit).trimmed(), degerCoz(tanim.mid(esit + 1)));
    return true;
}

int ExecKomutu::calistir(const QString &ifade, const QVariantMap &parametreler)
{
    // Each call builds and binds a fresh query, so nothing carries over from the previous
    // statement.
    Sorgu sorgu(m_baglanti, ifade);
    bagla(sorgu, parametreler);
    sorgu.ac();
    const QSqlRecord kolonlar = sorgu.kayit();
    int satirlar = 0;
    // A statement with no result columns prints no header or rows and returns 0.
    if (kolonlar.count() > 0) {
        QStringList basliklar;
        for (int i = 0; i < kolonlar.count(); ++i)
            basliklar << kolonlar.fieldName(i);
        m_cikti << basliklar.join('\t') << '\n';
        // After ac the query stands on its first row. kayit reads the current row, and satirlar
        // counts every row printed.
        for (; !sorgu.sonda(); sorgu.sonraki(), ++satirlar) {
            const QSqlRecord satir = sorgu.kayit();
            QStringList hucreler;
            for (int i = 0; i < satir.count(); ++i)
                hucreler << hucre(satir.value(i));
            m_cikti << hucreler.join('\t') << '\n';
        }
    }
    // Every bound name is asked for an output value. Names whose value comes back invalid are left
    // out, so only output parameters print, each marked with '@'.
    for (auto it = parametreler.cbegin(); it != parametreler.cend(); ++it) {
        const QVariant cikti = sorgu.cikti(it.key());
        if (cikti.isValid())
            m_cikti << '@' << it.key() << '\t' << hucre(cikti) << '\n';
    }
    // Flushes so this statement's output is written before the next statement runs.
    m_cikti.flush();
    return satirlar;
}

void ExecKomutu::olc(const QString &ifade, const QVariantMap &parametreler, int tekrar)
{
    // The query is prepared and bound once and reopened on each run. Each timing covers ac plus
    // fetching every row; kapat falls outside it.
    std::vector<double> sureler;
    // exec in main.cpp calls olc only when tekrar is above zero, so sureler holds at least one
    // time below.
    sureler.reserve(size_t(tekrar));
    Sorgu sorgu(m_baglanti, ifade);
    bagla(sorgu, parametreler);
    for (int i = 0; i < tekrar; ++i) {
        QElapsedTimer sure;
        sure.start();
        sorgu.ac();
        while (!sorgu.sonda())
            sorgu.sonraki();
        // nsecsElapsed gives nanoseconds; dividing by 1e6 gives milliseconds.
        sureler.push_back(double(sure.nsecsElapsed()) / 1e6);
        sorgu.kapat();
    }
    std::sort(sureler.begin(), sureler.end());
    // Takes the entry at floor(oran × n), clamped to the last entry. With n = 10, the median is
    // index 5 and p95 is index 9. With n = 1, both are index 0.
    auto yuzdelik = [&](double oran) { return sureler[std::min(sureler.size() - 1, size_t(oran * double(sureler.size())))]; };
    // The statement is collapsed to single spaces and cut to 80 characters so each timing stays on
    // one line.
    m_cikti << QString("min %1 ms\tmedian %2 ms\tp95 %3 ms\t(%4 runs)\t%5\n")
                   .arg(sureler.front(), 0, 'f', 3)
                   .arg(yuzdelik(0.5), 0, 'f', 3)
                   .arg(yuzdelik(0.95), 0, 'f', 3)
                   .arg(tekrar)
                   .arg(ifade.simplified().left(80));
    m_cikti.flush();
}
