#pragma once
#include "appdb/sema/SemaTanimi.h"

// The schema of the application and the ERP database, one function per area. Each list is
// the current (newest) layout; SemaKurucu's versioned steps create and change them.
namespace sema {

// Application database.
QList<Tablo> genelTablolari();     // settings, sessions, logs, branches, currencies
QList<Tablo> cariTablolari();      // customers, representatives, rights, collections, visits
QList<Tablo> stokTablolari();      // product master, brands, categories, vehicles, prices
QList<Tablo> siparisTablolari();   // basket, orders, balance operations, shipping types
QList<Tablo> pazarlamaTablolari(); // banners, pop-ups, ticker, notices, requests
QList<Tablo> finansTablolari();    // card payments, returns, bank accounts, points
QList<Tablo> uygulamaTablolari();  // all of the above

// ERP database (Netsis-like; the ERP's own names).
QList<Tablo> erpTablolari();

// Views. The application views join application and ERP tables.
QList<Gorunum> uygulamaGorunumleri();
QList<Gorunum> erpGorunumleri();

// The table of a name among the given ones (case-insensitive); nullptr when absent.
const Tablo *tabloBul(const QList<Tablo> &tablolar, const QString &ad);

// Expressions shared by the derived search columns: the qf_EngChange folding of a text
// expression, and of a code with its separators (blank - . /) removed.
QString katlaIfadesi(const QString &ifade);
QString kodKatlaIfadesi(const QString &ifade);

} // namespace sema
