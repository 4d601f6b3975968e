#include "appdb/DemoDunyaliMotorTesti.h"
#include "demo/DemoDunyasi.h"
#include "data/IfadeKatalogu.h"
#include "data/Prosedur.h"
#include "data/Sorgu.h"
#include "data/VeritabaniHatasi.h"

#include <QRegularExpression>

namespace {

// Every statement the program declares and every registered procedure runs on every
// engine against the small demo world, so that a text an engine cannot run fails here and
// not at a user's desk. Each runs in a transaction that is rolled back, so the order does
// not matter and writing statements leave the world as it was.
class IfadeKataloguCalismaTest : public DemoDunyaliMotorTesti
{
protected:
    // Statements run for an open login of the world's first customer, as at a dealer's desk:
    // procedures that take the caller from the login get past that check and run through.
    void SetUp() override
    {
        DemoDunyaliMotorTesti::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Sorgu giris(baglanti(), "INSERT INTO tb_oturum (kullanici_kodu, is_plasiyer, cari_kodu, terminal_no)"
                                " VALUES ('C0001', FALSE, 'C0001', 1) RETURNING oturum_id");
        giris.ac();
        baglanti().setOturumNo(giris.deger(0).toLongLong());
    }

    // Runs one statement with its values and rolls it back; the engine's text on failure.
    QString dene(const QString &metin, const QVariantMap &degerler)
    {
        baglanti().islemBaslat();
        QString hata;
        try {
            Sorgu q(baglanti(), metin);
            for (auto it = degerler.cbegin(); it != degerler.cend(); ++it)
                q.bagla(it.key(), it.value());
            q.ac();
            while (!q.sonda())
                q.sonraki();
        } catch (const VeritabaniHatasi &e) {
            hata = e.motorMesaji();
        }
        baglanti().islemGeriAl();
        return hata;
    }
};

// The procedure an EXEC statement calls, if any.
QString cagrilanProsedur(const QString &metin)
{
    static const QRegularExpression exec(QStringLiteral("^\\s*(?:exec\\s+)?(qp_\\w+)"),
                                         QRegularExpression::CaseInsensitiveOption);
    const auto eslesme = exec.match(metin);
    return eslesme.hasMatch() ? eslesme.captured(1).toLower() : QString();
}

QVariant ornekDeger(QMetaType::Type tur)
{
    switch (tur) {
    case QMetaType::Int:
    case QMetaType::LongLong:
        return 1;
    case QMetaType::Double:
        return 1.0;
    case QMetaType::Bool:
        return false;
    case QMetaType::QDateTime:
    case QMetaType::QDate:
        return QDateTime(QDate(2026, 6, 1), QTime(0, 0));
    default:
        return QStringLiteral("C0001");
    }
}

TEST_P(IfadeKataloguCalismaTest, EveryStatementAndProcedureRuns)
{
    QSet<QString> cagrilanlar;
    const QList<const Ifade *> ifadeler = IfadeKatalogu::hepsi();
    ASSERT_FALSE(ifadeler.isEmpty());
    for (const Ifade *ifade : ifadeler) {
        EXPECT_EQ(dene(ifade->metin(), ifade->ornekDegerler()), QString()) << ifade->ad().toStdString();
        if (const QString prosedur = cagrilanProsedur(ifade->metin()); !prosedur.isEmpty())
            cagrilanlar.insert(prosedur);
    }

    // Procedures no declared statement calls yet run with a value of each parameter's type.
    for (const QString &ad : ProsedurKaydi::adlar()) {
        if (cagrilanlar.contains(ad.toLower()))
            continue;
        const auto prosedur = ProsedurKaydi::bul(ad);
        QStringList argumanlar;
        QVariantMap degerler;
        for (const ProsedurParametresi &p : prosedur->parametreler) {
            argumanlar << ":" + p.ad;
            degerler.insert(p.ad, ornekDeger(p.tur));
        }
        EXPECT_EQ(dene("EXEC " + ad + " " + argumanlar.join(','), degerler), QString()) << ad.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Motorlar, IfadeKataloguCalismaTest, ::testing::ValuesIn(MotorlarListesi()), MotorTestAdi());

} // namespace
