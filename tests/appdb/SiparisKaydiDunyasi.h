/*
 * Builds a test world on top of DemoDunyaliMotorTesti: three test customers, a shared AYNICARI
 * group and discount condition for ZS001 and ZS002, and every active priced product code, in
 * order, in m_urunler. Tests fill a customer's basket with sepetKur from Satir rows that index
 * m_urunler. They open a login with oturum or girisYap, and take a sorted snapshot of the basket
 * and order tables with durum to compare before and after a call. yurut and sepetKur take an
 * optional connection, so they can work on a connection other than the fixture's own.
 */
#pragma once
#include "appdb/DemoDunyaliMotorTesti.h"
#include "data/Baglanti.h"
#include "data/Sorgu.h"

#include <QHash>
#include <QSqlRecord>
#include <QStringList>
#include <QUuid>

// The small world of the order-saving tests: customers ZS001 and ZS002 (served by P01, with
// the world's first discount condition) and ZS003 (served by P02), and a basket writer.
class SiparisKaydiDunyasi : public DemoDunyaliMotorTesti
{
protected:
    static constexpr EkCari Cariler[] = {
        {"ZS001", "Siparis Oto", "P01"},
        {"ZS002", "Ayni Firma Oto", "P01"},
        {"ZS003", "Baskasinin Oto", "P02"},
    };

    void SetUp() override
    {
        DemoDunyaliMotorTesti::SetUp();
        // A skipped engine or a failed base setup leaves no world to build on, so the rest of
        // SetUp would only add failures.
        if (IsSkipped() || HasFatalFailure())
            return;
        carileriEkle(Cariler);
        // KOSUL_KODU gets the smallest condition code in tb_kosuliskonto. ZS003 is left out of the
        // shared AYNICARI value, so it stays another firm.
        yurut("UPDATE tb_carisabit SET KOSUL_KODU = (SELECT MIN(KOSUL_KODU) FROM tb_kosuliskonto),"
              " AYNICARI = 'ZSF', VADE_GUNU = 30 WHERE cari_kod IN ('ZS001', 'ZS002')");
        for (const QSqlRecord &r : satirlar("SELECT STOK_KODU FROM TB_STOKSABIT WHERE AKTIF = TRUE AND SATIS_FIAT1 > 0"
                                            " ORDER BY STOK_KODU"))
            m_urunler << r.value(0).toString();
        // At least 502 priced products are needed: buyukSepet(500) uses indices 0 to 499, and the
        // killed-save test adds unmarked rows at 500 and 501.
        ASSERT_GE(m_urunler.size(), 502);
    }

    void yurut(const QString &sql, const QVariantMap &p = {}, Baglanti *db = nullptr)
    {
        // Parameters bind by name from the map. A null db means the fixture's own connection.
        Sorgu q(db ? *db : baglanti(), sql);
        for (auto it = p.cbegin(); it != p.cend(); ++it)
            q.bagla(it.key(), it.value());
        q.calistir();
    }

public:
    // One basket row as a test writes it; urun indexes the world's priced products, -1 is a
    // product that is in no catalogue.
    struct Satir
    {
        int urun;
        double miktar;
        int onay = 1;
        const char *plasiyermi = "H";
        const char *plasiyerKodu = "";
        int terminal = 1;
        double cepIsk = 0;
        double ozelFiyat = 0;
        const char *not_ = "";
    };

protected:
    // Negative indices give distinct codes outside the catalogue, e.g. -1 gives YOK-URUN-1 and -2
    // gives YOK-URUN-2. A non-negative index must be below m_urunler.size().
    QString urun(int i) const { return i < 0 ? QStringLiteral("YOK-URUN-%1").arg(-i) : m_urunler.at(i); }

    void sepetKur(const QString &cari, const QList<Satir> &liste, Baglanti *db = nullptr)
    {
        // The delete runs before islemBaslat, outside the transaction that wraps the inserts.
        yurut("DELETE FROM tb_sepet WHERE cari_kodu = :C", {{"C", cari}}, db);
        Baglanti &b = db ? *db : baglanti();
        // The inserts share one transaction and are committed together by islemOnayla.
        b.islemBaslat();
        // kayit_id is the row's representative code when it has one, otherwise the customer code,
        // so each row records who wrote it. Notes are read as UTF-8 and codes as Latin-1.
        for (const Satir &s : liste)
            yurut("INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, sp_onay, plasiyermi, plasiyer_kodu,"
                  " terminal_no, cep_isk, OZELFIYAT, sp_not, kayit_id)"
                  " VALUES (:C, :S, :M, :O, :PM, :PK, :T, :I, :OF, :N, :K)",
                  {{"C", cari},
                   {"S", urun(s.urun)},
                   {"M", s.miktar},
                   {"O", s.onay},
                   {"PM", QString::fromLatin1(s.plasiyermi)},
                   {"PK", QString::fromLatin1(s.plasiyerKodu)},
                   {"T", s.terminal},
                   {"I", s.cepIsk},
                   {"OF", s.ozelFiyat},
                   {"N", QString::fromUtf8(s.not_)},
                   {"K", *s.plasiyerKodu ? QString::fromLatin1(s.plasiyerKodu) : cari}},
                  db);
        b.islemOnayla();
    }

    // n marked rows of the customer's own writing, products 0 … n-1.
    QList<Satir> buyukSepet(int n) const
    {
        QList<Satir> l;
        for (int i = 0; i < n; ++i)
            l << Satir{i, double(1 + i % 7)};
        return l;
    }

    enum class Kim { Yok, ZS001, ZS002, P01, P02 };
    // An open login; its number (0: none).
    qint64 oturum(Kim kim, int terminal = 1)
    {
        // Kim::Yok inserts nothing and returns 0, which girisYap then sets as "no login".
        if (kim == Kim::Yok)
            return 0;
        const bool plasiyer = kim == Kim::P01 || kim == Kim::P02;
        const QString kod = kim == Kim::P01 ? "P01" : kim == Kim::P02 ? "P02" : kim == Kim::ZS001 ? "ZS001" : "ZS002";
        // A representative's row gets a null cari_kodu and always terminal 1. A customer's row
        // gets a null plasiyer_kodu and the given terminal.
        yurut("INSERT INTO tb_oturum (kullanici_kodu, is_plasiyer, cari_kodu, plasiyer_kodu, terminal_no)"
              " VALUES (:K, :P, :C, :PK, :T)",
              {{"K", kod},
               {"P", plasiyer},
               {"C", plasiyer ? QVariant(QMetaType::fromType<QString>()) : QVariant(kod)},
               {"PK", plasiyer ? QVariant(kod) : QVariant(QMetaType::fromType<QString>())},
               {"T", plasiyer ? 1 : terminal}});
        // The newest oturum_id is taken as this insert's, which holds only while no other
        // connection inserts logins at the same time.
        return satirlar("SELECT MAX(oturum_id) FROM tb_oturum").value(0).value(0).toLongLong();
    }
    void girisYap(Kim kim, int terminal = 1) { baglanti().setOturumNo(oturum(kim, terminal)); }

    // What the order tables and the test customers' baskets hold, as comparable text.
    QStringList durum()
    {
        QStringList l;
        // Only baskets of ZS-coded customers are listed, but the order tables are counted whole,
        // so a row added anywhere changes the result. Sorting makes the list independent of the
        // order in which rows come back.
        for (const QSqlRecord &r : satirlar("SELECT cari_kodu, stok_kodu, miktar, sp_onay FROM tb_sepet"
                                            " WHERE cari_kodu LIKE 'ZS%'"))
            l << QStringLiteral("sepet %1 %2 %3 %4")
                     .arg(r.value(0).toString(), r.value(1).toString(), QString::number(r.value(2).toDouble()),
                          r.value(3).toString());
        for (const char *tablo : {"tb_siparis", "tb_siparisdetay", "tb_siparis_temp"})
            l << QStringLiteral("%1 %2").arg(QLatin1String(tablo)).arg(
                satirlar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tablo))).value(0).value(0).toInt());
        l.sort();
        return l;
    }

    // A fresh request key without braces, the same form Kayit's default uses.
    static QString yeniAnahtar() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

    QStringList m_urunler;
};
