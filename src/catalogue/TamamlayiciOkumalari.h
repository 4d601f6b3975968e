#pragma once
#include <QList>
#include <QString>
#include <QStringList>

class Baglanti;

// The complementary product groups: the groups of one product and their members for the
// search (TfrmTamamlayiciUrun), and the reads and writes of the group maintenance
// (TfrmTamamlayici). Every write is one transaction; database errors reach the caller.
namespace TamamlayiciOkumalari {

struct Grup
{
    int id = 0;
    QString aciklama;
};

// The groups the product belongs to (vw_tamamlayici_grupstok), by name.
QList<Grup> urununGruplari(Baglanti &db, const QString &stokKodu);
// The member codes of a group, by code.
QStringList grupUyeleri(Baglanti &db, int grupId);

// The hidden complementary criterion of the search for the codes: " (" + every code in the
// ERP's letter forms, as a quoted literal with its quotes doubled, joined by "," + ")". The
// list procedure reads the codes back out of it and binds each as a value: the criterion is
// data, never part of a statement.
QString tamamlayiciKriteri(const QStringList &stokKodlari);

// Maintenance. The groups by name.
QList<Grup> gruplar(Baglanti &db);

struct Uye
{
    QString stokKodu;
    QString stokAdi; // the product's name; empty when the catalogue lacks the code
};
// The members of a group with their names, by code.
QList<Uye> uyeler(Baglanti &db, int grupId);

// A new group; its number as the database gave it.
int grupEkle(Baglanti &db, const QString &aciklama);
void grupGuncelle(Baglanti &db, int grupId, const QString &aciklama);
// The group and its members, together.
void grupSil(Baglanti &db, int grupId);

// Whether the catalogue holds the stock code.
bool stokVar(Baglanti &db, const QString &stokKodu);
// The product's name and its code as the catalogue writes it, for a code as typed or in
// capitals; empty when the catalogue lacks it.
QString stokAdi(Baglanti &db, const QString &stokKodu);
QString katalogKodu(Baglanti &db, const QString &stokKodu);
// Adds the member, or (eskiKod not empty) replaces the member eskiKod by it; a member the
// group has already stays once. False when the code is no product of the catalogue or the
// group is gone (both checked in the same transaction as the write).
bool uyeKaydet(Baglanti &db, int grupId, const QString &stokKodu, const QString &eskiKod = QString());
void uyeSil(Baglanti &db, int grupId, const QString &stokKodu);

} // namespace TamamlayiciOkumalari
