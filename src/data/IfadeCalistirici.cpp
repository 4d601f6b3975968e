#include "data/IfadeCalistirici.h"

#include "data/Baglanti.h"
#include "data/IfadeCevirici.h"
#include "data/SqlSozcukleri.h"
#include "data/VeritabaniHatasi.h"

#include <QDateTime>
#include <QLocale>
#include <QSqlError>

QString parametreAdi(const QString &ad)
{
    QString s = ad.trimmed();
    if (s.startsWith(u':') || s.startsWith(u'@'))
        s.remove(0, 1);
    return s.toUpper();
}

QVariant motorDegeri(const QVariant &deger, Motor motor)
{
    if (!deger.isValid())
        return QVariant(QMetaType::fromType<QString>());
    if (deger.isNull())
        return deger;
    switch (deger.metaType().id()) {
    case QMetaType::QString: {
        const QString s = deger.toString();
        return s.isNull() ? QVariant(QStringLiteral("")) : deger;
    }
    case QMetaType::QDateTime:
        return deger.toDateTime().toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    case QMetaType::QDate: return deger.toDate().toString(Qt::ISODate);
    case QMetaType::QTime: return deger.toTime().toString(QStringLiteral("HH:mm:ss.zzz"));
    default: break;
    }
    if (motor == Motor::SQLite)
        return deger;
    switch (deger.metaType().id()) {
    case QMetaType::Bool: return deger.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: return deger.toString();
    case QMetaType::Double:
    case QMetaType::Float: return QString::number(deger.toDouble(), 'g', QLocale::FloatingPointShortest);
    default: return deger;
    }
}

void ifadeCalistir(QSqlQuery &sorgu, Baglanti &baglanti, const QString &tsql, const DegerBulucu &bul)
{
    const QString uyarlanmis = IfadeCevir(tsql, baglanti.motor());
    QString metin;
    QVariantList degerler;
    for (const SqlSozcuk &s : sqlSozcukle(uyarlanmis)) {
        if (s.tur != SqlSozcuk::Parametre) {
            metin += s.metin;
            continue;
        }
        const std::optional<QVariant> deger = bul ? bul(parametreAdi(s.metin)) : std::nullopt;
        if (!deger)
            throw VeritabaniHatasi(QStringLiteral("No value given for parameter %1").arg(s.metin), false, tsql);
        metin += QLatin1Char('?');
        degerler.append(motorDegeri(*deger, baglanti.motor()));
    }
    yerelCalistir(sorgu, metin, degerler);
}

void yerelCalistir(QSqlQuery &sorgu, const QString &sql, const QVariantList &degerler)
{
    bool tamam;
    if (degerler.isEmpty()) {
        // Not prepared: PostgreSQL prepares only SELECT/INSERT/UPDATE/DELETE.
        tamam = sorgu.exec(sql);
    } else {
        tamam = sorgu.prepare(sql);
        for (const QVariant &d : degerler)
            sorgu.addBindValue(d);
        tamam = tamam && sorgu.exec();
    }
    if (!tamam)
        throw VeritabaniHatasi::sqlHatasindan(sorgu.lastError(), sql);
}
