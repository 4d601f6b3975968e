#pragma once
#include <QByteArray>
#include <QColor>
#include <QString>
#include <optional>

class QSqlRecord;
class TProperties;

// Search procedures of the product search: the list view and the catalogue view.
inline constexpr const char *AramaProseduruListe = "qp_Liste";
inline constexpr const char *AramaProseduruKatalog = "qp_ListeNew";

// The switches of a tb_ayarlar row that are aimed at the main window's widgets rather
// than at a TProperties field. The main window applies them after the row is loaded.
struct EkranAyarlari
{
    bool katalogButonuGorunur = false;       // btnTaccat (ISKATALOG)
    QString katalogButonBasligi;             // caption of btnTaccat (KATALOG_NAME)
    QString durumCubuguBilgisi;              // last status-bar panel (PRG_BILGI)
    bool karsilanabilirToplamlarGorunur = false; // grpKarsilanabilirToplamlar (SEPET_KARSILANABILIR)
    bool kampanyaButonuGorunur = false;      // btnKampanya = KampanyaSekmesi
    bool aylikCariGorunur = false;           // pnlAylikCari = AylikBorcGoster

    // Catalogue view (KATALOG_GORUNUM): grdAramaViewResim bound to STOK_IMG with the
    // image editor, 200 wide; btnGorunum captioned "Liste Görünüm" with tag 1.
    bool katalogGorunum = false;
    QString gorunumButonBasligi;             // empty: leave btnGorunum as designed
    int gorunumButonTag = 0;
    QString aramaProseduru = QString::fromLatin1(AramaProseduruListe);

    // StyleRenk1..3 (RENK1..RENK3); no value: keep the style's default colour.
    std::optional<QColor> renk1;
    std::optional<QColor> renk2;
    std::optional<QColor> renk3;

    bool iadeButonuGorunur = false;          // btnIade (IADE_AKTIF)
    bool posGizle = false;                   // hide WebBrowserPos and btnPos (PosExternal)
    bool sevkiyatYeriGorunur = false;        // rdoSevkiyatYeri = IsCokluSube
    bool musteriAdiGorunur = false;          // pnlMusteriAdi (MUSTERIISIM = E)
    bool yuruyenYaziAktif = false;           // ledHaber visible and tmrYuruyenYazi enabled (YURUYENYAZI = E)
    QByteArray posResmi;                     // picture of imgPOS (POS_IMAGE); empty: leave as is

    // Footer (ALTBANNER = E): pnlFooter visible, tmrFooter enabled with this interval and
    // its tick run once at once; off: pnlFooter hidden. An interval of 0 (BannerSure 0)
    // means the timer must not be started (the tick still runs once).
    bool footerAktif = false;
    int footerAraligiMs = 0;

    bool iskontoPaneliGorunur = false;       // pnlIskonto (FIYATSEKMESI = E)

    // Top banners (USTBANNER = E): tmrBannerLeft and tmrBannerRight enabled with this
    // interval, each tick run once at once; 0 as for the footer.
    bool bannerAktif = false;
    int bannerAraligiMs = 0;
};

// Applies one row of tb_ayarlar to the settings, column by column in the table's order.
// Bit columns accept booleans, integers and "true"/"false"; a NULL or missing column gives
// false, 0 or an empty text; "E" columns are on exactly for the text "E".
EkranAyarlari AyarlarKaydiniUygula(const QSqlRecord &satir, TProperties &ayarlar);

// Whether the program is switched off for users of this type, from a tb_ayarlar row:
// PROGRAMMUSTERI_ISPASSIVE for customers (type 0), PROGRAMPLASIYER_ISPASSIVE for
// representatives (type 1); the text to show then is PROGRAMPASSIVE_MESSAGE. Other types
// always run: nothing.
std::optional<QString> ProgramPasifMesaji(const QSqlRecord &satir, int kullaniciTipi);

// A Delphi TColor (0x00BBGGRR) as a colour; no value for system-colour references and
// anything outside 0..0xFFFFFF.
std::optional<QColor> TColorRenk(qint64 tcolor);
