#pragma once
#include "data/BaglantiAyarlari.h"

#include <QSqlDatabase>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

// One database connection (the application database dbSirket, the ERP database dbNetsis, a
// banner thread's own connection). It owns a uniquely named QSqlDatabase, so any number may
// be open at once; like every QSqlDatabase it belongs to the thread that created it.
//
// On SQLite the application file is the main database and the ERP file is attached as
// "netsis", so ERP names resolve unqualified; with erpAna the ERP file is the main database.
// On PostgreSQL the ERP tables live in a schema of the same database and the search path
// makes them visible (public first, or the ERP schema first with erpAna).
class Baglanti
{
public:
    using AcilisKancasi = std::function<void(Baglanti &)>;
    using SqlFonksiyonu = std::function<QVariant(const QVariantList &)>;

    explicit Baglanti(BaglantiAyarlari ayarlar);
    ~Baglanti();
    Baglanti(const Baglanti &) = delete;
    Baglanti &operator=(const Baglanti &) = delete;

    // Opens (or reopens) the connection and prepares the session; throws VeritabaniHatasi
    // with baglantiHatasi() set when the server or file cannot be reached.
    void ac();
    void kapat();
    // Closes and takes other settings; the next ac() uses them. The object stays the same,
    // so whoever holds it follows a new login.
    void ayarlariDegistir(BaglantiAyarlari ayarlar);
    bool acikMi() const;

    Motor motor() const { return m_ayarlar.motor; }
    QSqlDatabase db() const { return m_db; }
    const BaglantiAyarlari &ayarlar() const { return m_ayarlar; }
    QString uygulamaAdi() const { return m_ayarlar.uygulamaAdi; }

    // Transactions nest: an inner one is a savepoint of the outer.
    void islemBaslat();
    void islemOnayla();
    void islemGeriAl(); // never throws: it runs on error paths
    bool islemde() const { return m_islemDerinligi > 0; }

    // The login this connection works for (tb_oturum.oturum_id; 0: nobody logged in), as a
    // server's session context: procedures that answer per user look the user up by it
    // instead of trusting what the caller says. Borrowed stream connections share it.
    qint64 oturumNo() const { return m_oturumNo; }
    void setOturumNo(qint64 no);

    // Time-out of the statements that follow, in seconds; 0 restores the connection's own.
    // PostgreSQL: statement_timeout; SQLite: how long to wait for a locked database.
    void zamanAsimiAyarla(int sn);

    // SQLite: a scalar SQL function written in C++ (the qf_ functions). Arguments arrive as
    // qlonglong, double, QString, QByteArray or a null QVariant. Register it from an opening
    // hook so that every connection has it. Throws on PostgreSQL.
    void sqliteFonksiyonuEkle(const QString &ad, int argumanSayisi, SqlFonksiyonu fonksiyon);

    // Another open connection to the same database with the same settings, for a result read
    // over a longer time while this one goes on with other statements (SunucuImleci). Hand it
    // back with akisBaglantisiniBirak: a few are kept for the next borrower, and they close
    // when this connection closes. Throws VeritabaniHatasi like ac().
    std::unique_ptr<Baglanti> akisBaglantisiAl();
    void akisBaglantisiniBirak(std::unique_ptr<Baglanti> baglanti);

    // Runs after every successful opening of any connection, e.g. to register functions.
    // Returns a number for acilisKancasiKaldir.
    static int acilisKancasiEkle(AcilisKancasi kanca);
    static void acilisKancasiKaldir(int no);

private:
    // SQLite: refuses missing files unless dosyaYoksaOlustur, else creates them owner-only.
    void sqliteDosyalariniHazirla() const;
    void sqliteHazirla();
    void postgresqlHazirla();
    void komut(const QString &sql, const QVariantList &degerler = {});

    BaglantiAyarlari m_ayarlar;
    QString m_ad;
    QSqlDatabase m_db;
    int m_islemDerinligi = 0;
    int m_zamanAsimiSn = 0;
    qint64 m_oturumNo = 0;
    std::vector<std::unique_ptr<Baglanti>> m_akisBaglantilari; // handed back, open, idle
};
