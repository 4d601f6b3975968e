#include "data/SunucuImleci.h"

#include "data/Baglanti.h"
#include "data/IfadeCevirici.h"
#include "data/SqlSozcukleri.h"
#include "data/VeritabaniHatasi.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>

namespace {

const QString imlecAdi = QStringLiteral("dorvex_imlec");

// The DECLARE statement with the values written in as literals. PostgreSQL prepares no
// DECLARE, so nothing can be bound to it; the literals are the driver's own (formatValue,
// with the quoting and escaping of the session's settings), exactly as QPSQL itself hands a
// prepared statement's bound values to the server (EXECUTE with formatted values). Values
// arrive as motorDegeri makes them (text literals the server converts to the type the
// statement needs), so a statement reads a value as it would through ifadeCalistir.
QString imlecMetni(Baglanti &baglanti, const QString &tsql, const DegerBulucu &bul)
{
    const QSqlDriver *surucu = baglanti.db().driver();
    const MotorIfadesi ifade = motorIfadesi(tsql, baglanti.motor());
    const QVariantList degerler = parametreDegerleri(ifade, baglanti.motor(), bul, tsql);
    QString metin = QStringLiteral("DECLARE %1 NO SCROLL CURSOR FOR ").arg(imlecAdi) + ifade.parcalar.first();
    for (qsizetype i = 0; i < degerler.size(); ++i) {
        QSqlField alan(QString(), degerler[i].metaType());
        alan.setValue(degerler[i]);
        metin += surucu->formatValue(alan) + ifade.parcalar[i + 1];
    }
    return metin;
}

} // namespace

bool imlecIfadesiMi(const QString &tsql)
{
    for (const SqlSozcuk &s : sqlSozcukle(tsql))
        if (s.anlamliMi())
            return s.adMi("SELECT") || s.adMi("WITH") || s.adMi("VALUES") || s.adMi("TABLE") || s.isaretMi(u'(');
    return false;
}

SunucuImleci::SunucuImleci(Baglanti &sahibi, int zamanAsimiSn) : m_sahibi(sahibi)
{
    // A kept connection may have been dropped by the server meanwhile: then one new try.
    for (int deneme = 0;; ++deneme) {
        m_baglanti = m_sahibi.akisBaglantisiAl();
        try {
            if (zamanAsimiSn > 0) {
                m_baglanti->zamanAsimiAyarla(zamanAsimiSn);
                m_zamanAsimi = true;
            }
            m_baglanti->islemBaslat();
            m_islemde = true;
            return;
        } catch (const VeritabaniHatasi &h) {
            m_baglanti.reset();
            m_zamanAsimi = false;
            if (!h.baglantiHatasi() || deneme > 0)
                throw;
        }
    }
}

SunucuImleci::~SunucuImleci()
{
    birak();
}

void SunucuImleci::ac(const QString &tsql, const DegerBulucu &bul, int ilkBlok, qint64 atla)
{
    m_ifade = tsql;
    m_blok = QSqlQuery(m_baglanti->db());
    if (!m_blok.exec(imlecMetni(*m_baglanti, tsql, bul)))
        hata(m_blok, m_ifade);
    if (atla > 0) {
        if (!m_blok.exec(QStringLiteral("MOVE FORWARD %1 IN %2").arg(atla).arg(imlecAdi)))
            hata(m_blok, m_ifade);
        m_onceki = atla;
    }
    getir(ilkBlok);
}

bool SunucuImleci::sonraki(int blokBoyu)
{
    if (m_blok.next())
        return true;
    if (m_tukendi || !m_islemde)
        return false;
    m_onceki += qMax(0, m_blok.size());
    getir(blokBoyu);
    return m_blok.next();
}

void SunucuImleci::getir(int satir)
{
    satir = qMax(1, satir);
    if (!m_blok.exec(QStringLiteral("FETCH FORWARD %1 FROM %2").arg(satir).arg(imlecAdi)))
        hata(m_blok, m_ifade);
    m_tukendi = m_blok.size() < satir;
    if (m_tukendi) // the rows are all here: no transaction stays open for them
        bitir();
}

void SunucuImleci::bitir()
{
    m_islemde = false;
    try {
        m_baglanti->islemOnayla();
    } catch (const VeritabaniHatasi &h) {
        if (h.baglantiHatasi())
            m_baglanti.reset();
        throw;
    }
}

void SunucuImleci::hata(const QSqlQuery &q, const QString &ifade)
{
    const VeritabaniHatasi h = VeritabaniHatasi::sqlHatasindan(q.lastError(), ifade, q.driver());
    m_blok = QSqlQuery();
    m_tukendi = true;
    if (h.baglantiHatasi()) {
        m_baglanti.reset(); // lost: not kept for the next cursor
    } else if (m_islemde) {
        m_islemde = false;
        geriAl();
    }
    throw h;
}

void SunucuImleci::geriAl()
{
    while (m_baglanti->islemde())
        m_baglanti->islemGeriAl();
}

void SunucuImleci::birak() noexcept
{
    birak(true);
}

void SunucuImleci::iptal() noexcept
{
    birak(false);
}

void SunucuImleci::birak(bool onayla) noexcept
{
    m_blok = QSqlQuery(); // before the connection may go
    if (!m_baglanti)
        return;
    try {
        if (m_islemde) {
            m_islemde = false;
            if (onayla)
                m_baglanti->islemOnayla();
            else
                geriAl();
        }
        if (m_zamanAsimi) {
            m_zamanAsimi = false;
            m_baglanti->zamanAsimiAyarla(0);
        }
        m_sahibi.akisBaglantisiniBirak(std::move(m_baglanti));
    } catch (...) {
        m_baglanti.reset();
    }
}
