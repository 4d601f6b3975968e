#include "appdb/VeritabaniIslevleri.h"

#include "appdb/AramaSozlugu.h"
#include "appdb/MetinKatlama.h"
#include "appdb/YaslandirmaKurali.h"
#include "data/Baglanti.h"
#include "data/IfadeCevirici.h"
#include "data/VeritabaniHatasi.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QSqlDriver>
#include <cstring>
#include <functional>
#include <sqlite3.h>

namespace VeritabaniIslevleri {

namespace {

void engChangeIslevi(sqlite3_context *ctx, int, sqlite3_value **arg)
{
    if (sqlite3_value_type(arg[0]) == SQLITE_NULL) {
        sqlite3_result_text(ctx, "", 0, SQLITE_STATIC);
        return;
    }
    const char *metin = reinterpret_cast<const char *>(sqlite3_value_text(arg[0]));
    const int uzunluk = sqlite3_value_bytes(arg[0]);
    QByteArray sonuc(metin, uzunluk);
    bool ascii = true;
    for (char &c : sonuc) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            ascii = false;
            break;
        }
        if (c >= 'a' && c <= 'z')
            c = char(c - ('a' - 'A'));
    }
    if (!ascii)
        sonuc = engChange(QString::fromUtf8(metin, uzunluk)).toUtf8();
    sqlite3_result_text(ctx, sonuc.constData(), int(sonuc.size()), SQLITE_TRANSIENT);
}

// qf_Icerir(text, part): 1 when the text holds the part, 0 when not, NULL when either is
// NULL; instr(text, part) > 0 with the C library's substring search, several times faster
// on the long search keys a scan over a million products checks row after row. Bytes are
// compared: a whole UTF-8 part can only match at a character's start.
void icerirIslevi(sqlite3_context *ctx, int, sqlite3_value **arg)
{
    if (sqlite3_value_type(arg[0]) == SQLITE_NULL || sqlite3_value_type(arg[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const void *metin = sqlite3_value_text(arg[0]);
    const size_t metinBoyu = size_t(sqlite3_value_bytes(arg[0]));
    const void *parca = sqlite3_value_text(arg[1]);
    const size_t parcaBoyu = size_t(sqlite3_value_bytes(arg[1]));
    sqlite3_result_int(ctx, memmem(metin, metinBoyu, parca, parcaBoyu) != nullptr);
}

QString metinArgumani(sqlite3_value *deger)
{
    if (sqlite3_value_type(deger) == SQLITE_NULL)
        return QString();
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(deger)), sqlite3_value_bytes(deger));
}

void aramaKelimeleriIslevi(sqlite3_context *ctx, int, sqlite3_value **arg)
{
    const QByteArray json = AramaSozlugu::kelimelerJson(metinArgumani(arg[0]), metinArgumani(arg[1])).toUtf8();
    sqlite3_result_text(ctx, json.constData(), int(json.size()), SQLITE_TRANSIENT);
}

// Runs a one-value query on the connection the function was called on.
bool tekDeger(sqlite3_context *ctx, const char *sql, const std::function<void(sqlite3_stmt *)> &bagla,
              double &sonuc)
{
    sqlite3 *db = sqlite3_context_db_handle(ctx);
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) {
        sqlite3_result_error(ctx, sqlite3_errmsg(db), -1);
        return false;
    }
    bagla(st);
    const int adim = sqlite3_step(st);
    if (adim != SQLITE_ROW && adim != SQLITE_DONE) {
        sqlite3_result_error(ctx, sqlite3_errmsg(db), -1);
        sqlite3_finalize(st);
        return false;
    }
    sonuc = adim == SQLITE_ROW ? sqlite3_column_double(st, 0) : 0.0;
    sqlite3_finalize(st);
    return true;
}

// The aging rule's statement, adapted to SQLite once; sqlite3 binds its :NAME parameters.
const QByteArray &yaslandirmaToplamiMetni()
{
    static const QByteArray metin = IfadeCevir(YaslandirmaKurali::vadesiGecmisToplami(), Motor::SQLite).toUtf8();
    return metin;
}

void yaslandirmaToplamiIslevi(sqlite3_context *ctx, int, sqlite3_value **arg)
{
    double tutar = 0;
    const bool tamam = tekDeger(
        ctx, yaslandirmaToplamiMetni().constData(),
        [&](sqlite3_stmt *st) {
            const char *adlar[] = {":CARIKOD", ":BAKIYE", ":VADE", ":UST"};
            for (int i = 0; i < 4; ++i)
                if (const int sira = sqlite3_bind_parameter_index(st, adlar[i]))
                    sqlite3_bind_value(st, sira, arg[i]);
        },
        tutar);
    if (tamam)
        sqlite3_result_double(ctx, tutar);
}

void eBelgeIslevi(sqlite3_context *ctx, int, sqlite3_value **arg)
{
    double adet = 0;
    const bool tamam = tekDeger(
        ctx, "SELECT COUNT(*) FROM TBLEBELGE WHERE BELGE_NO = ?1 AND CARI_KODU = ?2",
        [&](sqlite3_stmt *st) {
            sqlite3_bind_value(st, 1, arg[0]);
            sqlite3_bind_value(st, 2, arg[1]);
        },
        adet);
    if (tamam)
        sqlite3_result_int64(ctx, sqlite3_int64(adet));
}

} // namespace

void sqliteKaydet(Baglanti &baglanti)
{
    const QSqlDatabase db = baglanti.db();
    const QVariant tutamak = db.driver() ? db.driver()->handle() : QVariant();
    if (!tutamak.isValid() || qstrcmp(tutamak.typeName(), "sqlite3*") != 0)
        throw VeritabaniHatasi(QStringLiteral("qf_ functions need an open SQLite connection"));
    sqlite3 *handle = *static_cast<sqlite3 *const *>(tutamak.constData());

    int sabit = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
#ifdef SQLITE_INNOCUOUS
    sabit |= SQLITE_INNOCUOUS; // usable from triggers and views whatever trusted_schema says
#endif
    struct Islev
    {
        const char *ad;
        int argumanSayisi;
        int bayraklar;
        void (*govde)(sqlite3_context *, int, sqlite3_value **);
    };
    // The aging total depends on the clock and on TBLCAHAR: not deterministic.
    const Islev islevler[] = {{"qf_EngChange", 2, sabit, engChangeIslevi},
                              {"qf_Icerir", 2, sabit, icerirIslevi},
                              {"qf_AramaKelimeleri", 2, sabit, aramaKelimeleriIslevi},
                              {"qf_YaslandirmaToplami", 4, SQLITE_UTF8, yaslandirmaToplamiIslevi},
                              {"qf_EBelge", 2, SQLITE_UTF8, eBelgeIslevi}};
    for (const Islev &i : islevler) {
        if (sqlite3_create_function_v2(handle, i.ad, i.argumanSayisi, i.bayraklar, nullptr, i.govde, nullptr,
                                       nullptr, nullptr)
            != SQLITE_OK)
            throw VeritabaniHatasi(QString::fromUtf8(sqlite3_errmsg(handle)));
    }
}

QString yaslandirmaToplamiTanimi()
{
    // The rule's statement with the arguments in place of its parameters. The body resolves
    // TBLCAHAR through the search path it is created under (application, then ERP schema),
    // whatever path the caller has.
    QString govde = IfadeCevir(YaslandirmaKurali::vadesiGecmisToplami(), Motor::PostgreSQL);
    const struct
    {
        const char *parametre, *arguman;
    } yerine[] = {{"CARIKOD", "p_cari"}, {"BAKIYE", "p_bakiye"}, {"VADE", "p_vade"}, {"UST", "p_ust"}};
    for (const auto &y : yerine)
        govde.replace(QRegularExpression(QStringLiteral(":%1\\b").arg(QLatin1String(y.parametre))),
                      QLatin1String(y.arguman));
    return QStringLiteral("CREATE OR REPLACE FUNCTION qf_yaslandirmatoplami(p_cari text, p_bakiye double precision,\n"
                          "  p_vade double precision, p_ust double precision) RETURNS double precision\n"
                          "LANGUAGE sql STABLE SET search_path FROM CURRENT AS $$\n%1\n$$")
        .arg(govde);
}

QStringList postgresTanimlari(const QString &erpSemasi)
{
    auto tirnakla = [](QString s) { return QLatin1Char('\'') + s.replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\''); };
    return {
        // Upper-casing under the "C" collation touches a-z only, whatever the server's
        // locale, exactly like the SQLite function.
        QStringLiteral("CREATE OR REPLACE FUNCTION qf_engchange(p_metin text, p_yok text) RETURNS text\n"
                       "LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$\n"
                       "SELECT upper(translate(COALESCE(p_metin, ''), %1, %2) COLLATE \"C\")\n$$")
            .arg(tirnakla(katlamaKaynakHarfleri()), tirnakla(katlamaHedefHarfleri())),
        yaslandirmaToplamiTanimi(),
        QStringLiteral("CREATE OR REPLACE FUNCTION qf_ebelge(p_belge text, p_cari text) RETURNS integer\n"
                       "LANGUAGE sql STABLE AS $$\n"
                       "SELECT COUNT(*)::integer FROM %1.tblebelge e WHERE e.belge_no = p_belge AND e.cari_kodu = p_cari\n$$")
            .arg(erpSemasi),
    };
}

} // namespace VeritabaniIslevleri
