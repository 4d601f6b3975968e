/*
 * Finds out who is calling from the connection's open login and decides which customers that
 * caller may see. oturumSahibi reads tb_oturum and, for a representative, his active tb_plasiyer
 * row, whose restriction plasiyerKisiti turns into an SQL condition. cariGorebilir then checks a
 * customer code against the customer's own code and firm group, or against that condition through
 * VW_CARI.
 */
#include "appdb/prosedurler/OturumSahibi.h"

#include "data/Baglanti.h"
#include "data/PlasiyerKisiti.h"
#include "data/Prosedur.h"

#include <QSqlRecord>

namespace {

// Quotes text as an SQL literal by doubling single quotes: abc'd becomes 'abc''d'.
QString tirnakla(const QString &metin)
{
    return "'" + QString(metin).replace("'", "''") + "'";
}

} // namespace

QString plasiyerKisiti(const QSqlRecord &plasiyer)
{
    const QVariant tanimli = plasiyer.value("PLSKISIT");
    // A stored PLSKISIT is used even when it is empty; only a NULL falls through to the rules
    // below.
    if (!tanimli.isNull())
        return tanimli.toString();
    if (plasiyer.value("KULLANICITIPI").toInt() == 2)
        return QString();
    return "AND CARI_KOD IN (SELECT cari_kod FROM tb_carisabit WHERE PLASIYER_KODU = "
           + tirnakla(plasiyer.value("PLASIYER_KODU").toString()) + ")";
}

OturumSahibi oturumSahibi(ProsedurBaglami &b)
{
    OturumSahibi s;
    const qint64 no = b.baglanti().oturumNo();
    // No login number, or no open tb_oturum row, leaves var false, which cariGorebilir refuses.
    if (no <= 0)
        return s;
    QSqlQuery oturum = b.calistir(QStringLiteral("SELECT o.is_plasiyer, o.cari_kodu, o.plasiyer_kodu, o.kullanici_kodu,"
                                                 " COALESCE(c.AYNICARI, '') AS AYNICARI, o.terminal_no"
                                                 " FROM tb_oturum o LEFT JOIN tb_carisabit c ON c.cari_kod = o.cari_kodu"
                                                 " WHERE o.oturum_id = :OTURUMNO AND o.cikis_zamani IS NULL"),
                                  {{"OTURUMNO", no}});
    if (!oturum.next())
        return s;
    s.plasiyer = oturum.value(0).toBool();
    s.kullaniciKodu = oturum.value(3).toString();
    s.terminalNo = oturum.value(5).toInt();
    if (!s.plasiyer) {
        s.cariKodu = oturum.value(1).toString();
        s.ayniCari = oturum.value(4).toString();
        // A customer login counts as present only with a non-empty customer code.
        s.var = !s.cariKodu.isEmpty();
        return s;
    }
    s.plasiyerKodu = oturum.value(2).toString();
    // By the code logged in with: office staff have no representative code.
    QSqlQuery pls =
        b.calistir(QStringLiteral("SELECT * FROM tb_plasiyer WHERE plasiyer_giris_kodu = :GIRIS AND AKTIF = TRUE"),
                   {{"GIRIS", oturum.value(3).toString()}});
    if (!pls.next())
        return s; // retired since the login: nothing more
    // KULLANICITIPI decides whether plasiyerKisiti returns no condition (2) or the default one.
    s.kullaniciTipi = pls.record().value("KULLANICITIPI").toInt();
    s.kisit = plasiyerKisiti(pls.record());
    s.var = true;
    return s;
}

bool OturumSahibi::cariGorebilir(ProsedurBaglami &b, const QString &cariKod) const
{
    // An empty code is refused before any query runs.
    if (!var || cariKod.isEmpty())
        return false;
    if (!plasiyer) {
        if (cariKod == cariKodu)
            return true;
        if (ayniCari.isEmpty())
            return false;
        return b.calistir(QStringLiteral("SELECT 1 FROM VW_CARI WHERE cari_kod = :CARI AND AYNICARI = :AYNI"),
                          {{"CARI", cariKod}, {"AYNI", ayniCari}})
            .next();
    }
    // A representative sees a customer only when VW_CARI returns a row for it under his
    // restriction.
    const QString sql = plasiyerKisitiEkle(QStringLiteral("SELECT 1 FROM VW_CARI WHERE cari_kod = :CARI"), {kisit});
    return b.calistir(sql, {{"CARI", cariKod}}).next();
}
