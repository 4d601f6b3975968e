#include "Metin.h"

QString TurkceHarfCevir(const QString &metin)
{
    // The legacy code page of the database shows these Latin-1 characters where the
    // Turkish letters were stored; filters must ask for what is really there.
    static const struct { char16_t kaynak; char16_t hedef; } tablo[] = {
        {u'Ş', u'þ'}, {u'ş', u'Þ'}, {u'İ', u'Ý'}, {u'ı', u'ý'}, {u'Ğ', u'Ð'}, {u'ğ', u'ð'},
    };
    QString sonuc = metin;
    for (const auto &satir : tablo)
        sonuc.replace(QChar(satir.kaynak), QChar(satir.hedef));
    return sonuc;
}

void KarakterDegistir(QString &metin, QChar c, QChar r)
{
    metin.replace(c, r);
}

QString ReelCode(const QString &kod)
{
    const qsizetype konum = kod.indexOf(QLatin1String("_K"));
    return konum < 0 ? kod : kod.left(konum);
}

int TimeToMinute(const QTime &zaman)
{
    return zaman.hour() * 60 + zaman.minute();
}
