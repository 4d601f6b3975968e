#include "data/Baglanti.h"

#include "data/IfadeCalistirici.h"

#include "data/VeritabaniHatasi.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimeZone>
#include <QUuid>
#include <sqlite3.h>

namespace {

struct Kancalar
{
    QMutex kilit;
    int sonNo = 0;
    QList<std::pair<int, Baglanti::AcilisKancasi>> liste;
};

Kancalar &kancalar()
{
    static Kancalar k;
    return k;
}

QString erpSemasi(const BaglantiAyarlari &a)
{
    const QString ad = a.erpVeritabani.trimmed().isEmpty() ? QStringLiteral("netsis") : a.erpVeritabani.trimmed().toLower();
    static const QRegularExpression duz(QStringLiteral("^[a-z_][a-z0-9_]*$"));
    return duz.match(ad).hasMatch() ? ad : QLatin1Char('"') + QString(ad).replace(u'"', QLatin1String("\"\"")) + QLatin1Char('"');
}

// --- SQLite functions written in C++ -------------------------------------------------

QVariant sqliteDegeri(sqlite3_value *v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: return QVariant(qlonglong(sqlite3_value_int64(v)));
    case SQLITE_FLOAT: return QVariant(sqlite3_value_double(v));
    case SQLITE_TEXT:
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char *>(sqlite3_value_blob(v)), sqlite3_value_bytes(v));
    default: return QVariant();
    }
}

void sqliteSonucu(sqlite3_context *ctx, const QVariant &d)
{
    if (d.isNull()) {
        sqlite3_result_null(ctx);
        return;
    }
    switch (d.metaType().id()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: sqlite3_result_int64(ctx, d.toLongLong()); return;
    case QMetaType::Double:
    case QMetaType::Float: sqlite3_result_double(ctx, d.toDouble()); return;
    case QMetaType::QByteArray: {
        const QByteArray b = d.toByteArray();
        sqlite3_result_blob(ctx, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        return;
    }
    case QMetaType::QDateTime: {
        const QByteArray b = d.toDateTime().toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toUtf8();
        sqlite3_result_text(ctx, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        return;
    }
    default: {
        const QByteArray b = d.toString().toUtf8();
        sqlite3_result_text(ctx, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    }
    }
}

void sqliteCagri(sqlite3_context *ctx, int n, sqlite3_value **degerler)
{
    const auto *f = static_cast<const Baglanti::SqlFonksiyonu *>(sqlite3_user_data(ctx));
    QVariantList argumanlar;
    for (int i = 0; i < n; ++i)
        argumanlar.append(sqliteDegeri(degerler[i]));
    try {
        sqliteSonucu(ctx, (*f)(argumanlar));
    } catch (const std::exception &e) {
        sqlite3_result_error(ctx, e.what(), -1);
    }
}

void sqliteFonksiyonSil(void *p)
{
    delete static_cast<Baglanti::SqlFonksiyonu *>(p);
}

} // namespace

Baglanti::Baglanti(BaglantiAyarlari ayarlar)
    : m_ayarlar(std::move(ayarlar)), m_ad(QStringLiteral("dorvex-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    m_db = QSqlDatabase::addDatabase(motor() == Motor::SQLite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL"), m_ad);
}

Baglanti::~Baglanti()
{
    kapat();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_ad);
}

void Baglanti::ac()
{
    kapat();
    const int sn = qMax(1, m_ayarlar.zamanAsimiSn);
    if (motor() == Motor::SQLite) {
        sqliteDosyalariniHazirla();
        m_db.setDatabaseName(m_ayarlar.erpAna ? m_ayarlar.erpVeritabani : m_ayarlar.veritabani);
        m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(sn * 1000));
    } else {
        m_db.setHostName(m_ayarlar.sunucu);
        m_db.setPort(m_ayarlar.port);
        m_db.setUserName(m_ayarlar.kullanici);
        m_db.setPassword(m_ayarlar.sifre);
        m_db.setDatabaseName(m_ayarlar.veritabani);
        m_db.setConnectOptions(QStringLiteral("connect_timeout=%1").arg(qMax(2, sn))); // libpq's minimum is 2
    }
    if (!m_db.open()) {
        const VeritabaniHatasi h = VeritabaniHatasi::sqlHatasindan(m_db.lastError());
        throw VeritabaniHatasi(h.motorMesaji(), true);
    }
    m_zamanAsimiSn = m_ayarlar.zamanAsimiSn;
    try {
        if (motor() == Motor::SQLite)
            sqliteHazirla();
        else
            postgresqlHazirla();
    } catch (const VeritabaniHatasi &h) {
        kapat();
        throw VeritabaniHatasi(h.motorMesaji(), true, h.ifade());
    }
    QList<AcilisKancasi> calisacak;
    {
        QMutexLocker kilit(&kancalar().kilit);
        for (const auto &k : kancalar().liste)
            calisacak.append(k.second);
    }
    try {
        for (const AcilisKancasi &k : calisacak)
            k(*this);
    } catch (...) {
        kapat();
        throw;
    }
}

void Baglanti::sqliteDosyalariniHazirla() const
{
    QStringList dosyalar{m_ayarlar.erpAna ? m_ayarlar.erpVeritabani : m_ayarlar.veritabani};
    if (!m_ayarlar.erpAna && !m_ayarlar.erpVeritabani.isEmpty())
        dosyalar << m_ayarlar.erpVeritabani;
    for (const QString &dosya : std::as_const(dosyalar)) {
        if (dosya.isEmpty() || dosya == QLatin1String(":memory:") || dosya.startsWith(QLatin1String("file:"))
            || QFileInfo::exists(dosya))
            continue;
        if (!m_ayarlar.dosyaYoksaOlustur)
            throw VeritabaniHatasi(QStringLiteral("Veritabanı dosyası bulunamadı: %1").arg(QDir::toNativeSeparators(dosya)),
                                   true);
        // The databases hold customers' prices and accounts: a new one is the owner's only,
        // and the journal files SQLite makes beside it take the same rights. An empty file
        // is an empty database to SQLite.
        QFile yeni(dosya);
        if (yeni.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            yeni.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
}

void Baglanti::sqliteHazirla()
{
    komut(QStringLiteral("PRAGMA foreign_keys = ON"));
    komut(QStringLiteral("PRAGMA journal_mode = WAL"));
    // 16 MB of pages instead of SQLite's 2 MB: a search scanning an index of a million
    // products re-reads its upper levels from memory, not through the kernel. Taken only
    // as pages are read.
    komut(QStringLiteral("PRAGMA cache_size = -16384"));
    // Pages read through a memory map rather than a read call each: a search that gathers a
    // few thousand products by key spends a third less on reaching their pages. Nothing is
    // reserved; the map is the file, shared with the kernel's cache.
    komut(QStringLiteral("PRAGMA mmap_size = 2147418112"));
    if (!m_ayarlar.erpAna && !m_ayarlar.erpVeritabani.isEmpty()) {
        komut(QStringLiteral("ATTACH DATABASE ? AS netsis"), {m_ayarlar.erpVeritabani});
        komut(QStringLiteral("PRAGMA netsis.journal_mode = WAL"));
    }
}

void Baglanti::postgresqlHazirla()
{
    const QString erp = erpSemasi(m_ayarlar);
    komut(QStringLiteral("SELECT set_config('search_path', ?, false)"),
          {m_ayarlar.erpAna ? erp + QLatin1String(", public") : QLatin1String("public, ") + erp});
    komut(QStringLiteral("SELECT set_config('application_name', ?, false)"), {m_ayarlar.uygulamaAdi});
    komut(QStringLiteral("SET statement_timeout = %1").arg(qMax(1, m_ayarlar.zamanAsimiSn) * 1000));
    komut(QStringLiteral("SET client_min_messages = warning")); // no NOTICE chatter on stderr
    // A cursor over a large table is planned for all its rows, whose cost makes the server
    // compile the query to machine code first: some hundred ms before the first screen that
    // reads a few hundred rows. The program's statements are short reads; none gains by it.
    komut(QStringLiteral("SET jit = off"));
    // Dates are the workstation's local time, as on SQL Server: LOCALTIMESTAMP and the
    // conversions of timestamptz follow the workstation's zone, not the server's.
    try {
        komut(QStringLiteral("SELECT set_config('TimeZone', ?, false)"), {QString::fromUtf8(QTimeZone::systemTimeZoneId())});
    } catch (const VeritabaniHatasi &) {
        const int dk = QDateTime::currentDateTime().offsetFromUtc() / 60;
        komut(QStringLiteral("SET TIME ZONE INTERVAL '%1%2:%3' HOUR TO MINUTE")
                  .arg(dk < 0 ? QLatin1String("-") : QLatin1String("+"))
                  .arg(qAbs(dk) / 60, 2, 10, QLatin1Char('0'))
                  .arg(qAbs(dk) % 60, 2, 10, QLatin1Char('0')));
    }
}

void Baglanti::komut(const QString &sql, const QVariantList &degerler)
{
    QSqlQuery q(m_db);
    yerelCalistir(q, sql, degerler);
}

void Baglanti::setOturumNo(qint64 no)
{
    m_oturumNo = no;
    for (const auto &b : m_akisBaglantilari)
        b->m_oturumNo = no;
}

std::unique_ptr<Baglanti> Baglanti::akisBaglantisiAl()
{
    if (!m_akisBaglantilari.empty()) {
        std::unique_ptr<Baglanti> b = std::move(m_akisBaglantilari.back());
        m_akisBaglantilari.pop_back();
        b->m_oturumNo = m_oturumNo;
        return b;
    }
    auto b = std::make_unique<Baglanti>(m_ayarlar);
    b->ac();
    b->m_oturumNo = m_oturumNo;
    return b;
}

void Baglanti::akisBaglantisiniBirak(std::unique_ptr<Baglanti> baglanti)
{
    // Two cover a page that replaces its result while another grid still holds one; more
    // would only keep server sessions waiting.
    constexpr size_t enFazlaBos = 2;
    if (baglanti && baglanti->acikMi() && !baglanti->islemde() && acikMi() && m_akisBaglantilari.size() < enFazlaBos)
        m_akisBaglantilari.push_back(std::move(baglanti));
}

void Baglanti::kapat()
{
    m_akisBaglantilari.clear();
    if (m_db.isOpen())
        m_db.close();
    m_islemDerinligi = 0;
}

void Baglanti::ayarlariDegistir(BaglantiAyarlari ayarlar)
{
    kapat();
    const bool ayniSurucu = ayarlar.motor == motor();
    m_ayarlar = std::move(ayarlar);
    if (ayniSurucu)
        return;
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_ad);
    m_db = QSqlDatabase::addDatabase(motor() == Motor::SQLite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL"), m_ad);
}

bool Baglanti::acikMi() const
{
    return m_db.isOpen();
}

void Baglanti::islemBaslat()
{
    if (m_islemDerinligi == 0)
        // SQLite: take the write lock now, so two writers wait for each other instead of
        // failing halfway when both try to upgrade a read lock.
        komut(motor() == Motor::SQLite ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
    else
        komut(QStringLiteral("SAVEPOINT sp_%1").arg(m_islemDerinligi));
    ++m_islemDerinligi;
}

void Baglanti::islemOnayla()
{
    if (m_islemDerinligi == 0)
        return;
    --m_islemDerinligi;
    if (m_islemDerinligi > 0) {
        komut(QStringLiteral("RELEASE SAVEPOINT sp_%1").arg(m_islemDerinligi));
        return;
    }
    try {
        komut(QStringLiteral("COMMIT"));
    } catch (const VeritabaniHatasi &) {
        QSqlQuery(m_db).exec(QStringLiteral("ROLLBACK"));
        throw;
    }
}

void Baglanti::islemGeriAl()
{
    if (m_islemDerinligi == 0)
        return;
    --m_islemDerinligi;
    try {
        if (m_islemDerinligi == 0) {
            komut(QStringLiteral("ROLLBACK"));
        } else {
            komut(QStringLiteral("ROLLBACK TO SAVEPOINT sp_%1").arg(m_islemDerinligi));
            komut(QStringLiteral("RELEASE SAVEPOINT sp_%1").arg(m_islemDerinligi));
        }
    } catch (const VeritabaniHatasi &h) {
        qWarning("Rollback failed: %s", h.what());
    }
}

void Baglanti::zamanAsimiAyarla(int sn)
{
    if (sn <= 0)
        sn = m_ayarlar.zamanAsimiSn;
    if (sn == m_zamanAsimiSn || !acikMi())
        return;
    komut(motor() == Motor::SQLite ? QStringLiteral("PRAGMA busy_timeout = %1").arg(sn * 1000)
                                   : QStringLiteral("SET statement_timeout = %1").arg(sn * 1000));
    m_zamanAsimiSn = sn;
}

void Baglanti::sqliteFonksiyonuEkle(const QString &ad, int argumanSayisi, SqlFonksiyonu fonksiyon)
{
    const QVariant tutamak = m_db.driver() ? m_db.driver()->handle() : QVariant();
    if (motor() != Motor::SQLite || !tutamak.isValid() || qstrcmp(tutamak.typeName(), "sqlite3*") != 0)
        throw VeritabaniHatasi(QStringLiteral("SQL functions can only be added to an open SQLite connection"));
    sqlite3 *db = *static_cast<sqlite3 *const *>(tutamak.constData());
    auto *kopya = new SqlFonksiyonu(std::move(fonksiyon));
    const int sonuc = sqlite3_create_function_v2(db, ad.toUtf8().constData(), argumanSayisi, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                                                 kopya, sqliteCagri, nullptr, nullptr, sqliteFonksiyonSil);
    if (sonuc != SQLITE_OK) // sqlite has already released kopya through sqliteFonksiyonSil
        throw VeritabaniHatasi(QString::fromUtf8(sqlite3_errmsg(db)));
}

int Baglanti::acilisKancasiEkle(AcilisKancasi kanca)
{
    QMutexLocker kilit(&kancalar().kilit);
    const int no = ++kancalar().sonNo;
    kancalar().liste.append({no, std::move(kanca)});
    return no;
}

void Baglanti::acilisKancasiKaldir(int no)
{
    QMutexLocker kilit(&kancalar().kilit);
    kancalar().liste.removeIf([no](const auto &k) { return k.first == no; });
}
