#pragma once
#include "catalogue/AramaOkumalari.h"
#include "catalogue/ListeSorgusu.h"
#include "data/BaglantiAyarlari.h"

#include <QObject>
#include <QThread>
#include <exception>
#include <functional>

// The search log, written beside the window. While the grid reads a result on demand, the
// number of its rows is not known: counting it (qp_ListeSayi, a pass over every match
// without the figures) takes most of a second on a broad word over a million products. So
// the count and the log row run in a thread of their own, on a connection of their own,
// while the dealer already scrolls the first rows.
class AramaGunlugu : public QObject
{
    Q_OBJECT
public:
    // A row that could not be written is reported through hataBildir, in the caller's thread.
    using HataBildirici = std::function<void(std::exception_ptr)>;

    explicit AramaGunlugu(HataBildirici hataBildir, QObject *parent = nullptr);
    ~AramaGunlugu() override; // writes what was handed over first

    // The number of rows a search found, once counted; in the caller's thread.
    using SayimBildirici = std::function<void(int adet)>;

    // Writes the row on the database of these settings; a negative kayit.sonuc is counted
    // first, by the search's own parameters, and handed to sayildi too. Rows are written in
    // the order handed over.
    void kaydet(const BaglantiAyarlari &ayarlar, const AramaOkumalari::AramaKaydi &kayit,
                const QList<ListeParametresi> &parametreler, SayimBildirici sayildi = {});
    // Counts a search by its parameters without writing a row, behind the rows handed over;
    // the count goes to sayildi, a failure to hataBildir.
    void say(const BaglantiAyarlari &ayarlar, const QList<ListeParametresi> &parametreler, SayimBildirici sayildi);
    // Returns once every row handed over has been written (or failed).
    void bekle();

private:
    class Yazici;
    HataBildirici m_hataBildir;
    QThread m_is;
    Yazici *m_yazici; // lives in m_is
};
