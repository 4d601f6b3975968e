/*
 * Runs one T-SQL statement on the connection's engine. motorIfadesi adapts the text and cuts it at
 * its parameters, keeping the result per engine and text. parametreDegerleri then looks up each
 * parameter through the caller's DegerBulucu in order of appearance and converts it with
 * motorDegeri. yerelCalistir binds the values to the '?' placeholders and executes. A name that
 * occurs twice yields two placeholders and is looked up twice, and a failure of lookup,
 * preparation or execution surfaces as VeritabaniHatasi.
 */
#include "data/IfadeCalistirici.h"

#include "data/Baglanti.h"
#include "data/IfadeCevirici.h"
#include "data/SqlSozcukleri.h"
#include "data/VeritabaniHatasi.h"

#include <QCache>
#include <QDateTime>
#include <QLocale>
#include <QMutex>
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
    // An invalid QVariant carries no type; it is sent as a null QString so that the driver binds
    // NULL.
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
        // Converted to local time first, so a UTC date-time is written as the local wall clock;
        // for example, 12:00 UTC becomes 15:00 at UTC+3.
        return deger.toDateTime().toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    case QMetaType::QDate: return deger.toDate().toString(Qt::ISODate);
    case QMetaType::QTime: return deger.toTime().toString(QStringLiteral("HH:mm:ss.zzz"));
    default: break;
    }
    // SQLite takes the remaining types unchanged; the conversions below apply only to PostgreSQL.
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
    // The shortest text that reads back to the same double, e.g. 0.1 gives "0.1" rather than a
    // long expansion.
    case QMetaType::Float: return QString::number(deger.toDouble(), 'g', QLocale::FloatingPointShortest);
    default: return deger;
    }
}

namespace {

// Statements remembered: more than the distinct texts the program runs in a session.
constexpr int hatirlananIfade = 512;

// Every word but a parameter goes into the current piece, and each parameter closes a piece, so
// "a=:X and b=:X" gives pieces "a=", " and b=", "" and parameters :X, :X.
MotorIfadesi ifadeyiBol(const QString &tsql, Motor motor)
{
    MotorIfadesi ifade;
    QString parca;
    for (const SqlSozcuk &s : sqlSozcukle(IfadeCevir(tsql, motor))) {
        if (s.tur != SqlSozcuk::Parametre) {
            parca += s.metin;
            continue;
        }
        ifade.parcalar << parca;
        ifade.parametreler << s.metin;
        parca.clear();
    }
    ifade.parcalar << parca;
    ifade.soruIsaretli = ifade.parcalar.join(QLatin1Char('?'));
    return ifade;
}

} // namespace

MotorIfadesi motorIfadesi(const QString &tsql, Motor motor)
{
    static QMutex kilit;
    static QCache<QString, MotorIfadesi> bilinenler(hatirlananIfade);
    // The engine is part of the key because the same text adapts differently on each engine.
    const QString anahtar = QString::number(int(motor)) + QLatin1Char('|') + tsql;
    {
        QMutexLocker k(&kilit);
        if (const MotorIfadesi *bilinen = bilinenler.object(anahtar))
            return *bilinen;
    }
    // Adapted outside the lock so other threads are not held up by a long rewrite; QCache owns the
    // inserted copy and may evict it, so the caller gets its own copy rather than a pointer.
    MotorIfadesi ifade = ifadeyiBol(tsql, motor);
    QMutexLocker k(&kilit);
    bilinenler.insert(anahtar, new MotorIfadesi(ifade));
    return ifade;
}

QVariantList parametreDegerleri(const MotorIfadesi &ifade, Motor motor, const DegerBulucu &bul, const QString &tsql)
{
    QVariantList degerler;
    degerler.reserve(ifade.parametreler.size());
    for (const QString &ad : ifade.parametreler) {
        // An empty DegerBulucu counts as unbound for every parameter, so any statement with
        // parameters then throws.
        const std::optional<QVariant> deger = bul ? bul(parametreAdi(ad)) : std::nullopt;
        if (!deger)
            throw VeritabaniHatasi(QStringLiteral("No value given for parameter %1").arg(ad), false, tsql);
        degerler.append(motorDegeri(*deger, motor));
    }
    return degerler;
}

void ifadeCalistir(QSqlQuery &sorgu, Baglanti &baglanti, const QString &tsql, const DegerBulucu &bul)
{
    const MotorIfadesi ifade = motorIfadesi(tsql, baglanti.motor());
    yerelCalistir(sorgu, ifade.soruIsaretli, parametreDegerleri(ifade, baglanti.motor(), bul, tsql));
}

void yerelCalistir(QSqlQuery &sorgu, const QString &sql, const QVariantList &degerler)
{
    bool tamam;
    if (degerler.isEmpty()) {
        // Not prepared: PostgreSQL prepares only SELECT/INSERT/UPDATE/DELETE.
        tamam = sorgu.exec(sql);
    } else {
        // If prepare fails, exec is skipped and the error thrown is the one from prepare.
        tamam = sorgu.prepare(sql);
        for (const QVariant &d : degerler)
            sorgu.addBindValue(d);
        tamam = tamam && sorgu.exec();
    }
    if (!tamam)
        throw VeritabaniHatasi::sqlHatasindan(sorgu.lastError(), sql, sorgu.driver());
}
