/*
 * Joins the per-area application table lists into one list, and builds the SQL text that folds a
 * text or code expression with qf_EngChange for the derived search columns.
 */
#include "appdb/sema/Tablolar.h"

namespace sema {

QList<Tablo> uygulamaTablolari()
{
    return genelTablolari() + cariTablolari() + stokTablolari() + siparisTablolari() + pazarlamaTablolari()
           + finansTablolari();
}

const Tablo *tabloBul(const QList<Tablo> &tablolar, const QString &ad)
{
    for (const Tablo &t : tablolar)
        if (t.ad.compare(ad, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

QString katlaIfadesi(const QString &ifade)
{
    return QStringLiteral("qf_EngChange(%1, '')").arg(ifade);
}

QString kodKatlaIfadesi(const QString &ifade)
{
    QString s = ifade;
    // Each separator wraps the previous text, so x becomes replace(replace(replace(replace(x, ' ',
    // ''), '-', ''), '.', ''), '/', '') before folding.
    for (const char *ayrac : {" ", "-", ".", "/"})
        s = QStringLiteral("replace(%1, '%2', '')").arg(s, QLatin1String(ayrac));
    return katlaIfadesi(s);
}

} // namespace sema
