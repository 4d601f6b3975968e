/*
 * Rewrites a T-SQL statement for the target engine in one pass over its words. Cevirici adapts a
 * range of words level by level, and each parenthesised group becomes one operand that is adapted
 * recursively. adIsle sends names to calls, hints, keywords or qualified names, and calls go
 * through fonksiyon to FonksiyonCevirisi. Each level ends in zincirleriBagla, which decides
 * whether its '+' signs join text. Results are kept per word range for the life of one Cevirici,
 * that is, one IfadeCevir call.
 */
#include "data/IfadeCevirici.h"

#include "data/FonksiyonCevirisi.h"
#include "data/SqlSozcukleri.h"
#include "data/TarihCevirisi.h"
#include "data/VeritabaniHatasi.h"

#include <QHash>
#include <QSet>

namespace {

// One piece of an adapted expression level: an operand (literal, name, call, parenthesised
// group), a "+", white space, or anything else.
struct Parca
{
    // Oge is an operand, Arti a '+' sign, Bosluk white space or a dropped comment, and Diger any
    // other word, such as an operator or keyword.
    enum Tur { Oge, Arti, Bosluk, Diger };
    Tur tur;
    QString metin;
    bool metinMi = false; // an operand known to be text
    // likeMi and notMu mark the LIKE and NOT words so that zincirleriBagla can see a sum standing
    // before [NOT] LIKE.
    bool likeMi = false;
    bool notMu = false;
};

struct Ifade
{
    QString metin;
    bool metinMi = false;
};

// Walks the words level by level (a parenthesised group is a level of its own).
class Cevirici
{
public:
    Cevirici(const QString &sql, Motor motor) : m_s(sqlSozcukle(sql)), m_motor(motor) {}
    QString cevir() { return aralik(0, int(m_s.size())).metin; }

private:
    bool pg() const { return m_motor == Motor::PostgreSQL; }
    // The adapted text of words [bas, son). A call's arguments are adapted once to pick its
    // rewrite and again as a whole when it has none, so ranges are remembered: nested calls
    // would otherwise cost twice per level.
    Ifade aralik(int bas, int son);
    Ifade aralikCevir(int bas, int son);
    void adIsle(int &i, int son, QList<Parca> &parcalar);
    bool tabloIpucu(int &i, int son);
    Ifade fonksiyon(const QString &ad, int acilis, int kapanis);
    Ifade cast(int acilis, int kapanis);
    QList<FonksiyonCevirisi::Arguman> argumanlar(int bas, int son);
    QString hamMetin(int bas, int son) const;
    static Ifade zincirleriBagla(QList<Parca> &parcalar);

    QList<SqlSozcuk> m_s;
    Motor m_motor;
    QHash<qint64, Ifade> m_aralikler;
};

Ifade Cevirici::aralik(int bas, int son)
{
    // Both bounds are packed into one key; for example, bas 3 and son 7 give (3 << 32) | 7.
    const qint64 anahtar = (qint64(bas) << 32) | quint32(son);
    if (const auto bilinen = m_aralikler.constFind(anahtar); bilinen != m_aralikler.cend())
        return *bilinen;
    const Ifade sonuc = aralikCevir(bas, son);
    m_aralikler.insert(anahtar, sonuc);
    return sonuc;
}

Ifade Cevirici::aralikCevir(int bas, int son)
{
    QList<Parca> p;
    for (int i = bas; i < son;) {
        const SqlSozcuk &t = m_s.at(i);
        switch (t.tur) {
        case SqlSozcuk::Bosluk: p.append({Parca::Bosluk, t.metin}); ++i; break;
        // A comment becomes a single space so that the words on either side of it do not run
        // together.
        case SqlSozcuk::Yorum: p.append({Parca::Bosluk, QStringLiteral(" ")}); ++i; break;
        case SqlSozcuk::Metin: p.append({Parca::Oge, t.metin, true}); ++i; break;
        case SqlSozcuk::Sayi:
        case SqlSozcuk::Parametre:
        case SqlSozcuk::TirnakliAd: p.append({Parca::Oge, t.metin}); ++i; break;
        case SqlSozcuk::Ad: adIsle(i, son, p); break;
        case SqlSozcuk::Isaret: {
            const int kapanis = t.isaretMi(u'(') ? kapananParantez(m_s, i) : -1;
            // Only a '(' whose match lies inside the range becomes a grouped operand; otherwise it
            // passes through as a plain sign.
            if (kapanis >= 0 && kapanis < son) {
                const Ifade ic = aralik(i + 1, kapanis);
                p.append({Parca::Oge, QLatin1Char('(') + ic.metin + QLatin1Char(')'), ic.metinMi});
                i = kapanis + 1;
            } else {
                p.append({t.isaretMi(u'+') ? Parca::Arti : Parca::Diger, t.metin});
                ++i;
            }
            break;
        }
        }
    }
    return zincirleriBagla(p);
}

void Cevirici::adIsle(int &i, int son, QList<Parca> &p)
{
    const SqlSozcuk &t = m_s.at(i);
    // dbo and the following dot are both skipped, leaving the next name unqualified.
    if (t.adMi("dbo") && i + 1 < son && m_s.at(i + 1).isaretMi(u'.')) {
        i += 2;
        return;
    }
    // Only the N prefix is consumed; the literal after it is added unchanged by the next
    // iteration.
    if (t.adMi("N") && i + 1 < son && m_s.at(i + 1).tur == SqlSozcuk::Metin) {
        ++i; // N'...': both engines store Unicode text anyway
        return;
    }
    // Checked before the call case, since WITH followed by parentheses would otherwise be taken as
    // a call named WITH.
    if (tabloIpucu(i, son))
        return;
    // White space and comments may stand between a name and its '('. Any name followed by a
    // balanced group inside the range is treated as a call, keywords included.
    const int k = sonrakiAnlamli(m_s, i + 1, son);
    const int kapanis = k < son && m_s.at(k).isaretMi(u'(') ? kapananParantez(m_s, k) : -1;
    if (kapanis >= 0 && kapanis < son) {
        const Ifade f = fonksiyon(t.metin, k, kapanis);
        p.append({Parca::Oge, f.metin, f.metinMi});
        i = kapanis + 1;
        return;
    }
    // Reached only without parentheses; the call form goes through fonksiyon.
    if (t.adMi("CURRENT_TIMESTAMP")) {
        p.append({Parca::Oge, TarihCevirisi::simdi(m_motor)});
        ++i;
        return;
    }
    if (t.adMi("LIKE") || t.adMi("NOT")) {
        Parca parca{Parca::Diger, t.adMi("LIKE") && pg() ? QStringLiteral("ILIKE") : t.metin};
        parca.likeMi = t.adMi("LIKE");
        parca.notMu = t.adMi("NOT");
        p.append(parca);
        ++i;
        return;
    }
    // a name, possibly qualified: a.b, t.*
    QString ad = t.metin;
    int j = i + 1;
    // Joins dot-separated parts while each is a name, a quoted name or '*', e.g. s.t.col or t.*. A
    // trailing dot with no part after it is left for the next iteration.
    while (j + 1 < son && m_s.at(j).isaretMi(u'.')
           && (m_s.at(j + 1).tur == SqlSozcuk::Ad || m_s.at(j + 1).tur == SqlSozcuk::TirnakliAd
               || m_s.at(j + 1).isaretMi(u'*'))) {
        ad += QLatin1Char('.') + m_s.at(j + 1).metin;
        j += 2;
    }
    p.append({Parca::Oge, ad});
    i = j;
}

// WITH (NOLOCK) and its kin: locking hints that neither engine needs.
bool Cevirici::tabloIpucu(int &i, int son)
{
    static const QSet<QString> ipuclari{QStringLiteral("NOLOCK"),  QStringLiteral("READUNCOMMITTED"),
                                        QStringLiteral("ROWLOCK"), QStringLiteral("UPDLOCK"),
                                        QStringLiteral("HOLDLOCK"), QStringLiteral("READPAST")};
    if (!m_s.at(i).adMi("WITH"))
        return false;
    const int k = sonrakiAnlamli(m_s, i + 1, son);
    const int kapanis = k < son && m_s.at(k).isaretMi(u'(') ? kapananParantez(m_s, k) : -1;
    // Every meaningful word inside must be a known hint, with commas allowed between them. WITH
    // (NOLOCK, ROWLOCK) is dropped whole, while WITH (NOLOCK, x) or an empty WITH () is left to
    // the caller.
    if (kapanis < 0 || kapanis >= son)
        return false;
    bool ipucu = false;
    for (int j = k + 1; j < kapanis; ++j) {
        const SqlSozcuk &t = m_s.at(j);
        if (!t.anlamliMi() || t.isaretMi(u','))
            continue;
        if (t.tur != SqlSozcuk::Ad || !ipuclari.contains(t.metin.toUpper()))
            return false;
        ipucu = true;
    }
    if (ipucu)
        i = kapanis + 1;
    return ipucu;
}

Ifade Cevirici::fonksiyon(const QString &ad, int acilis, int kapanis)
{
    // CAST takes an "x AS type" form rather than a comma list, so it bypasses argumanlar.
    if (ad.compare(QLatin1String("CAST"), Qt::CaseInsensitive) == 0)
        return cast(acilis, kapanis);
    const QList<FonksiyonCevirisi::Arguman> a = argumanlar(acilis + 1, kapanis);
    if (const auto sonuc = FonksiyonCevirisi::cevir(ad, a, m_motor))
        return {sonuc->metin, sonuc->metinMi};
    // Any other call (or a keyword before parentheses): kept as written, its contents adapted.
    QString ara;
    // Keeps the white space between the name and '(' as written; a comment there ends the scan.
    for (int j = acilis - 1; j > 0 && m_s.at(j).tur == SqlSozcuk::Bosluk; --j)
        ara.prepend(m_s.at(j).metin);
    // The result counts as text only when metinFonksiyonu lists the name.
    return {ad + ara + QLatin1Char('(') + aralik(acilis + 1, kapanis).metin + QLatin1Char(')'),
            FonksiyonCevirisi::metinFonksiyonu(ad)};
}

Ifade Cevirici::cast(int acilis, int kapanis)
{
    int as = -1;
    // Looks for the first AS at depth 0, so in CAST(CAST(x AS INT) AS VARCHAR(10)) the inner AS,
    // at depth 1, is skipped.
    for (int j = acilis + 1, derinlik = 0; j < kapanis && as < 0; ++j) {
        const SqlSozcuk &t = m_s.at(j);
        if (t.isaretMi(u'('))
            ++derinlik;
        else if (t.isaretMi(u')'))
            --derinlik;
        else if (derinlik == 0 && t.adMi("AS"))
            as = j;
    }
    if (as < 0)
        throw VeritabaniHatasi(QStringLiteral("CAST without AS: %1").arg(hamMetin(acilis, kapanis + 1)));
    const FonksiyonCevirisi::Sonuc s =
        FonksiyonCevirisi::cast(aralik(acilis + 1, as).metin.trimmed(), hamMetin(as + 1, kapanis), m_motor);
    return {s.metin, s.metinMi};
}

// The arguments of a call, adapted, with what the function rewrites need to know of them.
QList<FonksiyonCevirisi::Arguman> Cevirici::argumanlar(int bas, int son)
{
    QList<FonksiyonCevirisi::Arguman> sonuc;
    // A call with no meaningful words inside, such as f() or f( ), has zero arguments rather than
    // one empty argument.
    if (sonrakiAnlamli(m_s, bas, son) == son)
        return sonuc;
    auto ekle = [&](int b, int e) {
        FonksiyonCevirisi::Arguman a;
        const Ifade ifade = aralik(b, e);
        a.metin = ifade.metin.trimmed();
        a.metinMi = ifade.metinMi;
        a.ham = hamMetin(b, e);
        int k = sonrakiAnlamli(m_s, b, e);
        // A leading minus is skipped so that -3 is still seen as a lone integer and yields tamSayi
        // -3.
        const bool eksi = k < e && m_s.at(k).isaretMi(u'-');
        if (eksi)
            k = sonrakiAnlamli(m_s, k + 1, e);
        // tek holds when exactly one meaningful word remains after the optional minus, so 3 + 1
        // gives no tamSayi.
        const bool tek = k < e && sonrakiAnlamli(m_s, k + 1, e) == e;
        bool tamam = false;
        // toLongLong fails on a decimal such as 2.5, or on a value too large for qlonglong, and
        // tamSayi then stays unset.
        const qlonglong n = tek && m_s.at(k).tur == SqlSozcuk::Sayi ? m_s.at(k).metin.toLongLong(&tamam) : 0;
        if (tamam)
            a.tamSayi = eksi ? -n : n;
        if (tek && !eksi && m_s.at(k).tur == SqlSozcuk::Metin)
            a.metinSabiti = metinDegeri(m_s.at(k).metin);
        // Judged by the first word only, so both 5 + x and DATEDIFF(...) + 1 count as day numbers.
        a.gunSayisi = k < e && (m_s.at(k).tur == SqlSozcuk::Sayi || m_s.at(k).adMi("DATEDIFF"));
        sonuc.append(a);
    };
    int baslangic = bas;
    // Commas inside nested parentheses do not split, so f(a, g(b, c)) has two arguments.
    for (int j = bas, derinlik = 0; j < son; ++j) {
        if (m_s.at(j).isaretMi(u'('))
            ++derinlik;
        else if (m_s.at(j).isaretMi(u')'))
            --derinlik;
        else if (derinlik == 0 && m_s.at(j).isaretMi(u',')) {
            ekle(baslangic, j);
            baslangic = j + 1;
        }
    }
    ekle(baslangic, son);
    return sonuc;
}

QString Cevirici::hamMetin(int bas, int son) const
{
    QString metin;
    for (int j = bas; j < son; ++j)
        metin += m_s.at(j).metin;
    // Comments are kept here, unlike in the adapted text; only the outer white space is trimmed.
    return metin.trimmed();
}

// Turns the "+" of a sum into "||" when the sum is text: an operand is a string literal or
// a text function, or the sum is the left side of LIKE.
Ifade Cevirici::zincirleriBagla(QList<Parca> &p)
{
    auto sonraki = [&](int i) {
        ++i;
        while (i < p.size() && p.at(i).tur == Parca::Bosluk)
            ++i;
        return i;
    };
    bool bagladi = false;
    // From each operand, follows operand + operand chains across white space; a chain is text if
    // any of its operands is, so 'A' + x + y becomes 'A' || x || y.
    for (int i = 0; i < p.size(); ++i) {
        if (p.at(i).tur != Parca::Oge)
            continue;
        QList<int> artilar;
        bool metin = p.at(i).metinMi;
        int son = i;
        for (;;) {
            const int arti = sonraki(son);
            // A '+' followed by anything but an operand, such as a sign or keyword, ends the chain
            // before that '+'.
            const int oge = arti < p.size() && p.at(arti).tur == Parca::Arti ? sonraki(arti) : int(p.size());
            if (oge >= p.size() || p.at(oge).tur != Parca::Oge)
                break;
            artilar.append(arti);
            metin = metin || p.at(oge).metinMi;
            son = oge;
        }
        if (artilar.isEmpty())
            continue;
        // A chain with no text operand still joins when the next piece, after an optional NOT, is
        // LIKE: x + y NOT LIKE '%a' becomes x || y NOT LIKE '%a'.
        if (!metin) {
            int k = sonraki(son);
            if (k < p.size() && p.at(k).notMu)
                k = sonraki(k);
            metin = k < p.size() && p.at(k).likeMi;
        }
        if (metin) {
            for (int arti : artilar)
                p[arti].metin = QStringLiteral("||");
            bagladi = true;
        }
        // Resumes after the chain so that its later operands do not start chains of their own.
        i = son;
    }
    Ifade sonuc;
    int anlamli = 0;
    for (const Parca &parca : p) {
        sonuc.metin += parca.metin;
        if (parca.tur != Parca::Bosluk) {
            ++anlamli;
            sonuc.metinMi = parca.metinMi;
        }
    }
    // The level is text when it joined a chain or consists of a single text operand, such as
    // ('a'); 'a' = x has three pieces and is not text.
    sonuc.metinMi = bagladi || (anlamli == 1 && sonuc.metinMi);
    return sonuc;
}

} // namespace

QString IfadeCevir(const QString &tsql, Motor motor)
{
    return Cevirici(tsql, motor).cevir();
}
