#include "appdb/prosedurler/AramaDuzeltmeProsedurleri.h"

#include "appdb/AramaSozlugu.h"
#include "appdb/MetinKatlama.h"
#include "data/Baglanti.h"
#include "data/MotorLehcesi.h"
#include "data/Prosedur.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

namespace {

class Duzeltici
{
public:
    explicit Duzeltici(ProsedurBaglami &b) : m_b(b), m_l(MotorLehcesi::icin(b.baglanti().motor())) {}

    // The spelling to put in place of a typed word; empty: the word stays.
    QString duzeltme(const QString &kelime)
    {
        const QString katli = engChange(kelime);
        if (!AramaSozlugu::sozlukKelimesiMi(katli))
            return {};
        const auto bilinen = m_sonuclar.constFind(katli);
        if (bilinen != m_sonuclar.cend())
            return *bilinen;
        const QString sonuc = sozluktenBulunur(katli) ? QString() : enYakini(katli);
        m_sonuclar.insert(katli, sonuc);
        return sonuc;
    }

private:
    // Whether a word of the vocabulary holds the folded word: the key first, then the
    // vocabulary itself (thousands of short words, never the products).
    bool sozluktenBulunur(const QString &katli)
    {
        const QVariantMap p{{QStringLiteral("SOZLUK_KELIME"), katli}};
        QSqlQuery tam = m_b.calistir(QStringLiteral("SELECT COUNT(*) FROM tb_aramasozluk WHERE KELIME = :SOZLUK_KELIME"), p);
        if (tam.next() && tam.value(0).toInt() > 0)
            return true;
        QSqlQuery icinde = m_b.calistir(QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM tb_aramasozluk s WHERE %1 LIMIT 1) x")
                                            .arg(m_l.icerir(QStringLiteral("s.KELIME"), QStringLiteral(":SOZLUK_KELIME"))),
                                        p);
        return icinde.next() && icinde.value(0).toInt() > 0;
    }

    // The vocabulary word one edit away that most products hold; empty when none is.
    QString enYakini(const QString &katli)
    {
        const QString adaylar = QString::fromUtf8(
            QJsonDocument(QJsonArray::fromStringList(AramaSozlugu::birDuzeltmeUzagi(katli))).toJson(QJsonDocument::Compact));
        // The candidates drive the join: one seek on the key each.
        QSqlQuery q = m_b.calistir(QStringLiteral("SELECT s.YAZIM FROM %1 CROSS JOIN tb_aramasozluk s WHERE s.KELIME = a.value"
                                                  " ORDER BY s.ADET DESC, s.KELIME LIMIT 1")
                                       .arg(m_l.metinDizisi(QStringLiteral(":SOZLUK_ADAYLAR"), QStringLiteral("a"))),
                                   {{QStringLiteral("SOZLUK_ADAYLAR"), adaylar}});
        return q.next() ? q.value(0).toString() : QString();
    }

    ProsedurBaglami &m_b;
    const MotorLehcesi &m_l;
    QHash<QString, QString> m_sonuclar; // folded word -> its replacement ('' none)
};

void qp_AramaDuzeltme(ProsedurBaglami &b)
{
    const QString metin = b.girdi(QStringLiteral("METIN")).toString();
    Duzeltici duzeltici(b);
    static const QRegularExpression kelime(QStringLiteral("\\S+"));
    QString sonuc;
    bool duzeltildi = false;
    qsizetype son = 0;
    for (auto it = kelime.globalMatch(metin); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        sonuc += metin.mid(son, m.capturedStart() - son);
        const QString yerine = duzeltici.duzeltme(m.captured());
        duzeltildi = duzeltildi || !yerine.isEmpty();
        sonuc += yerine.isEmpty() ? m.captured() : yerine;
        son = m.capturedEnd();
    }
    sonuc += metin.mid(son);
    b.sonuc(QStringLiteral("SELECT CAST(:DUZELTME_METNI AS VARCHAR(400)) AS DUZELTME"),
            {{QStringLiteral("DUZELTME_METNI"), duzeltildi ? sonuc : QStringLiteral("")}});
}

} // namespace

void aramaDuzeltmeProsedurleriniKaydet()
{
    ProsedurKaydi::ekle({"qp_AramaDuzeltme", {ProsedurParametresi{"METIN", QMetaType::QString}}, false, qp_AramaDuzeltme});
}
