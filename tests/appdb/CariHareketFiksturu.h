#pragma once
#include "data/Baglanti.h"
#include "data/Sorgu.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariantMap>

// A small account of a fresh customer, worked out by hand, for the statement's procedures
// and the Finance page. Y is the current year (the previous year's statement is relative to
// the clock). Movements in the order they are entered (INC_KEY_NUMBER), not by date:
//
//   entered  date        due         document          type  debit    credit  balance after (by date)
//   1        Y-01-10     Y-01-10     DEVIR             A     1000.00           1300.00 (2nd)
//   2        Y-02-05     Y-03-07     ZF0000000123456   B      500.50           1800.50 (3rd)
//   3        Y-02-05     Y-02-05     TAHSILAT1         L               700.00  1100.50 (4th)
//   4        Y-03-01     Y-04-01     ZX00000001+&= 9   B      200.00           1300.50 (5th)
//   5        (Y-1)-12-20 Y-01-19     ZP0000000000777   B      300.00            300.00 (1st)
//
// Totals: debit 2000.50, credit 700.00, balance 1300.50. ZF0000000123456 has an e-invoice
// (EFATURA, uuid-zc-1) and goes by cargo ("Sevk: MNG Kargo"), with two lines of its own, one
// of another customer and one dispatch-note line under the same number; ZX00000001+&= 9 goes
// by cargo too (its shipment number needs encoding); ZP0000000000777 has no extra fields.
// The open debt per due month (credits settle the earliest due dates first): January
// 600.00, March 500.50, April 200.00.
namespace CariHareketFiksturu {

inline constexpr const char *Cari = "ZC001";
inline constexpr const char *BosCari = "ZC002";
inline constexpr const char *CariIsim = "O'Neil Oto Yedek Parça";
inline constexpr const char *Fatura = "ZF0000000123456";
inline constexpr const char *KodluFatura = "ZX00000001+&= 9";
inline constexpr const char *EskiFatura = "ZP0000000000777";

inline int yil() { return QDate::currentDate().year(); }
inline QDateTime gun(int y, int a, int g) { return QDateTime(QDate(y, a, g), QTime(0, 0)); }

inline void calistir(Baglanti &db, const QString &sql, const QVariantMap &p = {})
{
    Sorgu q(db, sql);
    for (auto it = p.cbegin(); it != p.cend(); ++it)
        q.bagla(it.key(), it.value());
    q.calistir();
}

inline void hareket(Baglanti &db, const QDateTime &tarih, const QDateTime &vade, const QString &belge, const QString &tur,
                    double borc, double alacak, const QString &cari = QString::fromLatin1(Cari))
{
    calistir(db,
             "INSERT INTO TBLCAHAR (CARI_KOD, TARIH, VADE_TARIHI, BELGE_NO, ACIKLAMA, BORC, ALACAK, HAREKET_TURU,"
             " PLASIYER_KODU) VALUES (:C, :T, :V, :B, :A, :BO, :AL, :H, 'P01')",
             {{"C", cari}, {"T", tarih}, {"V", vade}, {"B", belge}, {"A", QStringLiteral("Hareket ") + belge},
              {"BO", borc}, {"AL", alacak}, {"H", tur}});
}

inline void fatura(Baglanti &db, const QString &no, const QDateTime &tarih, const QString &ftirsip, double genel,
                   double kdv, const QString &cari = QString::fromLatin1(Cari))
{
    calistir(db,
             "INSERT INTO TBLFATUIRS (SUBE_KODU, FTIRSIP, FATIRS_NO, CARI_KODU, TARIH, TIPI, KOD1, ACIKLAMA, KOSULKODU,"
             " BRUTTUTAR, SAT_ISKT, KDV, GENELTOPLAM, FATKALEM_ADEDI, KDV_DAHILMI, ODEMEGUNU, ODEMETARIHI)"
             " VALUES (0, :F, :N, :C, :T, 2, 'OZ1', 'Sipariş: S1', 'K02', 370, 25.5, :KDV, :G, 2, 'H', 30, :O)",
             {{"F", ftirsip}, {"N", no}, {"C", cari}, {"T", tarih}, {"KDV", kdv}, {"G", genel},
              {"O", tarih.addDays(30)}});
}

inline void satir(Baglanti &db, const QString &fis, const QString &ftirsip, const QString &bgtip, const QString &stok,
                  double miktar, double net, double brut, double isk1, const QString &cari = QString::fromLatin1(Cari))
{
    calistir(db,
             "INSERT INTO TBLSTHAR (SUBE_KODU, STOK_KODU, FISNO, STHAR_FTIRSIP, STHAR_BGTIP, STHAR_HTUR, STHAR_GCKOD,"
             " STHAR_TARIH, STHAR_GCMIK, STHAR_NF, STHAR_BF, STHAR_KDV, STHAR_CARIKOD, STHAR_SATISK, STHAR_SATISK2)"
             " VALUES (0, :S, :F, :FT, :BG, 'H', 'C', :T, :M, :NF, :BF, 20, :C, :I1, 5)",
             {{"S", stok}, {"F", fis}, {"FT", ftirsip}, {"BG", bgtip}, {"T", gun(yil(), 2, 5)}, {"M", miktar},
              {"NF", net}, {"BF", brut}, {"C", cari}, {"I1", isk1}});
}

// The two products of the lines (existing demo products).
struct Urunler
{
    QString birinci, ikinci;
};

inline Urunler kur(Baglanti &db)
{
    const int y = yil();
    calistir(db, "INSERT INTO tb_carisabit (cari_kod, cari_isim, ADRES1, IL, ILCE, TEL1, PLASIYER_KODU)"
                 " VALUES (:K, :I, 'Sanayi Sitesi 4. Blok No: 12', 'ANKARA', 'YENİMAHALLE', '0 (312) 555 12 34', 'P99')",
             {{"K", QString::fromLatin1(Cari)}, {"I", QString::fromUtf8(CariIsim)}});
    calistir(db, "INSERT INTO tb_carisabit (cari_kod, cari_isim, PLASIYER_KODU) VALUES (:K, 'Hareketsiz Oto', 'P99')",
             {{"K", QString::fromLatin1(BosCari)}});
    hareket(db, gun(y, 1, 10), gun(y, 1, 10), "DEVIR", "A", 1000, 0);
    hareket(db, gun(y, 2, 5), gun(y, 3, 7), Fatura, "B", 500.50, 0);
    hareket(db, gun(y, 2, 5), gun(y, 2, 5), "TAHSILAT1", "L", 0, 700);
    hareket(db, gun(y, 3, 1), gun(y, 4, 1), KodluFatura, "B", 200, 0);
    hareket(db, gun(y - 1, 12, 20), gun(y, 1, 19), EskiFatura, "B", 300, 0);

    fatura(db, Fatura, gun(y, 2, 5), "1", 500.50, 83.42);
    fatura(db, KodluFatura, gun(y, 3, 1), "1", 200, 33.33);
    fatura(db, EskiFatura, gun(y - 1, 12, 20), "1", 300, 50);
    calistir(db, "INSERT INTO TBLFATUEK (SUBE_KODU, FKOD, FATIRSNO, CKOD, ACIK1, ACIK2, ACIK3, ACIK4)"
                 " VALUES (0, '1', :N, :C, '3 koli', 'Sevk: MNG Kargo', 'Temsilci: P01', 'Acil')",
             {{"N", QString::fromLatin1(Fatura)}, {"C", QString::fromLatin1(Cari)}});
    calistir(db, "INSERT INTO TBLFATUEK (SUBE_KODU, FKOD, FATIRSNO, CKOD, ACIK2) VALUES (0, '1', :N, :C, 'Sevk: MNG Kargo')",
             {{"N", QString::fromLatin1(KodluFatura)}, {"C", QString::fromLatin1(Cari)}});
    calistir(db, "INSERT INTO TBLEBELGE (BELGE_NO, CARI_KODU, FTIRSIP, TIP, UUID, TARIH, DURUM)"
                 " VALUES (:N, :C, '1', 'EFATURA', 'uuid-zc-1', :T, 'ONAYLANDI')",
             {{"N", QString::fromLatin1(Fatura)}, {"C", QString::fromLatin1(Cari)}, {"T", gun(y, 2, 5)}});

    Urunler u;
    Sorgu urunler(db, "SELECT STOK_KODU FROM TBLSTSABIT ORDER BY STOK_KODU");
    urunler.ac();
    u.birinci = urunler.deger(0).toString();
    urunler.sonraki();
    u.ikinci = urunler.deger(0).toString();
    urunler.kapat();
    satir(db, Fatura, "1", "F", u.birinci, 2, 100, 125, 10);
    satir(db, Fatura, "1", "F", u.ikinci, 3, 33.5, 40, 0);
    satir(db, Fatura, "1", "F", u.ikinci, 9, 1, 1, 0, "C0001"); // another customer's document of that number
    satir(db, Fatura, "1", "I", u.ikinci, 7, 1, 1, 0);          // not an invoice line
    return u;
}

// An open login of the customer (or representative) on the connection.
inline void girisYap(Baglanti &db, const QString &kod, bool plasiyer)
{
    Sorgu q(db, "INSERT INTO tb_oturum (kullanici_kodu, is_plasiyer, cari_kodu, plasiyer_kodu, terminal_no)"
                " VALUES (:K, :P, :C, :PK, 1) RETURNING oturum_id");
    q.bagla("K", kod);
    q.bagla("P", plasiyer);
    q.bagla("C", plasiyer ? QVariant(QMetaType::fromType<QString>()) : QVariant(kod));
    q.bagla("PK", plasiyer ? QVariant(kod) : QVariant(QMetaType::fromType<QString>()));
    q.ac();
    db.setOturumNo(q.deger(0).toLongLong());
}

} // namespace CariHareketFiksturu
