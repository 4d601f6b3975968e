#include "data/Sorgu.h"

#include "data/Baglanti.h"
#include "data/IfadeCalistirici.h"
#include "data/Prosedur.h"
#include "data/ProsedurCagrisi.h"
#include "data/SunucuImleci.h"
#include "data/VeritabaniHatasi.h"

#include <QScopeGuard>
#include <QSqlError>

namespace {

// A longer time-out for the duration of one run.
class ZamanAsimiKapsami
{
public:
    ZamanAsimiKapsami(Baglanti &baglanti, int sn) : m_baglanti(baglanti), m_degisti(sn > 0)
    {
        if (m_degisti)
            m_baglanti.zamanAsimiAyarla(sn);
    }
    ~ZamanAsimiKapsami()
    {
        if (!m_degisti)
            return;
        try {
            m_baglanti.zamanAsimiAyarla(0);
        } catch (const VeritabaniHatasi &) {
            // an aborted transaction refuses SET; the next run tries again
        }
    }
    ZamanAsimiKapsami(const ZamanAsimiKapsami &) = delete;
    ZamanAsimiKapsami &operator=(const ZamanAsimiKapsami &) = delete;

private:
    Baglanti &m_baglanti;
    bool m_degisti;
};

// Whether a run reads its rows from a cursor: see setSunucudaAkis.
// Whether the statement only reads and may run on another connection than its own: a
// query, or a known procedure that does not write, outside a transaction of the connection
// (whose changes a second connection cannot see). An unknown procedure fails the ordinary
// way; one that writes stays on its connection, so that its changes never wait, uncommitted,
// for a grid to be read to the end.
bool baskaBaglantidaOkunabilir(const Baglanti &baglanti, const std::optional<ProsedurCagrisi> &cagri,
                               const QString &sql)
{
    if (baglanti.islemde())
        return false;
    if (!cagri)
        return imlecIfadesiMi(sql);
    const std::shared_ptr<const Prosedur> p = ProsedurKaydi::bul(cagri->ad);
    return p && !p->yazar;
}

// Whether a run reads its rows from a cursor: see setSunucudaAkis.
bool imlectenOkunur(const Baglanti &baglanti, const std::optional<ProsedurCagrisi> &cagri, const QString &sql)
{
    return baglanti.motor() == Motor::PostgreSQL && baskaBaglantidaOkunabilir(baglanti, cagri, sql);
}

} // namespace

Sorgu::Sorgu(Baglanti &baglanti, const QString &sql) : m_baglanti(baglanti), m_sql(sql) {}

Sorgu::Sorgu(Sorgu &&) noexcept = default;

Sorgu::~Sorgu()
{
    satirlariBirak();
}

QSqlQuery &Sorgu::q()
{
    return m_imlec ? m_imlec->blok() : m_sorgu;
}

const QSqlQuery &Sorgu::q() const
{
    return m_imlec ? m_imlec->blok() : m_sorgu;
}

void Sorgu::setSunucudaAkis(bool acik, int blokBoyu)
{
    m_akisBlokBoyu = acik ? qMax(1, blokBoyu) : 0;
}

void Sorgu::setAkisBlokBoyu(int blokBoyu)
{
    if (m_akisBlokBoyu > 0)
        m_akisBlokBoyu = qMax(1, blokBoyu);
}

void Sorgu::setSql(const QString &sql)
{
    kapat();
    m_sql = sql;
    m_prosedur.clear();
}

void Sorgu::setProsedur(const QString &ad)
{
    kapat();
    m_prosedur = ad;
    m_sql.clear();
}

void Sorgu::bagla(const QString &ad, const QVariant &deger)
{
    m_degerler.insert(parametreAdi(ad), deger);
}

void Sorgu::yurut(bool satirlarOkunacak)
{
    kapat();
    const QHash<QString, QVariant> degerler = m_degerler;
    const DegerBulucu bul = [degerler](const QString &ad) -> std::optional<QVariant> {
        const auto it = degerler.constFind(ad);
        return it == degerler.cend() ? std::nullopt : std::optional<QVariant>(*it);
    };

    std::optional<ProsedurCagrisi> cagri;
    if (!m_prosedur.isEmpty()) {
        cagri = ProsedurCagrisi{m_prosedur, {}};
        for (auto it = m_degerler.cbegin(); it != m_degerler.cend(); ++it)
            cagri->argumanlar.append({it.key(), it.key(), QVariant()});
    } else {
        cagri = prosedurCagrisiCoz(m_sql);
    }
    m_prosedurMu = cagri.has_value();

    // SQLite: rows walked forward while a reader takes its time (a grid) are stepped on a
    // connection of their own. An unfinished statement holds a read snapshot, and a write on
    // the same connection after others have committed would fail on it (the logout after a
    // broad search did).
    const bool sqliteAkisi = satirlarOkunacak && m_ileriOkuma && m_baglanti.motor() == Motor::SQLite
                             && baskaBaglantidaOkunabilir(m_baglanti, cagri, m_sql);
    if (sqliteAkisi)
        m_okumaBaglantisi = m_baglanti.akisBaglantisiAl();
    Baglanti &calisan = m_okumaBaglantisi ? *m_okumaBaglantisi : m_baglanti;
    m_sorgu = QSqlQuery(calisan.db());
    m_sorgu.setForwardOnly(m_ileriOkuma && m_baglanti.motor() == Motor::SQLite);

    if (satirlarOkunacak && m_akisBlokBoyu > 0 && imlectenOkunur(m_baglanti, cagri, m_sql)) {
        try {
            m_imlec = std::make_unique<SunucuImleci>(m_baglanti, m_zamanAsimiSn);
            const int ilkBlok = m_akisBlokBoyu + 1;
            if (cagri)
                m_ciktilar = prosedurCalistir(*cagri, m_imlec->baglanti(), bul,
                                              [this, ilkBlok](const QString &tsql, const DegerBulucu &sonucDegerleri) {
                                                  m_imlec->ac(tsql, sonucDegerleri, ilkBlok, m_atlanacakSatir);
                                              });
            else
                m_imlec->ac(m_sql, bul, ilkBlok, m_atlanacakSatir);
        } catch (...) {
            if (m_imlec)
                m_imlec->iptal();
            m_imlec.reset();
            m_ciktilar.clear();
            throw;
        }
        if (!m_imlec->blok().isActive()) // a procedure that leaves no rows
            m_imlec.reset();
    } else {
        ZamanAsimiKapsami zamanAsimi(calisan, m_zamanAsimiSn);
        if (cagri)
            m_ciktilar = prosedurCalistir(*cagri, calisan, bul, m_sorgu);
        else
            ifadeCalistir(m_sorgu, calisan, m_sql, bul);
    }
    m_kolonlar = q().record();
    if (m_atlanacakSatir > 0 && !m_imlec) // taken up again on the statement's own connection
        m_bos = !(q().isSelect() && q().seek(int(m_atlanacakSatir)));
    else
        m_bos = !(q().isSelect() && q().first());
}

void Sorgu::akisiDuraklat()
{
    if (!m_imlec || !m_imlec->blok().isValid())
        return;
    m_duraklatilanSatir = m_imlec->konum();
    m_imlec.reset();
}

void Sorgu::surdur()
{
    if (!duraklatildi())
        return;
    m_atlanacakSatir = m_duraklatilanSatir;
    const auto son = qScopeGuard([this] { m_atlanacakSatir = 0; });
    yurut(true);
}

void Sorgu::ac()
{
    yurut(true);
}

int Sorgu::calistir()
{
    yurut(false);
    return m_prosedurMu ? -1 : m_sorgu.numRowsAffected();
}

void Sorgu::kapat()
{
    satirlariBirak();
    m_kolonlar.clear();
    m_ciktilar.clear();
    m_bos = true;
}

void Sorgu::satirlariBirak()
{
    m_duraklatilanSatir = -1;
    m_imlec.reset();
    m_sorgu.finish();
    if (m_okumaBaglantisi) {
        m_sorgu = QSqlQuery(); // nothing may point at the connection it hands back
        m_baglanti.akisBaglantisiniBirak(std::move(m_okumaBaglantisi));
    }
}

bool Sorgu::ilk()
{
    if (m_imlec && !m_imlec->ilkBlokta())
        throw VeritabaniHatasi(QStringLiteral("The rows are read forward only: the first row is gone"), false, m_sql);
    return q().first();
}

bool Sorgu::sonraki()
{
    surdur();
    if (!m_imlec) {
        if (m_sorgu.next())
            return true;
        if (m_sorgu.lastError().type() != QSqlError::NoError)
            throw VeritabaniHatasi::sqlHatasindan(m_sorgu.lastError(), m_sql, m_sorgu.driver());
        return false;
    }
    if (m_imlec->sonraki(m_akisBlokBoyu))
        return true;
    satirlariBirak(); // past the last row: the cursor's connection goes back at once
    return false;
}

bool Sorgu::sonda() const
{
    return !duraklatildi() && !q().isValid();
}

bool Sorgu::bos() const
{
    return m_bos;
}

QVariant Sorgu::deger(const QString &kolon) const
{
    const int sira = m_kolonlar.indexOf(kolon);
    if (sira < 0)
        throw VeritabaniHatasi(QStringLiteral("Field '%1' not found").arg(kolon), false, m_sql);
    return deger(sira);
}

QVariant Sorgu::deger(int sira) const
{
    return q().isValid() ? q().value(sira) : QVariant();
}

QSqlRecord Sorgu::kayit() const
{
    return q().record();
}

qint64 Sorgu::satirSayisi() const
{
    return m_imlec ? m_imlec->satirSayisi() : m_sorgu.size();
}

QVariant Sorgu::cikti(const QString &ad) const
{
    return m_ciktilar.value(parametreAdi(ad));
}
