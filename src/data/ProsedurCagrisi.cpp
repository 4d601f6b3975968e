/*
 * Parses procedure-call text into a name and its arguments, then runs the registered procedure.
 * prosedurCagrisiCoz tokenises with sqlSozcukle, keeps only significant tokens, drops trailing
 * semicolons, decides whether the text is a call at all, and splits the rest at commas; arguman
 * turns each piece into a named or positional binding of a ':NAME' reference or a literal.
 * prosedurCalistir maps each argument to a declared parameter, resolves references through the
 * caller's resolver, converts values to the declared types and fills parameters not given with
 * nulls. It then runs the body and its final SELECT, inside a transaction when the procedure
 * writes.
 */
#include "data/ProsedurCagrisi.h"

#include "data/Baglanti.h"
#include "data/Prosedur.h"
#include "data/SqlSozcukleri.h"
#include "data/VeritabaniHatasi.h"

#include <climits>

namespace {

[[noreturn]] void sozdizimHatasi(const QString &ad, const QString &yakin)
{
    throw VeritabaniHatasi(QStringLiteral("Incorrect syntax near '%1' in the call of %2.").arg(yakin, ad));
}

// One argument from its significant words.
ProsedurCagrisi::Arguman arguman(const QList<SqlSozcuk> &s, const QString &prosedur)
{
    ProsedurCagrisi::Arguman a;
    QList<SqlSozcuk> w = s;
    // Only a leading '@' marks a name, so "P = 1" stays three tokens and fails the one-token check
    // below.
    if (w.size() >= 2 && w.at(0).tur == SqlSozcuk::Ad && w.at(0).metin.startsWith(u'@') && w.at(1).isaretMi(u'=')) {
        a.ad = parametreAdi(w.at(0).metin);
        w = w.mid(2);
    }
    // The OUTPUT marker is just dropped: whether a parameter is an output comes from its
    // declaration, not from the call.
    if (!w.isEmpty() && (w.last().adMi("OUTPUT") || w.last().adMi("OUT")))
        w.removeLast();
    // The error text is joined before the N prefix and the sign are stripped, so it shows the
    // argument as written, minus any "@P =" part.
    QString metin;
    for (const SqlSozcuk &x : w)
        metin += x.metin;
    // The N prefix of a Unicode literal changes nothing here.
    if (w.size() == 2 && w.at(0).adMi("N") && w.at(1).tur == SqlSozcuk::Metin)
        w.removeFirst();
    bool eksi = false;
    // A signed number arrives as two tokens: "-5" is '-' and '5', so eksi is set and only '5'
    // stays.
    if (w.size() == 2 && (w.at(0).isaretMi(u'-') || w.at(0).isaretMi(u'+')) && w.at(1).tur == SqlSozcuk::Sayi) {
        eksi = w.at(0).isaretMi(u'-');
        w.removeFirst();
    }
    if (w.size() != 1)
        sozdizimHatasi(prosedur, metin);
    const SqlSozcuk &x = w.first();
    if (x.tur == SqlSozcuk::Parametre) {
        a.parametre = parametreAdi(x.metin);
    } else if (x.tur == SqlSozcuk::Metin) {
        a.deger = metinDegeri(x.metin);
    } else if (x.tur == SqlSozcuk::Sayi) {
        bool tamSayi = false;
        const qlonglong n = x.metin.toLongLong(&tamSayi);
        if (tamSayi)
            a.deger = n >= INT_MIN && n <= INT_MAX ? QVariant(int(eksi ? -n : n)) : QVariant(eksi ? -n : n);
        else
            a.deger = (eksi ? -1.0 : 1.0) * x.metin.toDouble();
    } else if (x.adMi("NULL") || x.adMi("DEFAULT")) {
        // NULL and DEFAULT both give an invalid QVariant, which turaCevir turns into a null of the
        // declared type; parameters declare no defaults for DEFAULT to fall back to.
        a.deger = QVariant();
    } else {
        sozdizimHatasi(prosedur, metin);
    }
    return a;
}

// Untyped parameters pass values through unchanged; a value already of the declared type is
// returned as it is.
QVariant turaCevir(const QVariant &deger, const ProsedurParametresi &p, const QString &prosedur)
{
    if (p.tur == QMetaType::UnknownType)
        return deger;
    if (!deger.isValid() || deger.isNull())
        return QVariant(QMetaType(p.tur));
    if (deger.metaType().id() == p.tur)
        return deger;
    QVariant d = deger;
    if (!d.convert(QMetaType(p.tur)))
        throw VeritabaniHatasi(QStringLiteral("Error converting '%1' to %2 for parameter @%3 of %4.")
                                   .arg(deger.toString(), QLatin1String(QMetaType(p.tur).name()), p.ad, prosedur));
    return d;
}

} // namespace

std::optional<ProsedurCagrisi> prosedurCagrisiCoz(const QString &sql)
{
    QList<SqlSozcuk> s;
    for (const SqlSozcuk &x : sqlSozcukle(sql))
        if (x.anlamliMi())
            s.append(x);
    // Any number of trailing ';' is ignored, so "EXEC qp_X;" parses.
    while (!s.isEmpty() && s.last().isaretMi(u';'))
        s.removeLast();
    // Text beginning with anything but a word, such as a parenthesis, is not a call.
    if (s.isEmpty() || s.first().tur != SqlSozcuk::Ad)
        return std::nullopt;
    int i = 0;
    // Without EXEC only a first word starting with "qp_" in any case counts, and not when '('
    // follows, so "qp_F(1)" stays an ordinary statement.
    if (s.at(0).adMi("EXEC") || s.at(0).adMi("EXECUTE"))
        i = 1;
    else if (!s.at(0).metin.startsWith(QLatin1String("qp_"), Qt::CaseInsensitive) || (s.size() > 1 && s.at(1).isaretMi(u'(')))
        return std::nullopt;
    // Only the "dbo." prefix is skipped; any other prefix leaves its words as a malformed name and
    // arguments.
    if (i + 1 < s.size() && s.at(i).adMi("dbo") && s.at(i + 1).isaretMi(u'.'))
        i += 2;
    // Once EXEC or a qp_ word has been seen, a missing name is a malformed call, not a non-call.
    if (i >= s.size() || s.at(i).tur != SqlSozcuk::Ad)
        throw VeritabaniHatasi(QStringLiteral("Incorrect syntax in the procedure call: %1").arg(sql.trimmed()));
    ProsedurCagrisi cagri;
    cagri.ad = s.at(i).metin;
    QList<SqlSozcuk> parca;
    // The loop runs one step past the end, so the last piece is closed as if a comma followed it.
    for (int j = i + 1; j <= s.size(); ++j) {
        if (j < s.size() && !s.at(j).isaretMi(u',')) {
            parca.append(s.at(j));
            continue;
        }
        // An empty piece at the end with nothing collected yet means no arguments; an empty piece
        // anywhere else ("a,,b", a leading or trailing comma) is an error.
        if (parca.isEmpty() && j == s.size() && cagri.argumanlar.isEmpty())
            break; // no arguments at all
        if (parca.isEmpty())
            sozdizimHatasi(cagri.ad, QStringLiteral(","));
        cagri.argumanlar.append(arguman(parca, cagri.ad));
        parca.clear();
    }
    return cagri;
}

QVariantMap prosedurCalistir(const ProsedurCagrisi &cagri, Baglanti &baglanti, const DegerBulucu &bagliDegerler,
                             QSqlQuery &sonucSorgusu)
{
    // The reference captures are valid because the lambda is called only during this call.
    return prosedurCalistir(cagri, baglanti, bagliDegerler, [&](const QString &tsql, const DegerBulucu &degerler) {
        ifadeCalistir(sonucSorgusu, baglanti, tsql, degerler);
    });
}

QVariantMap prosedurCalistir(const ProsedurCagrisi &cagri, Baglanti &baglanti, const DegerBulucu &bagliDegerler,
                             const SonucAcici &sonucAc)
{
    // Holding the shared pointer keeps the procedure alive for the whole run.
    const std::shared_ptr<const Prosedur> p = ProsedurKaydi::bul(cagri.ad);
    if (!p)
        throw VeritabaniHatasi(QStringLiteral("Could not find stored procedure '%1'.").arg(cagri.ad));

    QVariantMap girdiler;
    // Only positional arguments advance konum: in "qp_X @B = 1, 2" the 2 goes to the first
    // declared parameter.
    int konum = 0;
    for (const ProsedurCagrisi::Arguman &a : cagri.argumanlar) {
        qsizetype sira = -1;
        if (a.ad.isEmpty()) {
            sira = konum++;
            if (sira >= p->parametreler.size())
                throw VeritabaniHatasi(QStringLiteral("Procedure or function %1 has too many arguments specified.").arg(p->ad));
        } else {
            for (qsizetype k = 0; k < p->parametreler.size() && sira < 0; ++k)
                if (parametreAdi(p->parametreler.at(k).ad) == a.ad)
                    sira = k;
            if (sira < 0)
                throw VeritabaniHatasi(QStringLiteral("@%1 is not a parameter for procedure %2.").arg(a.ad, p->ad));
        }
        QVariant deger = a.deger;
        if (!a.parametre.isEmpty()) {
            // Without a resolver every ':NAME' argument fails.
            const std::optional<QVariant> bagli = bagliDegerler ? bagliDegerler(a.parametre) : std::nullopt;
            if (!bagli)
                throw VeritabaniHatasi(QStringLiteral("No value given for parameter :%1").arg(a.parametre));
            deger = *bagli;
        }
        const ProsedurParametresi &tanim = p->parametreler.at(sira);
        // insert replaces, so a parameter given twice, by position and by name, keeps the later
        // value.
        girdiler.insert(parametreAdi(tanim.ad), turaCevir(deger, tanim, p->ad));
    }
    // Parameters not given get a null, so the context holds an entry for every declared parameter.
    for (const ProsedurParametresi &tanim : p->parametreler)
        if (!girdiler.contains(parametreAdi(tanim.ad)))
            girdiler.insert(parametreAdi(tanim.ad), turaCevir(QVariant(), tanim, p->ad));

    ProsedurBaglami baglam(baglanti, *p, girdiler);
    // The transaction opens before the body and commits only after sonucAc, so the final SELECT
    // sees the body's writes inside the same transaction.
    if (p->yazar)
        baglanti.islemBaslat();
    // Any exception, from the body, the final SELECT or the commit, rolls a writing procedure back
    // and is rethrown as it is.
    try {
        if (p->govde)
            p->govde(baglam);
        if (baglam.sonucVar())
            sonucAc(baglam.sonucIfadesi(), baglam.sonucDegerleri());
        if (p->yazar)
            baglanti.islemOnayla();
    } catch (...) {
        if (p->yazar)
            baglanti.islemGeriAl();
        throw;
    }
    // Outputs are read after the commit, before the context goes out of scope.
    return baglam.ciktilar();
}
