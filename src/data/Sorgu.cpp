#include "data/Sorgu.h"

#include "data/Baglanti.h"
#include "data/IfadeCalistirici.h"
#include "data/ProsedurCagrisi.h"
#include "data/VeritabaniHatasi.h"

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

} // namespace

Sorgu::Sorgu(Baglanti &baglanti, const QString &sql) : m_baglanti(baglanti), m_sql(sql) {}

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

void Sorgu::yurut()
{
    kapat();
    m_sorgu = QSqlQuery(m_baglanti.db());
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

    ZamanAsimiKapsami zamanAsimi(m_baglanti, m_zamanAsimiSn);
    if (cagri)
        m_ciktilar = prosedurCalistir(*cagri, m_baglanti, bul, m_sorgu);
    else
        ifadeCalistir(m_sorgu, m_baglanti, m_sql, bul);
    m_kolonlar = m_sorgu.record();
    m_bos = !(m_sorgu.isSelect() && m_sorgu.first());
}

void Sorgu::ac()
{
    yurut();
}

int Sorgu::calistir()
{
    yurut();
    return m_prosedurMu ? -1 : m_sorgu.numRowsAffected();
}

void Sorgu::kapat()
{
    m_sorgu.finish();
    m_kolonlar.clear();
    m_ciktilar.clear();
    m_bos = true;
}

bool Sorgu::ilk()
{
    return m_sorgu.first();
}

bool Sorgu::sonraki()
{
    return m_sorgu.next();
}

bool Sorgu::sonda() const
{
    return !m_sorgu.isValid();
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
    return m_sorgu.isValid() ? m_sorgu.value(sira) : QVariant();
}

QSqlRecord Sorgu::kayit() const
{
    return m_sorgu.record();
}

QVariant Sorgu::cikti(const QString &ad) const
{
    return m_ciktilar.value(parametreAdi(ad));
}
