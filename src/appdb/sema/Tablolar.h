#pragma once
#include "appdb/sema/SemaTanimi.h"
#include "data/Motor.h"

// The schema of the application and the ERP database, one function per area. Each list is
// the current (newest) layout; SemaKurucu's versioned steps create and change them.
namespace sema {

// Application database.
QList<Tablo> genelTablolari();     // settings, sessions, logs, branches, currencies
QList<Tablo> cariTablolari();      // customers, representatives, rights, collections, visits
QList<Tablo> stokTablolari();      // product master, brands, categories, vehicles, prices
// Indexes of TB_STOKSABIT for ordering a broad search by a product-card column without a
// sort (schema version 4): an expression and STOK_KODU each.
QList<Indeks> stokSiralamaIndeksleri();
// Columns of TB_STOKSABIT that the add-to-basket dialog reads (schema version 5): the highest
// cash discount a representative may give on the product (ISKONTO_KISIT, percent, 0: none
// offered) and the question asked before the product is put into a basket (UYARI).
QList<Kolon> stokKartiSiparisKolonlari();
// The vocabulary of the product names for the search's typo correction (schema version 9;
// appdb/AramaSozlugu keeps it): KELIME folded (the key), YAZIM as a dealer reads it
// (YAZIM_KESIN 1: seen written in lower case), ADET the products holding the word.
Tablo aramaSozluguTablosu();
QList<Tablo> siparisTablolari();   // basket, orders, balance operations, shipping types
QList<Tablo> pazarlamaTablolari(); // banners, pop-ups, ticker, notices, requests
QList<Tablo> finansTablolari();    // card payments, returns, bank accounts, points
QList<Tablo> uygulamaTablolari();  // all of the above

// Schema version 6: saving an order and asking for its payment safely.
struct SiparisKaydiSemasi
{
    // tb_siparis.ISTEK_ANAHTARI: the key the client makes for one confirmed order, unique
    // (ux_siparis_istek), so that a save sent twice finds the first order instead of
    // writing a second one.
    Kolon istekAnahtari;
    Indeks istekIndeksi;
    // tb_snlps_odeme.SEPET_IMZA: the basket state (its lines, quantities and prices) a
    // payment request was made for; one open request per state (ix_odeme_imza).
    Kolon sepetImzasi;
    Indeks imzaIndeksi;
    // tb_snlps_odemesatir: the lines and prices of a payment request as they were asked
    // for, so that a paid request orders exactly what was paid.
    Tablo odemeSatirlari;
};
SiparisKaydiSemasi siparisKaydiSemasi();

// ERP database (Netsis-like; the ERP's own names).
QList<Tablo> erpTablolari();

// Views. The application views join application and ERP tables.
QList<Gorunum> uygulamaGorunumleri();
QList<Gorunum> erpGorunumleri();

// VW_ACIK_OTURUM: the sessions open on this database now, one row each, for the programs
// whose application name is the user code, ".t", the terminal, ".v", the version
// (TDataListeModul::uygulamaAdi). CARI_KOD is the name up to ".t" (the user code: a
// customer's code for a customer's session), UYGULAMA_ADI the whole name. Written per
// engine: PostgreSQL lists the client sessions of the current database from
// pg_stat_activity, SQLite the logins of tb_oturum not logged out.
Gorunum acikOturumGorunumu(Motor motor);

// The table of a name among the given ones (case-insensitive); nullptr when absent.
const Tablo *tabloBul(const QList<Tablo> &tablolar, const QString &ad);

// Expressions shared by the derived search columns: the qf_EngChange folding of a text
// expression, and of a code with its separators (blank - . /) removed.
QString katlaIfadesi(const QString &ifade);
QString kodKatlaIfadesi(const QString &ifade);

} // namespace sema
