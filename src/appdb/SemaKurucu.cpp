#include "appdb/SemaKurucu.h"

#include "appdb/AramaSozlugu.h"
#include "appdb/VeritabaniIslevleri.h"
#include "appdb/sema/DdlUretici.h"
#include "appdb/sema/Tablolar.h"
#include "data/Baglanti.h"
#include "data/IfadeCalistirici.h"
#include "data/MotorLehcesi.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <functional>

namespace {

const QString surumTablosuAdi = QStringLiteral("tb_sema_surumu");

// Every database records the steps applied to it.
sema::Tablo surumTablosu()
{
    using namespace sema;
    return {surumTablosuAdi,
            {tamsayi("SURUM").zorunlu(), metin("ACIKLAMA", 200), tarihSaat("UYGULAMA_ZAMANI").zorunlu().simdi()},
            {"SURUM"}};
}

QSqlQuery yurut(Baglanti &b, const QString &sql, const QVariantList &degerler = {})
{
    QSqlQuery q(b.db());
    yerelCalistir(q, sql, degerler);
    return q;
}

QVariant tekDeger(Baglanti &b, const QString &sql, const QVariantList &degerler = {})
{
    QSqlQuery q = yurut(b, sql, degerler);
    return q.next() ? q.value(0) : QVariant();
}

bool sqliteSemasiBagli(Baglanti &b, const QString &sema)
{
    QSqlQuery q = yurut(b, QStringLiteral("PRAGMA database_list"));
    while (q.next())
        if (q.value(1).toString().compare(sema, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// erp false: the application database (SQLite main, PostgreSQL public).
bool surumTablosuVar(Baglanti &b, bool erp)
{
    if (b.motor() == Motor::SQLite) {
        const QString sema = erp ? QStringLiteral("netsis") : QStringLiteral("main");
        if (erp && !sqliteSemasiBagli(b, sema))
            throw VeritabaniHatasi(QStringLiteral("ERP veritabanı bağlantıya eklenmemiş (netsis)."));
        return tekDeger(b,
                        QStringLiteral("SELECT COUNT(*) FROM %1.sqlite_master WHERE type = 'table' AND lower(name) = ?")
                            .arg(sema),
                        {surumTablosuAdi})
                   .toInt()
               > 0;
    }
    const QString sema = erp ? SemaKurucu::erpSemasi(b) : QStringLiteral("public");
    return tekDeger(b, QStringLiteral("SELECT to_regclass(?) IS NOT NULL"), {sema + QLatin1Char('.') + surumTablosuAdi})
        .toBool();
}

QString nitelikliSurumTablosu(Baglanti &b, bool erp)
{
    if (b.motor() == Motor::SQLite)
        return (erp ? QStringLiteral("netsis.") : QStringLiteral("main.")) + surumTablosuAdi;
    return (erp ? SemaKurucu::erpSemasi(b) : QStringLiteral("public")) + QLatin1Char('.') + surumTablosuAdi;
}

int surum(Baglanti &b, bool erp)
{
    if (!surumTablosuVar(b, erp))
        return 0;
    return tekDeger(b, QStringLiteral("SELECT COALESCE(MAX(SURUM), 0) FROM %1").arg(nitelikliSurumTablosu(b, erp))).toInt();
}

// One part (application or ERP) of a step: runs DDL in the database it belongs to.
class SemaIslemi
{
public:
    SemaIslemi(Baglanti &b, bool erp)
        : m_baglanti(b), m_erp(erp), m_ddl(b.motor(), erp ? SemaKurucu::erpSemasi(b) : QString())
    {
    }

    Baglanti &baglanti() { return m_baglanti; }
    Motor motor() const { return m_baglanti.motor(); }
    bool postgres() const { return motor() == Motor::PostgreSQL; }
    const sema::DdlUretici &ddl() const { return m_ddl; }

    void calistir(const QString &sql) { yurut(m_baglanti, sql); }
    void calistir(const QStringList &ifadeler)
    {
        for (const QString &sql : ifadeler)
            calistir(sql);
    }

    // Prepares the database for the step: PostgreSQL resolves the names of view and
    // function bodies through the search path, which here puts this part's schema first.
    void baslat()
    {
        if (postgres()) {
            const QString erp = SemaKurucu::erpSemasi(m_baglanti);
            if (m_erp)
                calistir(QStringLiteral("CREATE SCHEMA IF NOT EXISTS %1").arg(erp));
            calistir(QStringLiteral("SET LOCAL search_path = %1").arg(m_erp ? erp + QStringLiteral(", public")
                                                                              : QStringLiteral("public, ") + erp));
        }
        if (!surumTablosuVar(m_baglanti, m_erp))
            calistir(m_ddl.tablo(surumTablosu()));
    }

    // PostgreSQL: pg_trgm is there, search columns get trigram indexes.
    void trigramAyarla(bool var) { m_ddl.setTrigramVar(var); }

    void surumYaz(int surum, const QString &aciklama)
    {
        yurut(m_baglanti,
              QStringLiteral("INSERT INTO %1 (SURUM, ACIKLAMA) VALUES (?, ?)").arg(nitelikliSurumTablosu(m_baglanti, m_erp)),
              {surum, aciklama});
    }

private:
    Baglanti &m_baglanti;
    bool m_erp;
    sema::DdlUretici m_ddl;
};

struct SemaAdimi
{
    int surum;
    QString aciklama;
    std::function<void(SemaIslemi &)> erp;
    std::function<void(SemaIslemi &)> uygulama;
};

void surum1Erp(SemaIslemi &islem)
{
    const QList<sema::Tablo> tablolar = sema::erpTablolari();
    for (const sema::Tablo &t : tablolar)
        islem.calistir(islem.ddl().tablo(t));
    for (const sema::Gorunum &g : sema::erpGorunumleri())
        islem.calistir(islem.ddl().gorunum(g, sema::tabloBul(tablolar, g.guncellenenTablo)));
}

void surum1Uygulama(SemaIslemi &islem)
{
    if (islem.postgres())
        islem.calistir(VeritabaniIslevleri::postgresTanimlari(SemaKurucu::erpSemasi(islem.baglanti())));
    for (const sema::Tablo &t : sema::uygulamaTablolari())
        islem.calistir(islem.ddl().tablo(t));
    // SQLite keeps these views per connection (gorunumleriHazirla).
    if (islem.postgres())
        for (const sema::Gorunum &g : sema::uygulamaGorunumleri())
            islem.calistir(islem.ddl().gorunum(g));
}

// Version 2: the open sessions as a view of the database itself, written per engine (on
// SQLite a stored view: it reads the application file alone). The ERP part has nothing new.
void surum2Erp(SemaIslemi &)
{
}

void surum2Uygulama(SemaIslemi &islem)
{
    islem.calistir(islem.ddl().gorunum(sema::acikOturumGorunumu(islem.motor())));
}

// Version 3: on SQLite the open sessions are those seen recently (the keep-alive marks
// son_gorulme); the PostgreSQL view reads the server's connections and stays as it is.
void surum3Erp(SemaIslemi &)
{
}

void surum3Uygulama(SemaIslemi &islem)
{
    if (islem.postgres())
        return;
    islem.calistir(QStringList{QStringLiteral("DROP VIEW IF EXISTS VW_ACIK_OTURUM")});
    islem.calistir(islem.ddl().gorunum(sema::acikOturumGorunumu(islem.motor())));
}

// Version 4: indexes in the order of the product-card columns, so that a broad search is
// ordered by such a column by walking an index instead of sorting every match.
void surum4Erp(SemaIslemi &)
{
}

void surum4Uygulama(SemaIslemi &islem)
{
    const QList<sema::Tablo> tablolar = sema::uygulamaTablolari();
    const sema::Tablo *stok = sema::tabloBul(tablolar, QStringLiteral("TB_STOKSABIT"));
    for (const sema::Indeks &i : sema::stokSiralamaIndeksleri())
        islem.calistir(islem.ddl().indeks(*stok, i));
}

// Version 5: the product card's cash-discount limit and warning text.
void surum5Erp(SemaIslemi &)
{
}

void surum5Uygulama(SemaIslemi &islem)
{
    const QList<sema::Tablo> tablolar = sema::uygulamaTablolari();
    const sema::Tablo *stok = sema::tabloBul(tablolar, QStringLiteral("TB_STOKSABIT"));
    for (const sema::Kolon &k : sema::stokKartiSiparisKolonlari())
        islem.calistir(islem.ddl().kolonEkle(*stok, k));
}

// Version 6: the order's request key, and the basket state and lines of a payment request.
void surum6Erp(SemaIslemi &)
{
}

void surum6Uygulama(SemaIslemi &islem)
{
    const QList<sema::Tablo> tablolar = sema::uygulamaTablolari();
    const sema::SiparisKaydiSemasi yeni = sema::siparisKaydiSemasi();
    const sema::Tablo *siparis = sema::tabloBul(tablolar, QStringLiteral("tb_siparis"));
    islem.calistir(islem.ddl().kolonEkle(*siparis, yeni.istekAnahtari));
    islem.calistir(islem.ddl().indeks(*siparis, yeni.istekIndeksi));
    const sema::Tablo *odeme = sema::tabloBul(tablolar, QStringLiteral("tb_snlps_odeme"));
    islem.calistir(islem.ddl().kolonEkle(*odeme, yeni.sepetImzasi));
    islem.calistir(islem.ddl().indeks(*odeme, yeni.imzaIndeksi));
    islem.calistir(islem.ddl().tablo(yeni.odemeSatirlari));
}

// Version 7: qf_YaslandirmaToplami follows the aging rule shared with the aging procedures
// (SQLite registers the function with every connection and needs nothing).
void surum7Erp(SemaIslemi &)
{
}

void surum7Uygulama(SemaIslemi &islem)
{
    if (islem.postgres())
        islem.calistir(VeritabaniIslevleri::yaslandirmaToplamiTanimi());
}

// Version 8: the manufacturer part of the code key, and the OEM numbers, in order, so that a
// search finds a manufacturer code or an OEM number typed exactly, and walks those starting
// with the text, without gathering every code that merely holds it.
void surum8Erp(SemaIslemi &)
{
}

void surum8Uygulama(SemaIslemi &islem)
{
    islem.calistir(QStringLiteral("CREATE INDEX ix_stoksabit_uretici_anahtar ON TB_STOKSABIT (%1, STOK_KODU)")
                       .arg(MotorLehcesi::icin(islem.motor()).ikinciParca(QStringLiteral("KOD_ANAHTARI"))));
    islem.calistir(QStringLiteral("CREATE INDEX ix_stokoem_oem ON tb_stokoem (OEM_ANAHTARI)"));
}

// Version 9: the vocabulary of the product names for the search's typo correction, kept by
// triggers and filled for the products already there.
void surum9Erp(SemaIslemi &)
{
}

void surum9Uygulama(SemaIslemi &islem)
{
    islem.calistir(AramaSozlugu::kurulum(islem.motor()));
}

// The steps in version order. A later version appends a step; a step is never changed once
// released, since databases out there already carry it.
const QList<SemaAdimi> &adimlar()
{
    static const QList<SemaAdimi> liste{
        {1, QStringLiteral("Uygulama ve ERP tabloları, görünümler, qf_ fonksiyonları"), surum1Erp, surum1Uygulama},
        {2, QStringLiteral("Açık oturumlar görünümü"), surum2Erp, surum2Uygulama},
        {3, QStringLiteral("Açık oturumlar: son görülenler"), surum3Erp, surum3Uygulama},
        {4, QStringLiteral("Ürün kartı kolonlarına göre sıralama indeksleri"), surum4Erp, surum4Uygulama},
        {5, QStringLiteral("Ürün kartı: cep iskontosu sınırı ve uyarı metni"), surum5Erp, surum5Uygulama},
        {6, QStringLiteral("Sipariş istek anahtarı; ödeme isteğinin sepet imzası ve satırları"), surum6Erp,
         surum6Uygulama},
        {7, QStringLiteral("Yaşlandırma toplamı: borçlar vade sırasıyla kapanır"), surum7Erp, surum7Uygulama},
        {8, QStringLiteral("Arama: üretici kodunun sıralı anahtarı"), surum8Erp, surum8Uygulama},
        {9, QStringLiteral("Arama sözlüğü: ürün adlarının kelimeleri (yazım düzeltmesi)"), surum9Erp, surum9Uygulama},
    };
    return liste;
}

// PostgreSQL: pg_trgm for the search columns, when the server has it and the user may add
// it; without it the schema is the same, only those indexes are missing.
bool trigramHazirla(Baglanti &b)
{
    b.islemBaslat();
    try {
        yurut(b, QStringLiteral("CREATE EXTENSION IF NOT EXISTS pg_trgm"));
        b.islemOnayla();
    } catch (const VeritabaniHatasi &) {
        b.islemGeriAl();
    }
    return tekDeger(b, QStringLiteral("SELECT EXISTS (SELECT 1 FROM pg_opclass WHERE opcname = 'gin_trgm_ops' "
                                      "AND pg_opclass_is_visible(oid))"))
        .toBool();
}

} // namespace

SemaSurumuHatasi::SemaSurumuHatasi(int veritabaniSurumu, int programSurumu)
    : VeritabaniHatasi(QStringLiteral("Veritabanı sürümü (%1) programın desteklediğinden (%2) yeni; programı güncelleyiniz.")
                           .arg(veritabaniSurumu)
                           .arg(programSurumu)),
      m_veritabaniSurumu(veritabaniSurumu), m_programSurumu(programSurumu)
{
}

int SemaKurucu::programSurumu()
{
    return adimlar().constLast().surum;
}

int SemaKurucu::uygulamaSurumu(Baglanti &uygulama)
{
    return surum(uygulama, false);
}

int SemaKurucu::erpSurumu(Baglanti &uygulama)
{
    return surum(uygulama, true);
}

QString SemaKurucu::erpSemasi(const Baglanti &baglanti)
{
    if (baglanti.motor() == Motor::SQLite)
        return QStringLiteral("netsis");
    const QString ad = baglanti.ayarlar().erpVeritabani.trimmed().toLower();
    if (ad.isEmpty())
        return QStringLiteral("netsis");
    static const QRegularExpression duz(QStringLiteral("^[a-z_][a-z0-9_]*$"));
    if (!duz.match(ad).hasMatch())
        throw VeritabaniHatasi(QStringLiteral("Geçersiz ERP şema adı: %1").arg(ad));
    return ad;
}

void SemaKurucu::kur(Baglanti &uygulama)
{
    if (uygulama.ayarlar().erpAna)
        throw VeritabaniHatasi(QStringLiteral("Şema kurulumu uygulama veritabanı bağlantısıyla yapılır."));
    const int program = programSurumu();
    // Refuse before touching anything.
    for (const int mevcut : {uygulamaSurumu(uygulama), erpSurumu(uygulama)})
        if (mevcut > program)
            throw SemaSurumuHatasi(mevcut, program);

    for (const SemaAdimi &adim : adimlar()) {
        if (adim.surum <= uygulamaSurumu(uygulama) && adim.surum <= erpSurumu(uygulama))
            continue;
        uygulama.islemBaslat();
        try {
            const bool pg = uygulama.motor() == Motor::PostgreSQL;
            if (pg) {
                // One installer at a time; a long step must not hit the statement time-out.
                yurut(uygulama, QStringLiteral("SELECT pg_advisory_xact_lock(7420101)"));
                yurut(uygulama, QStringLiteral("SET LOCAL statement_timeout = 0"));
            }
            // Read again under the lock: another workstation may have just applied it.
            if (erpSurumu(uygulama) < adim.surum) {
                SemaIslemi erp(uygulama, true);
                erp.baslat();
                adim.erp(erp);
                erp.surumYaz(adim.surum, adim.aciklama);
            }
            if (uygulamaSurumu(uygulama) < adim.surum) {
                SemaIslemi uyg(uygulama, false);
                uyg.baslat();
                if (pg)
                    uyg.trigramAyarla(trigramHazirla(uygulama));
                adim.uygulama(uyg);
                uyg.surumYaz(adim.surum, adim.aciklama);
            }
            uygulama.islemOnayla();
        } catch (...) {
            uygulama.islemGeriAl();
            throw;
        }
    }
    gorunumleriHazirla(uygulama);
}

void SemaKurucu::gorunumleriHazirla(Baglanti &uygulama)
{
    if (uygulama.motor() != Motor::SQLite || uygulama.ayarlar().erpAna || !sqliteSemasiBagli(uygulama, QStringLiteral("netsis")))
        return;
    if (uygulamaSurumu(uygulama) != programSurumu())
        return;
    const sema::DdlUretici ddl(Motor::SQLite);
    for (const sema::Gorunum &g : sema::uygulamaGorunumleri())
        for (const QString &sql : ddl.gorunum(g, nullptr, true))
            yurut(uygulama, sql);
}
