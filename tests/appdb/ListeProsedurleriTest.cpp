#include "appdb/AramaSozlugu.h"
#include "appdb/DemoDunyaliMotorTesti.h"
#include "appdb/MetinKatlama.h"
#include "appdb/prosedurler/ListeProsedurleri.h"
#include "appdb/prosedurler/StokProsedurleri.h"
#include "catalogue/ListeSorgusu.h"
#include "data/VeritabaniHatasi.h"

#include <QDate>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <functional>

namespace {

// The product search on the small demo world plus a few products of its own, against a
// search worked out here from the tables: every word in the folded keys, in an OEM number
// or in an equivalent's code (a code typed with separators as that one code); the code
// typed exactly, then codes starting with it, then the rest by code.
class ListeProsedurleriTest : public DemoDunyaliMotorTesti
{
protected:
    struct Urun
    {
        QString kod, kod1, kod2, kod3, marka;
        QString arama;      // code, manufacturer code, name, brand, folded
        QString kodlar;     // code '|' manufacturer code, folded, without separators
        QStringList oemler; // folded, without separators
        int muadil = 0;
        bool aktif = true, yeni = false;
        QSet<QString> araclar; // "BRAND|MODEL"
    };

    void SetUp() override
    {
        DemoDunyaliMotorTesti::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const int grup = satirlar("SELECT MAX(MUADILID) FROM TB_STOKSABIT").value(0).value(0).toInt() + 1;
        m_grup = QString::number(grup);
        // Codes that start with one another, literal characters with decoys that a wildcard
        // would match, an OEM number and an equivalence group of our own.
        const struct
        {
            const char *kod, *ad, *uretici;
            int muadil;
        } urunler[] = {
            {"ZX-100", "Conta Seti %50_İndirimli [Özel]", "ZX 100", 0},
            {"ZX-1001", "Conta 150 İndirimli Özel", "ZX 1001", 0},
            {"ZX-1002", "Conta 50X Seti", "ZX.1002", 0},
            {"AB-ZX100", "O'Ring Takımı", "A.B/ZX-100", 0},
            {"QQ-7", "Kayış Gergi Rulmanı", "QQ 7", grup},
            {"QQ-8", "Kayış Gergi Bilyası", "QQ 8", grup},
            // Manufacturer codes starting alike, whose order is not their stock codes' order.
            {"KK-5", "Conta Takımı", "ZX 1003 B", 0},
            {"MM-2", "Conta Takımı", "ZX 1003 A", 0},
        };
        for (const auto &u : urunler)
            calistir("INSERT INTO TB_STOKSABIT (STOK_KODU, STOK_ADI, URETICI_KODU, MARKA, MUADILID, KOD_1)"
                     " VALUES (:K, :A, :U, 'TESTMARKA', :M, '99')",
                     {{"K", QString::fromUtf8(u.kod)}, {"A", QString::fromUtf8(u.ad)}, {"U", QString::fromUtf8(u.uretici)},
                      {"M", u.muadil}});
        calistir("INSERT INTO tb_stokoem (STOK_KODU, OEM_NO, MARKA) VALUES ('QQ-7', '77 01-476.999', 'RENAULT')");
        calistir("INSERT INTO tb_stokoem (STOK_KODU, OEM_NO, MARKA) VALUES ('AB-ZX100', 'ZX1003-9', 'RENAULT')");
        urunleriOku();
    }

    void TearDown() override
    {
        listeToplamaSiniriAyarla(0);
        DemoDunyaliMotorTesti::TearDown();
    }

    void calistir(const QString &sql, const QVariantMap &p = {})
    {
        Sorgu q(baglanti(), sql);
        for (auto it = p.cbegin(); it != p.cend(); ++it)
            q.bagla(it.key(), it.value());
        q.calistir();
    }

    static QString ayraclarsiz(QString s)
    {
        static const QRegularExpression ayrac(QStringLiteral("[\\s./-]"));
        return s.remove(ayrac);
    }

    void urunleriOku()
    {
        m_urunler.clear();
        for (const QSqlRecord &r : satirlar("SELECT STOK_KODU, STOK_ADI, URETICI_KODU, MARKA, KOD_1, KOD_2, KOD_3,"
                                            " MUADILID, AKTIF, YENI FROM TB_STOKSABIT")) {
            Urun u;
            u.kod = r.value(0).toString();
            const QString uretici = r.value(2).toString();
            u.marka = r.value(3).toString();
            u.arama = engChange(QStringList{u.kod, uretici, r.value(1).toString(), u.marka}.join(u' '));
            u.kodlar = ayraclarsiz(engChange(u.kod)) + u'|' + ayraclarsiz(engChange(uretici));
            u.kod1 = r.value(4).toString();
            u.kod2 = r.value(5).toString();
            u.kod3 = r.value(6).toString();
            u.muadil = r.value(7).toInt();
            u.aktif = r.value(8).toBool();
            u.yeni = r.value(9).toBool();
            m_urunler.insert(u.kod, u);
        }
        for (const QSqlRecord &r : satirlar("SELECT STOK_KODU, OEM_NO FROM tb_stokoem"))
            m_urunler[r.value(0).toString()].oemler << ayraclarsiz(engChange(r.value(1).toString()));
        for (const QSqlRecord &r : satirlar("SELECT sa.STOK_KODU, a.ARAC_MARKA, a.ARAC_MODEL FROM tb_stokarac sa"
                                            " JOIN tb_arac a ON a.ARAC_ID = sa.ARAC_ID"))
            m_urunler[r.value(0).toString()].araclar << r.value(1).toString() + u'|' + r.value(2).toString();
        m_gruplar.clear();
        for (const Urun &u : std::as_const(m_urunler))
            if (u.muadil > 0)
                m_gruplar[u.muadil] << u.kod;
        m_robot.clear();
        for (const QSqlRecord &r : satirlar("SELECT d_kelime, y_kelime FROM tb_robot"))
            m_robot.insert(engChange(r.value(1).toString()), engChange(r.value(0).toString()));
    }

    // A code without separators in the product: its codes, its OEM numbers, its equivalents' codes.
    bool kodda(const Urun &u, const QString &kod) const
    {
        if (u.kodlar.contains(kod))
            return true;
        for (const QString &o : u.oemler)
            if (o.contains(kod))
                return true;
        for (const QString &e : m_gruplar.value(u.muadil))
            if (m_urunler.value(e).kodlar.contains(kod))
                return true;
        return false;
    }

    // The codes the search should list for a text, in order, among the products the filter keeps.
    QStringList beklenen(const QString &metin, const std::function<bool(const Urun &)> &filtre = {}) const
    {
        const QString katli = engChange(metin).trimmed();
        const QString kod = ayraclarsiz(katli);
        // A code typed with separators that some code or OEM number holds is that code alone.
        bool kodOlarak = false;
        if (kod.size() >= 3 && kod != katli)
            for (const Urun &u : m_urunler)
                kodOlarak = kodOlarak || u.kodlar.contains(kod)
                            || std::any_of(u.oemler.begin(), u.oemler.end(), [&](const QString &o) { return o.contains(kod); });
        QStringList kelimeler, kisalar;
        for (const QString &k : katli.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            if (!kodOlarak)
                (k.size() >= 3 ? kelimeler : kisalar) << (k.size() >= 3 ? m_robot.value(k, k) : k);
        // A short word starts a word of the keys, or is anywhere in the codes.
        auto kisaVar = [](const Urun &u, const QString &k) {
            if (u.arama.startsWith(k) || u.kodlar.contains(k))
                return true;
            for (const QChar ayrac : QStringLiteral(" -./("))
                if (u.arama.contains(ayrac + k))
                    return true;
            return false;
        };
        // The manufacturer code or an OEM number is the code, or starts with it.
        auto ureticiKod = [&](const Urun &u, bool tamMi) {
            const QString uretici = u.kodlar.section(u'|', 1);
            return kod.size() >= 3 && (tamMi ? uretici == kod : uretici.startsWith(kod));
        };
        auto oemKod = [&](const Urun &u, bool tamMi) {
            return kod.size() >= 3 && std::any_of(u.oemler.begin(), u.oemler.end(), [&](const QString &o) {
                       return tamMi ? o == kod : o.startsWith(kod);
                   });
        };
        auto digerKod = [&](const Urun &u, bool tamMi) { return ureticiKod(u, tamMi) || oemKod(u, tamMi); };
        QList<const Urun *> tam, bas, ureticiBas, oemBas, diger;
        for (const Urun &u : m_urunler) {
            if (!u.aktif || (filtre && !filtre(u)))
                continue;
            if (metin.trimmed().isEmpty()) {
                diger << &u;
                continue;
            }
            if (!kod.isEmpty() && (u.kodlar.startsWith(kod + u'|') || digerKod(u, true))) {
                tam << &u;
                continue;
            }
            if (!kod.isEmpty() && u.kodlar.startsWith(kod)) {
                bas << &u;
                continue;
            }
            if (!kod.isEmpty() && ureticiKod(u, false)) {
                ureticiBas << &u;
                continue;
            }
            if (!kod.isEmpty() && oemKod(u, false)) {
                oemBas << &u;
                continue;
            }
            bool hepsi = !kelimeler.isEmpty() || !kisalar.isEmpty();
            for (const QString &k : std::as_const(kelimeler)) {
                const QString ka = ayraclarsiz(k);
                hepsi = hepsi && (u.arama.contains(k) || (ka.size() >= 3 && kodda(u, ka)));
            }
            for (const QString &k : std::as_const(kisalar))
                hepsi = hepsi && kisaVar(u, k);
            if (kodOlarak ? kodda(u, kod) : hepsi)
                diger << &u;
        }
        auto anahtarla = [](const Urun *a, const Urun *b) { return a->kodlar < b->kodlar; };
        std::sort(tam.begin(), tam.end(), anahtarla);
        std::sort(bas.begin(), bas.end(), anahtarla);
        std::sort(ureticiBas.begin(), ureticiBas.end(), [](const Urun *a, const Urun *b) {
            return std::pair(a->kodlar.section(u'|', 1), a->kod) < std::pair(b->kodlar.section(u'|', 1), b->kod);
        });
        std::sort(oemBas.begin(), oemBas.end(), anahtarla);
        std::sort(diger.begin(), diger.end(), [](const Urun *a, const Urun *b) { return a->kod < b->kod; });
        QStringList sonuc;
        for (const auto *liste : {&tam, &bas, &ureticiBas, &oemBas, &diger})
            for (const Urun *u : *liste)
                sonuc << u->kod;
        return sonuc;
    }

    // The rows of the search page's statement, its parameters as the page binds them.
    QList<QSqlRecord> liste(const QString &metin, const QVariantMap &kriterler = {}, const QString &cari = "C0001",
                            QStringView proc = ListeProcListe, const ListeSiralamasi &siralama = {})
    {
        Sorgu q(baglanti(), siralama.varsayilan() ? listeIfadesi(proc) : siraliListeIfadesi(proc));
        if (!siralama.varsayilan())
            for (const ListeParametresi &p : siralamaParametreleri(siralama))
                q.bagla(p.ad, p.deger);
        for (const char *ad : {"MARKA", "ANAGRUP", "ALTGRUP1", "ALTGRUP2", "ARACMARKA", "ARACMODEL", "MUADIL",
                               "TAMAMLAYICI", "STOKDURUM"})
            q.bagla(QLatin1String(ad), kriterler.value(QLatin1String(ad), QString()).toString());
        for (const char *ad : {"KMP", "YENI", "ISPLASIYER"})
            q.bagla(QLatin1String(ad), kriterler.value(QLatin1String(ad), false).toBool());
        q.bagla("METIN", metin);
        q.bagla("CARIKOD", cari);
        QList<QSqlRecord> r;
        for (q.ac(); !q.sonda(); q.sonraki())
            r << q.kayit();
        return r;
    }

    // "" when the lists are equal, else where they part.
    static std::string fark(const QStringList &bulunan, const QStringList &beklenen)
    {
        if (bulunan == beklenen)
            return {};
        qsizetype i = 0;
        while (i < bulunan.size() && i < beklenen.size() && bulunan[i] == beklenen[i])
            ++i;
        return QStringLiteral("%1 rows, %2 expected; from row %3: [%4] instead of [%5]")
            .arg(bulunan.size())
            .arg(beklenen.size())
            .arg(i)
            .arg(bulunan.mid(i, 5).join(u' '), beklenen.mid(i, 5).join(u' '))
            .toStdString();
    }

    static QStringList kodlar(const QList<QSqlRecord> &satirlar)
    {
        QStringList l;
        for (const QSqlRecord &r : satirlar)
            l << r.value("stok_kodu").toString();
        return l;
    }

    QHash<QString, Urun> m_urunler;
    QHash<int, QStringList> m_gruplar;
    QHash<QString, QString> m_robot;
    QString m_grup;
};

// The quick search, gathered from the text index and scanned in code order alike.
TEST_P(ListeProsedurleriTest, QuickSearchFindsEveryMatchInRankOrder)
{
    const QString bosch = QStringLiteral("BSH-0986007934");
    ASSERT_TRUE(m_urunler.contains(bosch));
    const QString oem = m_urunler.value(QStringLiteral("DEN-DSP007919")).oemler.value(0);
    ASSERT_FALSE(oem.isEmpty());
    const struct
    {
        QString metin;
        QStringList ilkler;  // the first rows, in this order
        QStringList icinde;  // also listed
        int enAz = 1;        // at least this many rows (0: none expected)
        QStringList disinda; // never listed
    } durumlar[] = {
        {"zx-100", {"ZX-100", "ZX-1001", "ZX-1002"}, {"AB-ZX100"}},
        {"ZX100", {"ZX-100", "ZX-1001", "ZX-1002"}, {"AB-ZX100"}},
        {"zx 1 00", {"ZX-100", "ZX-1001", "ZX-1002"}, {"AB-ZX100"}},
        {"bsh 0986007934", {bosch}, {}},
        {"0986 007 934", {}, {bosch, "DEN-DSP007919"}},
        {"86007934", {}, {bosch}},
        {"%50_", {"ZX-100"}, {}},
        {"[özel]", {"ZX-100"}, {}},
        {"o'ring", {"AB-ZX100"}, {}},
        {"'", {}, {}, 0},
        {"_%", {}, {}, 0},
        {"\"", {}, {}, 0},
        {QStringLiteral("'%_[]\" ").repeated(84).left(500), {}, {}, 0},
        {"fıltre SEAT", {}, {bosch}},
        {"ŞANZIMAN", {}, {}},
        {"þanzýman", {}, {}},
        {"baleta", {}, {}},
        {"Kayış gergi", {}, {"QQ-7", "QQ-8"}},
        {"7701476999", {}, {"QQ-7"}},
        {"77 01-476.999", {}, {"QQ-7"}},
        {"qq7", {"QQ-7"}, {"QQ-8"}},
        {"ŞANZIMAN kayış", {}, {}, 0},         // both words known, never in one product
        {"kayış 7701476999", {}, {"QQ-7"}},     // one word in the name, the other an OEM number
        {oem, {}, {"DEN-DSP007919"}},
        {"zx", {}, {"ZX-100", "ZX-1001", "ZX-1002"}},
        // Short words narrow the result: a word's start in the name, or a fragment of a code.
        {"fren diski ön egea", {}, {}, 0, {"VAL-008210"}}, // only rear discs for that car
        {"fren diski arka egea", {}, {"VAL-008210"}},
        {"AMPUL H7", {}, {"VAL-007919"}, 1, {"VAL-007931"}}, // not the H4 bulbs
        {"H7", {}, {"VAL-007919", "HEL-1EL000007919"}},
        {"ön", {}, {}},
        {"qq 7", {"QQ-7"}, {}},
        // The manufacturer code or an OEM number typed exactly comes first, then the codes
        // that start with the text.
        {"098-600-847-7", {"BSH-0986008477"}, {}},
        {"008186", {"FEB-008186", "VAL-008186"}, {"MEY-0089008186"}},
        {"7701 476999", {"QQ-7"}, {}},
        {"zx 100", {"ZX-100", "ZX-1001", "ZX-1002"}, {"AB-ZX100"}},
        // Manufacturer codes starting with the text in their own order, then OEM numbers.
        {"zx1003", {"MM-2", "KK-5", "AB-ZX100"}, {}},
        {"ZX 1003 A", {"MM-2"}, {}},
    };
    for (const int siniri : {0, 1}) {
        listeToplamaSiniriAyarla(siniri);
        for (const auto &d : durumlar) {
            SCOPED_TRACE(QStringLiteral("\"%1\" %2").arg(d.metin, siniri ? "scanned" : "gathered").toStdString());
            const QStringList bulunan = kodlar(liste(d.metin));
            EXPECT_EQ(fark(bulunan, beklenen(d.metin)), "");
            EXPECT_GE(bulunan.size(), d.enAz);
            if (d.enAz == 0) {
                EXPECT_TRUE(bulunan.isEmpty());
            }
            EXPECT_EQ(fark(bulunan.mid(0, d.ilkler.size()), d.ilkler), "");
            for (const QString &k : d.icinde)
                EXPECT_TRUE(bulunan.contains(k)) << k.toStdString();
            for (const QString &k : d.disinda)
                EXPECT_FALSE(bulunan.contains(k)) << k.toStdString();
        }
    }
    // Folding and the search robot: the same products whichever way the word is written.
    EXPECT_EQ(fark(kodlar(liste("fıltre")), kodlar(liste("FİLTRE"))), "");
    EXPECT_EQ(fark(kodlar(liste("þanzýman")), kodlar(liste("Şanzıman"))), "");
    EXPECT_EQ(fark(kodlar(liste("baleta")), kodlar(liste("balata"))), "");
}

// The grid's header order and its jump to the end: the same rows in the column's order on
// the server, and the last rows of that order alone.
TEST_P(ListeProsedurleriTest, ResultComesInTheOrderAskedAndItsLastRowsAlone)
{
    const QString metin = QStringLiteral("fren");
    const QList<QSqlRecord> varsayilan = liste(metin);
    ASSERT_GT(varsayilan.size(), 10);
    const QStringList kodlarVarsayilan = kodlar(varsayilan);
    QStringList yerler;
    QVariantMap p;
    for (int i = 0; i < kodlarVarsayilan.size(); ++i) {
        yerler << QStringLiteral(":K%1").arg(i);
        p.insert(QStringLiteral("K%1").arg(i), kodlarVarsayilan[i]);
    }
    // The engine's own order of the same products by a product-card expression.
    auto kartSirasi = [&](const QString &ifade, bool azalan) {
        const QString yon = azalan ? QStringLiteral(" DESC") : QString();
        QStringList l;
        for (const QSqlRecord &r : satirlar(QStringLiteral("SELECT STOK_KODU FROM TB_STOKSABIT WHERE STOK_KODU IN (%1)"
                                                           " ORDER BY %2%3, STOK_KODU%3")
                                                .arg(yerler.join(u','), ifade, yon),
                                            p))
            l << r.value(0).toString();
        return l;
    };
    // A figure: its values as numbers, ties in the engine's order of the codes.
    const QStringList kodSirasi = kartSirasi(QStringLiteral("STOK_KODU"), false);
    auto rakamSirasi = [&](const char *alan, bool azalan) {
        QList<QPair<double, QString>> l;
        for (const QSqlRecord &r : varsayilan)
            l << qMakePair(r.value(QLatin1String(alan)).toDouble(), r.value("stok_kodu").toString());
        std::sort(l.begin(), l.end(), [&](const auto &a, const auto &b) {
            if (a.first != b.first)
                return azalan ? a.first > b.first : a.first < b.first;
            return azalan ? kodSirasi.indexOf(a.second) > kodSirasi.indexOf(b.second)
                          : kodSirasi.indexOf(a.second) < kodSirasi.indexOf(b.second);
        });
        QStringList k;
        for (const auto &x : l)
            k << x.second;
        return k;
    };
    const struct
    {
        QString alan;
        bool azalan;
        QStringList beklenen;
    } durumlar[] = {
        {"", false, kodlarVarsayilan}, // the ranks
        {"stok_kodu", true, kartSirasi("STOK_KODU", true)},
        {"stok_adi", false, kartSirasi("STOK_ADI", false)},
        {"STOK_ADI", true, kartSirasi("STOK_ADI", true)},
        {"uretici_kodu", false, kartSirasi("COALESCE(URETICI_KODU, '')", false)},
        {"LISTE_FIAT", true, rakamSirasi("LISTE_FIAT", true)},
        {"stok_bakiye", false, rakamSirasi("stok_bakiye", false)},
        {"netmaliyet", false, rakamSirasi("netmaliyet", false)},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(d.alan, d.azalan ? "desc" : "asc").toStdString());
        EXPECT_EQ(fark(kodlar(liste(metin, {}, "C0001", ListeProcListe, {d.alan, d.azalan, 0})), d.beklenen), "");
        for (const int son : {1, 7})
            EXPECT_EQ(fark(kodlar(liste(metin, {}, "C0001", ListeProcListe, {d.alan, d.azalan, son})), d.beklenen.mid(d.beklenen.size() - son)),
                      "")
                << "last " << son;
        // More rows asked for than there are: all of them.
        EXPECT_EQ(fark(kodlar(liste(metin, {}, "C0001", ListeProcListe, {d.alan, d.azalan, 100000})), d.beklenen), "");
    }
    // The last rows of the ranks, also when the products are scanned in code order and for
    // a code, whose ranks come from several members.
    for (const int siniri : {0, 1}) {
        listeToplamaSiniriAyarla(siniri);
        for (const QString &m : {metin, QStringLiteral("008186"), QStringLiteral("zx"), QStringLiteral("H7")}) {
            SCOPED_TRACE(QStringLiteral("\"%1\" %2").arg(m, siniri ? "scanned" : "gathered").toStdString());
            const QStringList hepsi = kodlar(liste(m));
            ASSERT_FALSE(hepsi.isEmpty());
            for (const int son : {1, 5})
                EXPECT_EQ(fark(kodlar(liste(m, {}, "C0001", ListeProcListe, {"", false, son})), hepsi.mid(qMax(0, hepsi.size() - son))), "");
        }
    }
    listeToplamaSiniriAyarla(0);
    // The rows carry the same figures whichever order brought them.
    const QList<QSqlRecord> son = liste(metin, {}, "C0001", ListeProcListe, {"", false, 3});
    ASSERT_EQ(son.size(), 3);
    for (int i = 0; i < 3; ++i)
        for (const char *alan : {"stok_kodu", "LISTE_FIAT", "netmaliyet", "stok_durum", "STOKICON"})
            EXPECT_EQ(son[i].value(alan), varsayilan[varsayilan.size() - 3 + i].value(alan)) << alan;
    // The catalogue view orders alike; a name that is no column of the result is refused.
    EXPECT_EQ(fark(kodlar(liste(metin, {}, "C0001", ListeProcKatalog, {"stok_adi", false, 0})), kartSirasi("STOK_ADI", false)),
              "");
    for (const char *yanlis : {"STOKICON", "STOK_IMG", "stok_adi; DROP TABLE TB_STOKSABIT", "1"})
        EXPECT_THROW(liste(metin, {}, "C0001", ListeProcListe, {QLatin1String(yanlis), false, 0}), VeritabaniHatasi) << yanlis;
}

// A result ordered by a figure is the same rows ordered here by the values the grid shows
// (the stock code in the engine's order breaking ties, NULL where the engine puts it), the
// last rows its end: for every figure column, a customer with both price multipliers, and
// criteria on the figures that need layers the column itself does not.
TEST_P(ListeProsedurleriTest, FigureOrderIsTheGridsFiguresOrderedHere)
{
    calistir("UPDATE tb_carisabit SET kl_carpan = 1.17, kl_iskcarpan = 8 WHERE cari_kod = 'C0001'");
    QStringList kodSirasi;
    for (const QSqlRecord &r : satirlar("SELECT STOK_KODU FROM TB_STOKSABIT ORDER BY STOK_KODU"))
        kodSirasi << r.value(0).toString();
    const bool nullIlk = baglanti().motor() == Motor::SQLite; // PostgreSQL puts NULL last
    // The codes of rows ordered by alan as the engine orders them.
    auto burada = [&](const QList<QSqlRecord> &rows, const QString &alan, bool azalan) {
        QList<QSqlRecord> l = rows;
        std::stable_sort(l.begin(), l.end(), [&](const QSqlRecord &a, const QSqlRecord &b) {
            const QVariant x = a.value(alan), y = b.value(alan);
            if (x.isNull() != y.isNull())
                return (x.isNull() == nullIlk) != azalan;
            if (!x.isNull() && x.toDouble() != y.toDouble())
                return azalan ? x.toDouble() > y.toDouble() : x.toDouble() < y.toDouble();
            const qsizetype i = kodSirasi.indexOf(a.value("stok_kodu").toString()),
                            j = kodSirasi.indexOf(b.value("stok_kodu").toString());
            return azalan ? i > j : i < j;
        });
        return kodlar(l);
    };
    const char *const rakamlar[] = {"sizin_fiat", "ISKFIAT",  "KDVNETMALIYET", "netmaliyet",  "LISTE_FIAT", "STOKPUANDEGER",
                                    "oran1",      "ORAN5",    "KAMPANYA",      "stok_bakiye", "stok_bakiye1", "TSTOKDURUM",
                                    "GIRISMIK",   "CIKISMIK", "muadil",        "STOKNOT",     "tamamlayici", "KMP_ACIKLAMA",
                                    "RENK1",      "DOV_FIAT"};
    // A criterion on the stock state needs the stock layer whatever the column reads.
    const QStringList katmanlar{"GIRISMIK", "sizin_fiat", "stok_bakiye1", "muadil"};
    QStringList hepsiniSirala;
    for (const char *k : rakamlar)
        hepsiniSirala << k;
    const struct
    {
        const char *ad;
        QString metin;
        QVariantMap kriterler;
        QStringList alanlar;
    } aramalar[] = {
        {"words", QStringLiteral("fren"), {}, hepsiniSirala},
        {"stock state", QStringLiteral("fren"), {{"STOKDURUM", "S1"}}, katmanlar},
    };
    for (const auto &a : aramalar) {
        const QList<QSqlRecord> hepsi = liste(a.metin, a.kriterler);
        ASSERT_GT(hepsi.size(), 3) << a.ad;
        for (const QString &alan : a.alanlar)
            for (const bool azalan : {false, true}) {
                SCOPED_TRACE(QStringLiteral("%1: %2 %3").arg(QLatin1String(a.ad), alan, azalan ? "desc" : "asc").toStdString());
                const QStringList beklenen = burada(hepsi, alan, azalan);
                EXPECT_EQ(fark(kodlar(liste(a.metin, a.kriterler, "C0001", ListeProcListe, {alan, azalan, 0})), beklenen), "");
                if (!azalan) // the last rows come the same way either way round
                    EXPECT_EQ(fark(kodlar(liste(a.metin, a.kriterler, "C0001", ListeProcListe, {alan, azalan, 3})),
                                   beklenen.mid(beklenen.size() - 3)),
                              "")
                        << "last 3";
            }
        // The rows of an order carry the figures of the search's own rows.
        QHash<QString, QSqlRecord> kendi;
        for (const QSqlRecord &r : hepsi)
            kendi.insert(r.value("stok_kodu").toString(), r);
        for (const QSqlRecord &r : liste(a.metin, a.kriterler, "C0001", ListeProcListe, {"sizin_fiat", true, 0}))
            for (const char *k : {"sizin_fiat", "ISKFIAT", "netmaliyet", "stok_bakiye", "stok_durum", "STOKICON", "muadil"})
                EXPECT_EQ(r.value(k), kendi.value(r.value("stok_kodu").toString()).value(k)) << a.ad << " " << k;
    }
}

// A broad match ordered by a product-card column is read along the column's index: the
// same rows in the same order as the engine's ORDER BY, the last rows walked from the end;
// for words, short words, codes with their manufacturer codes and OEM numbers.
TEST_P(ListeProsedurleriTest, CardOrderOfABroadMatchIsTheColumnsOrder)
{
    const struct
    {
        const char *alan, *ifade;
    } kolonlar[] = {
        {"stok_kodu", "STOK_KODU"},
        {"STOK_ADI", "STOK_ADI"},
        {"uretici_kodu", "COALESCE(URETICI_KODU, '')"},
        {"Marka", "COALESCE(MARKA, '')"},
        {"arac_marka", "COALESCE(ARAC_MARKA, '')"},
        {"raf_kodu", "COALESCE(RAF_KODU, '')"},
        {"olcu_br1", "OLCU_BR1"},
        {"br1_payda", "BR1_PAYDA"},
        {"br2_payda", "BR2_PAYDA"},
        {"IMG", "RESIM_VAR"},
        {"muadil_kod", "MUADILID"},
        {"STOKPUAN", "PUAN"},
    };
    // Shelves and vehicle brands with empty and missing values alike, so that the ties
    // between them fall to the stock code.
    calistir("UPDATE TB_STOKSABIT SET RAF_KODU = CASE WHEN STOK_KODU LIKE 'ZX%' THEN '' ELSE 'R1' END"
             " WHERE STOK_KODU LIKE 'ZX%' OR STOK_KODU LIKE 'QQ%'");
    // A stock code and a manufacturer code that start with a misspelling the search robot
    // corrects: listed for the code, though the corrected word is not theirs.
    calistir("INSERT INTO TB_STOKSABIT (STOK_KODU, STOK_ADI, URETICI_KODU, MARKA) VALUES"
             " ('BALETA-1', 'Tampon Braketi', 'XQ 1', 'TESTMARKA'), ('XQ-2', 'Tampon', 'BALETA 2', 'TESTMARKA')");
    // Every search scanned: a broad match on the small world.
    listeToplamaSiniriAyarla(1);
    const QStringList baleta = kodlar(liste(QStringLiteral("baleta")));
    ASSERT_TRUE(baleta.contains("BALETA-1") && baleta.contains("XQ-2"));
    for (const QString m : {QStringLiteral("fren"), QStringLiteral("H7"), QStringLiteral("baleta"), QStringLiteral("zx 100"),
                            QStringLiteral("008186"), QStringLiteral("7701 476999")}) {
        const QStringList hepsi = kodlar(liste(m));
        ASSERT_FALSE(hepsi.isEmpty()) << m.toStdString();
        QStringList yerler;
        QVariantMap p;
        for (int i = 0; i < hepsi.size(); ++i) {
            yerler << QStringLiteral(":K%1").arg(i);
            p.insert(QStringLiteral("K%1").arg(i), hepsi[i]);
        }
        for (const auto &k : kolonlar)
            for (const bool azalan : {false, true}) {
                SCOPED_TRACE(QStringLiteral("\"%1\" %2 %3").arg(m, QLatin1String(k.alan), azalan ? "desc" : "asc").toStdString());
                const QString yon = azalan ? QStringLiteral(" DESC") : QString();
                QStringList beklenen;
                for (const QSqlRecord &r : satirlar(QStringLiteral("SELECT STOK_KODU FROM TB_STOKSABIT WHERE STOK_KODU IN (%1)"
                                                                   " ORDER BY %2%3, STOK_KODU%3")
                                                        .arg(yerler.join(u','), QLatin1String(k.ifade), yon),
                                                    p))
                    beklenen << r.value(0).toString();
                EXPECT_EQ(fark(kodlar(liste(m, {}, "C0001", ListeProcListe, {QLatin1String(k.alan), azalan, 0})), beklenen), "");
                for (const int son : {1, 4})
                    EXPECT_EQ(fark(kodlar(liste(m, {}, "C0001", ListeProcListe, {QLatin1String(k.alan), azalan, son})),
                                   beklenen.mid(qMax(0, beklenen.size() - son))),
                              "")
                        << "last " << son;
            }
    }
    // The criteria narrow the walked result as they narrow the ranked one.
    const QList<QSqlRecord> fren = liste(QStringLiteral("fren"));
    ASSERT_FALSE(fren.isEmpty());
    const QVariantMap marka{{QStringLiteral("MARKA"), fren.last().value("Marka")}};
    const QStringList markali = kodlar(liste(QStringLiteral("fren"), marka));
    ASSERT_LT(markali.size(), fren.size());
    const QStringList sirali = kodlar(liste(QStringLiteral("fren"), marka, "C0001", ListeProcListe, {QStringLiteral("stok_adi"), false, 0}));
    EXPECT_EQ(QSet<QString>(sirali.begin(), sirali.end()), QSet<QString>(markali.begin(), markali.end()));
    EXPECT_EQ(sirali.size(), markali.size());
}

// The text index follows the products and OEM numbers as they change.
TEST_P(ListeProsedurleriTest, SearchFollowsChangesOfProducts)
{
    calistir("UPDATE TB_STOKSABIT SET STOK_ADI = 'Termostat Yuvası Özel' WHERE STOK_KODU = 'ZX-100'");
    calistir("UPDATE tb_stokoem SET OEM_NO = '55-123-999' WHERE STOK_KODU = 'QQ-7'");
    calistir("DELETE FROM TB_STOKSABIT WHERE STOK_KODU = 'ZX-1002'");
    calistir("INSERT INTO TB_STOKSABIT (STOK_KODU, STOK_ADI, MARKA) VALUES ('ZX-1003', 'Yeni Ürün %50_', 'TESTMARKA')");
    calistir("UPDATE TB_STOKSABIT SET AKTIF = FALSE WHERE STOK_KODU = 'ZX-1001'");
    urunleriOku();
    for (const int siniri : {0, 1}) {
        listeToplamaSiniriAyarla(siniri);
        const struct
        {
            const char *metin;
            QStringList kodlar;
        } durumlar[] = {
            {"yuvası özel", {"ZX-100"}},
            {"%50_", {"ZX-1003"}},
            {"55123999", {"QQ-7"}},
            {"7701476999", {}},
            {"zx-100", {"ZX-100", "ZX-1003", "AB-ZX100"}},
        };
        for (const auto &d : durumlar) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(d.metin).arg(siniri).toStdString());
            const QStringList bulunan = kodlar(liste(d.metin));
            EXPECT_EQ(fark(bulunan, beklenen(d.metin)), "");
            EXPECT_EQ(fark(bulunan.filter(QRegularExpression("^(ZX|QQ|AB-ZX)")), d.kodlar), "");
        }
    }
    if (motor() == Motor::SQLite) {
        Sorgu(baglanti(), "INSERT INTO ix_stoksabit_arama (ix_stoksabit_arama) VALUES ('integrity-check')").calistir();
        Sorgu(baglanti(), "INSERT INTO ix_stokoem_anahtar (ix_stokoem_anahtar) VALUES ('integrity-check')").calistir();
    }
}

// A name word no code holds is read from the word index in code order: a product missing
// there is missing from the result (so the index is what answers), and a fill brings it back.
TEST_P(ListeProsedurleriTest, NameWordsAreWalkedInTheWordIndex)
{
    // A word alone is always walked, however few or many its products.
    const struct
    {
        const char *metin;
        int siniri;
    } durumlar[] = {{"gergi", 0}, {"Kayış", 0}, {"rulmanı", 1}, {"GERGİ", 1}};
    auto herBiri = [&](const std::function<void(const QString &)> &bak) {
        for (const auto &d : durumlar) {
            SCOPED_TRACE(d.metin);
            listeToplamaSiniriAyarla(d.siniri);
            bak(QString::fromUtf8(d.metin));
        }
    };
    herBiri([&](const QString &metin) { ASSERT_TRUE(kodlar(liste(metin)).contains(QStringLiteral("QQ-7"))); });
    calistir("DELETE FROM tb_aramakelime WHERE STOK_KODU = 'QQ-7'");
    herBiri([&](const QString &metin) { EXPECT_FALSE(kodlar(liste(metin)).contains(QStringLiteral("QQ-7"))); });
    for (const QString &sql : AramaSozlugu::doldurma(motor()))
        calistir(sql);
    herBiri([&](const QString &metin) { EXPECT_EQ(fark(kodlar(liste(metin)), beklenen(metin)), ""); });
}

// Every criterion alone and with a text, against the tables.
TEST_P(ListeProsedurleriTest, CriteriaNarrowTheList)
{
    const QSqlRecord ornek = satirlar("SELECT s.KOD_1, s.KOD_2, s.KOD_3, s.MUADILID FROM TB_STOKSABIT s"
                                      " WHERE s.MUADILID > 0 AND s.AKTIF = TRUE ORDER BY s.STOK_KODU")
                                 .value(0);
    const QString kod1 = ornek.value(0).toString(), kod2 = ornek.value(1).toString(), kod3 = ornek.value(2).toString();
    const int muadil = ornek.value(3).toInt();
    const QSqlRecord arac = satirlar("SELECT a.ARAC_MARKA, a.ARAC_MODEL FROM tb_arac a JOIN tb_stokarac sa"
                                     " ON sa.ARAC_ID = a.ARAC_ID ORDER BY a.ARAC_ID")
                                .value(0);
    const QString aracMarka = arac.value(0).toString(), aracModel = arac.value(1).toString();
    QHash<QString, QString> durum;
    for (const QSqlRecord &r : satirlar("SELECT stok_kodu, stok_durum FROM VW_LISTE"))
        durum.insert(r.value(0).toString(), r.value(1).toString());
    QHash<QString, int> kampanya;
    // Every product's figures at once: on a loaded machine this takes longer than a
    // statement's usual time-out.
    Sorgu fiyatlar(baglanti(), UrunRakamlari::fiyatlar("1 = 1"));
    fiyatlar.setZamanAsimi(60);
    fiyatlar.bagla("CARIKOD", "C0001");
    for (fiyatlar.ac(); !fiyatlar.sonda(); fiyatlar.sonraki())
        kampanya.insert(fiyatlar.deger("STOK_KODU").toString(), fiyatlar.deger("KAMPANYA").toInt());
    const QStringList ikiUrun{"QQ-8", "ZX-100"};
    const int urunSayisi = satirlar("SELECT COUNT(*) FROM TB_STOKSABIT").value(0).value(0).toInt();

    const struct
    {
        const char *ad;
        QVariantMap kriter;
        std::function<bool(const Urun &)> filtre;
    } durumlar[] = {
        {"supplier", {{"MARKA", "BOSCH"}}, [](const Urun &u) { return u.marka == "BOSCH"; }},
        {"main category", {{"ANAGRUP", kod1 + "%"}}, [&](const Urun &u) { return u.kod1.startsWith(kod1); }},
        {"sub category", {{"ANAGRUP", kod1 + "%"}, {"ALTGRUP1", kod2}}, [&](const Urun &u) { return u.kod2 == kod2; }},
        {"second sub category", {{"ALTGRUP2", kod3}}, [&](const Urun &u) { return u.kod3 == kod3; }},
        {"vehicle brand", {{"ARACMARKA", aracMarka}},
         [&](const Urun &u) {
             return std::any_of(u.araclar.begin(), u.araclar.end(), [&](const QString &a) { return a.startsWith(aracMarka + '|'); });
         }},
        {"vehicle model", {{"ARACMARKA", aracMarka}, {"ARACMODEL", aracModel}},
         [&](const Urun &u) { return u.araclar.contains(aracMarka + '|' + aracModel); }},
        {"equivalents", {{"MUADIL", QString::number(muadil)}}, [&](const Urun &u) { return u.muadil == muadil; }},
        {"no equivalence key", {{"MUADIL", "0"}}, [](const Urun &) { return false; }},
        {"complementary list", {{"TAMAMLAYICI", "('QQ-8','ZX-100','YOK-1')"}},
         [&](const Urun &u) { return ikiUrun.contains(u.kod); }},
        {"malicious list", {{"TAMAMLAYICI", "('QQ-8'); DELETE FROM TB_STOKSABIT; --"}},
         [&](const Urun &u) { return u.kod == "QQ-8"; }},
        {"quote inside a code", {{"TAMAMLAYICI", "('QQ-8'' OR ''1''=''1')"}}, [](const Urun &) { return false; }},
        {"stock state", {{"STOKDURUM", "S1"}}, [&](const Urun &u) { return durum.value(u.kod) == "1VAR"; }},
        {"every stock state", {{"STOKDURUM", " "}}, [](const Urun &) { return true; }},
        {"campaign", {{"KMP", true}}, [&](const Urun &u) { return kampanya.value(u.kod) > 0; }},
        {"new", {{"YENI", true}}, [](const Urun &u) { return u.yeni; }},
    };
    for (const QString &metin : {QString(), QStringLiteral("filtre"), QStringLiteral("zx-100")}) {
        for (const auto &d : durumlar) {
            SCOPED_TRACE(QStringLiteral("%1 \"%2\"").arg(QLatin1String(d.ad), metin).toStdString());
            const QStringList bulunan = kodlar(liste(metin, d.kriter));
            EXPECT_EQ(fark(bulunan, beklenen(metin, d.filtre)), "");
            if (metin.isEmpty()) {
                EXPECT_EQ(bulunan.isEmpty(), beklenen(metin, d.filtre).isEmpty());
            }
            if (metin.isEmpty() && d.kriter.size() > 0 && qstrcmp(d.ad, "every stock state") != 0) {
                EXPECT_LT(bulunan.size(), urunSayisi);
            }
        }
    }
    EXPECT_EQ(satirlar("SELECT COUNT(*) FROM TB_STOKSABIT").value(0).value(0).toInt(), urunSayisi);
}

// Two customers with different discount conditions see their own figures, the same as the
// add-to-basket dialog shows them.
TEST_P(ListeProsedurleriTest, FiguresAreTheCustomersOwn)
{
    const QString baskaCari =
        satirlar("SELECT cari_kod FROM tb_carisabit WHERE KOSUL_KODU IS NOT NULL AND KOSUL_KODU <> 'K02'"
                 " ORDER BY cari_kod").value(0).value(0).toString();
    ASSERT_FALSE(baskaCari.isEmpty());
    int farkli = 0;
    for (const QString &stok : kodlar(liste("fren balatası")).mid(0, 40)) {
        SCOPED_TRACE(stok.toStdString());
        QList<double> netler;
        for (const QString &cari : {QStringLiteral("C0001"), baskaCari}) {
            const QSqlRecord satir = liste(stok, {}, cari).value(0);
            ASSERT_EQ(satir.value("stok_kodu").toString(), stok);
            const QSqlRecord bilgi = satirlar("EXEC qp_StokBilgiGetir :STOK_KODU,:CARIKOD",
                                              {{"STOK_KODU", stok}, {"CARIKOD", cari}}).value(0);
            const QSqlRecord parca = satirlar(UrunRakamlari::fiyatlar("s.STOK_KODU = :STOK"),
                                              {{"STOK", stok}, {"CARIKOD", cari}}).value(0);
            for (const char *k : {"LISTE_FIAT", "NETMALIYET", "KDVNETMALIYET"})
                EXPECT_NEAR(satir.value(k).toDouble(), bilgi.value(k).toDouble(), 1e-9) << k;
            for (const char *k : {"STOK_DURUM", "STOK_DURUM1", "STOK_DURUM2", "TSTOKDURUM"})
                EXPECT_EQ(satir.value(k).toString(), bilgi.value(k).toString()) << k;
            for (int i = 1; i <= 7; ++i)
                EXPECT_DOUBLE_EQ(satir.value(QStringLiteral("ORAN%1").arg(i)).toDouble(),
                                 parca.value(QStringLiteral("ORAN%1").arg(i)).toDouble()) << i;
            EXPECT_EQ(satir.value("KAMPANYA").toInt(), parca.value("KAMPANYA").toInt());
            netler << satir.value("netmaliyet").toDouble();
        }
        farkli += netler[0] != netler[1] ? 1 : 0;
    }
    EXPECT_GT(farkli, 0);
}

// The icons, flags and pictures of the rows, from the tables they come from.
TEST_P(ListeProsedurleriTest, RowsCarryTheirIconsAndPictures)
{
    const QDate bugun = QDate::currentDate();
    calistir("INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar) VALUES ('C0001', 'QQ-7', 1)");
    calistir("INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar) VALUES ('C0002', 'QQ-7', 2)");
    calistir("INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar) VALUES ('C0002', 'QQ-8', 2)");
    calistir("INSERT INTO TBLSTOKPH (STOK_KODU, DEPO_KODU, TOP_GIRIS_MIK, TOP_CIKIS_MIK) VALUES ('QQ-8', 1, 5, 0)");
    calistir("INSERT INTO TBLSTOKBIL (STOK_KODU, BILGI) VALUES ('QQ-8', 'Not')");
    auto alindi = [&](const QString &stok, int yil) {
        return !satirlar("SELECT 1 FROM TBLSTHAR WHERE STOK_KODU = :STOK AND STHAR_CARIKOD = 'C0001'"
                         " AND STHAR_GCKOD = 'C' AND STHAR_TARIH >= :BAS AND STHAR_TARIH < :BIT",
                         {{"STOK", stok}, {"BAS", QDateTime(QDate(yil, 1, 1), QTime(0, 0))},
                          {"BIT", QDateTime(QDate(yil + 1, 1, 1), QTime(0, 0))}})
                    .isEmpty();
    };
    // Products C0001 bought this year or last year, and our two in baskets.
    QStringList stoklar = {"QQ-7", "QQ-8"};
    for (const QSqlRecord &r : satirlar("SELECT DISTINCT STOK_KODU FROM TBLSTHAR WHERE STHAR_CARIKOD = 'C0001'"
                                        " AND STHAR_GCKOD = 'C' ORDER BY STOK_KODU"))
        if (stoklar.size() < 30)
            stoklar << r.value(0).toString();
    QSet<QString> icon;
    for (const QString &stok : std::as_const(stoklar)) {
        SCOPED_TRACE(stok.toStdString());
        const QSqlRecord satir = liste(stok, {}, "C0001", ListeProcKatalog).value(0);
        ASSERT_EQ(satir.value("stok_kodu").toString(), stok);
        QString beklenenIcon;
        if (alindi(stok, bugun.year()))
            beklenenIcon += '1';
        if (alindi(stok, bugun.year() - 1))
            beklenenIcon += '2';
        QStringList sepetler;
        for (const QSqlRecord &r : satirlar("SELECT cari_kodu FROM tb_sepet WHERE stok_kodu = :S", {{"S", stok}}))
            sepetler << r.value(0).toString();
        if (sepetler.contains("C0001"))
            beklenenIcon += '3';
        if (std::any_of(sepetler.begin(), sepetler.end(), [](const QString &c) { return c != "C0001"; }))
            beklenenIcon += '4';
        EXPECT_EQ(satir.value("STOKICON").toString(), beklenenIcon);
        icon << beklenenIcon;

        const QSqlRecord urun = satirlar("SELECT MUADILID, RESIM_VAR FROM TB_STOKSABIT WHERE STOK_KODU = :S", {{"S", stok}})
                                    .value(0);
        const int grup = urun.value(0).toInt();
        int muadil = 0;
        if (grup > 0) {
            const auto esler = satirlar("SELECT e.STOK_KODU, (SELECT SUM(p.TOP_GIRIS_MIK - p.TOP_CIKIS_MIK) FROM TBLSTOKPH p"
                                        " WHERE p.STOK_KODU = e.STOK_KODU) FROM TB_STOKSABIT e WHERE e.MUADILID = :G"
                                        " AND e.STOK_KODU <> :S AND e.AKTIF = TRUE",
                                        {{"G", grup}, {"S", stok}});
            if (!esler.isEmpty())
                muadil = std::any_of(esler.begin(), esler.end(), [](const QSqlRecord &e) { return e.value(1).toDouble() > 0; })
                             ? 1
                             : 2;
        }
        EXPECT_EQ(satir.value("muadil").toInt(), muadil);
        EXPECT_EQ(satir.value("muadil_kod").toInt(), grup);
        EXPECT_EQ(satir.value("tamamlayici").toInt(),
                  satirlar("SELECT 1 FROM tb_tamamlayici_urundetay WHERE stok_kodu = :S", {{"S", stok}}).isEmpty() ? 0 : 1);
        EXPECT_EQ(satir.value("STOKNOT").toInt(),
                  satirlar("SELECT 1 FROM TBLSTOKBIL WHERE STOK_KODU = :S", {{"S", stok}}).isEmpty() ? 0 : 1);
        EXPECT_EQ(satir.value("IMG").toInt(), urun.value(1).toInt());
        const QByteArray resim = satirlar("SELECT BILGI FROM TBLEVRAK WHERE KOD = :S ORDER BY SIRA", {{"S", stok}})
                                     .value(0)
                                     .value(0)
                                     .toByteArray();
        EXPECT_EQ(satir.value("STOK_IMG").toByteArray(), resim);
    }
    // The cases the demo and our rows give: both years, this customer's and other baskets.
    EXPECT_TRUE(icon.contains("34") && icon.contains("4"));
    EXPECT_TRUE(std::any_of(icon.begin(), icon.end(), [](const QString &i) { return i.contains('1'); }));
    EXPECT_TRUE(std::any_of(icon.begin(), icon.end(), [](const QString &i) { return i.contains('2'); }));

    // A product with a picture in both views: the picture itself only in the catalogue view.
    const QString resimli = satirlar("SELECT KOD FROM TBLEVRAK ORDER BY KOD").value(0).value(0).toString();
    ASSERT_FALSE(resimli.isEmpty());
    EXPECT_FALSE(liste(resimli, {}, "C0001", ListeProcKatalog).value(0).value("STOK_IMG").toByteArray().isEmpty());
    EXPECT_TRUE(liste(resimli).value(0).value("STOK_IMG").isNull());
    EXPECT_EQ(liste(resimli).value(0).value("IMG").toInt(), 1);
}

INSTANTIATE_TEST_SUITE_P(Motorlar, ListeProsedurleriTest, ::testing::ValuesIn(MotorlarListesi()), MotorTestAdi());

} // namespace
