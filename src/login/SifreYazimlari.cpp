/*
 * Changes a stored password only when the old one matches. Each function binds the code to a
 * prepared statement, reads the stored value, compares it with the old digest given, and writes
 * the new digest only on a match. A representative has one password column in tb_plasiyer. A
 * customer has one column per terminal in tb_carisabit, so the write picks one of twelve fixed
 * statements by terminal number. Each statement is declared once with a name, its text and example
 * parameter values.
 */
#include "login/SifreYazimlari.h"

#include "data/IfadeKatalogu.h"
#include "data/Sorgu.h"

namespace {

const Ifade qryPlasiyerSifre{"qryPlasiyerSifre", "select sifre from tb_plasiyer where plasiyer_giris_kodu=:kodu",
                             {{"kodu", "P01"}}};
const Ifade updPlasiyerSifre{"updPlasiyerSifre",
                             "update tb_plasiyer set sifre=:sifre where plasiyer_giris_kodu=:kodu",
                             {{"sifre", "81DC9BDB52D04DC20036DBD8313ED055"}, {"kodu", "P01"}}};
const Ifade qryCariSifreleri{"qryCariSifreleri",
                             "select sifre1,sifre2,sifre3,sifre4,sifre5,sifre6,sifre7,sifre8,sifre9,sifre10,"
                             "sifre11,sifre12 from tb_carisabit where cari_kod=:cari_kod",
                             {{"cari_kod", "C0001"}}};

// One statement per terminal column: the column name never comes from outside.
#define CARI_SIFRE_YAZ(n)                                                                                    \
    {"updCariSifre" #n, "update tb_carisabit set sifre" #n "=:sifre where cari_kod=:cari_kod",               \
     {{"sifre", "81DC9BDB52D04DC20036DBD8313ED055"}, {"cari_kod", "C0001"}}}
const Ifade updCariSifre[12] = {CARI_SIFRE_YAZ(1),  CARI_SIFRE_YAZ(2),  CARI_SIFRE_YAZ(3),  CARI_SIFRE_YAZ(4),
                                CARI_SIFRE_YAZ(5),  CARI_SIFRE_YAZ(6),  CARI_SIFRE_YAZ(7),  CARI_SIFRE_YAZ(8),
                                CARI_SIFRE_YAZ(9),  CARI_SIFRE_YAZ(10), CARI_SIFRE_YAZ(11), CARI_SIFRE_YAZ(12)};
#undef CARI_SIFRE_YAZ

} // namespace

namespace SifreYazimlari {

Sonuc plasiyerSifresiniDegistir(Baglanti &db, const QString &kod, const QString &eskiMd5, const QString &yeniMd5)
{
    Sorgu oku(db, qryPlasiyerSifre);
    oku.bagla("kodu", kod);
    oku.ac();
    // A missing row (an unknown code) counts the same as a wrong old password. The comparison is
    // exact, so a digest in other letter case does not match.
    const bool dogru = !oku.sonda() && oku.deger("sifre").toString() == eskiMd5;
    // The reading query is closed before the update statement is prepared.
    oku.kapat();
    if (!dogru)
        return Sonuc::EskiSifreYanlis;
    Sorgu yaz(db, updPlasiyerSifre);
    yaz.bagla("sifre", yeniMd5);
    yaz.bagla("kodu", kod);
    yaz.calistir();
    return Sonuc::Degisti;
}

Sonuc cariSifresiniDegistir(Baglanti &db, const QString &cariKod, int terminal, const QString &eskiMd5,
                            const QString &yeniMd5)
{
    // The assert works only in debug builds. The terminal picks both the column that is read and
    // updCariSifre[terminal - 1]; for example, terminal 3 compares sifre3 and runs updCariSifre3.
    Q_ASSERT(terminal >= 1 && terminal <= 12);
    Sorgu oku(db, qryCariSifreleri);
    oku.bagla("cari_kod", cariKod);
    oku.ac();
    // All twelve columns are read, and only the one named "sifre" plus the terminal number is
    // compared.
    const bool dogru = !oku.sonda() && oku.deger("sifre" + QString::number(terminal)).toString() == eskiMd5;
    oku.kapat();
    if (!dogru)
        return Sonuc::EskiSifreYanlis;
    Sorgu yaz(db, updCariSifre[terminal - 1]);
    yaz.bagla("sifre", yeniMd5);
    yaz.bagla("cari_kod", cariKod);
    yaz.calistir();
    return Sonuc::Degisti;
}

} // namespace SifreYazimlari
