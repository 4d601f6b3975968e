/*
 * Builds the legend strip once in its constructor: a hidden rate panel, one icon-and-caption panel
 * per state, three equivalents panels and the campaign label, each given an object name. The
 * setters find their widgets again by those names with findChild, so the names used in the
 * constructor and in the setters must stay the same.
 */
#include "catalogue/AramaLejanti.h"

#include "ui/urun/AramaIpuclari.h"
#include "ui/AkisYerlesimi.h"
#include "ui/Simgeler.h"

#include <QHBoxLayout>
#include <QLabel>

AramaLejanti::AramaLejanti(QWidget *parent) : QWidget(parent)
{
    setObjectName("pnlLejant");
    // The legend never widens the window: on a narrow screen it takes a second row.
    QSizePolicy politika(QSizePolicy::Preferred, QSizePolicy::Preferred);
    politika.setHeightForWidth(true);
    setSizePolicy(politika);
    auto *satir = new AkisYerlesimi(this);
    satir->setContentsMargins(6, 2, 6, 2);

    auto *doviz = new QWidget(this);
    doviz->setObjectName("pnlDoviz");
    auto *dovizSatiri = new QHBoxLayout(doviz);
    dovizSatiri->setContentsMargins(0, 0, 12, 0);
    dovizSatiri->addWidget(new QLabel(QStringLiteral("Döviz Kurları"), doviz));
    for (const char *ad : {"pnlEuro", "pnlDolar"}) {
        auto *kur = new QLabel(doviz);
        kur->setObjectName(ad);
        kur->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; padding: 1px 6px; border: 1px solid #b8c4d0;"
                                          " border-radius: 3px; background: #f4f8fb; }"));
        dovizSatiri->addWidget(kur);
    }
    // Hidden until the page shows it; setKurlar only fills the two labels.
    doviz->hide();
    satir->addWidget(doviz);

    satir->addWidget(panel("lblStokDurumInfoVar", Simgeler::stokDurumu("1VAR"), QStringLiteral("Stok Var")));
    satir->addWidget(panel("lblStokDurumInfoYok", Simgeler::stokDurumu("5YOK"), QStringLiteral("Stok Yok")));
    satir->addWidget(panel("lblStokDurumInfoKritik", Simgeler::stokDurumu("2KRT"), QStringLiteral("Kritik Miktar")));
    satir->addWidget(panel("lblStokDurumInfoArayiniz", Simgeler::stokDurumu("3ARA"),
                           QString::fromUtf16(ArayinizEtiketi)));
    satir->addWidget(panel("lblStokDurumInfoYolda", Simgeler::stokDurumu("3YOL"), QStringLiteral("Tedarik Sürecinde")));
    satir->addWidget(panel("lblStokDurumInfoSiparis", Simgeler::stokDurumu("4SU"), QStringLiteral("Sipariş İle")));
    // The two equivalents states each say which one they are.
    satir->addWidget(panel("pnlMuadilVar", Simgeler::muadil(1), QStringLiteral("Muadili var, stokta mevcut"),
                           QStringLiteral("Muadili var Stokta mevcut")));
    satir->addWidget(panel("pnlMuadilYok", Simgeler::muadil(2), QStringLiteral("Muadili var, stokta mevcut değil"),
                           QStringLiteral("Muadili var Stokta mevcut değil")));
    // The single equivalents panel reuses the first panel's icon; which of the three shows is
    // decided by setMuadilVarYok.
    satir->addWidget(panel("pnlMuadil", Simgeler::muadil(1), QStringLiteral("Muadili var"),
                           QStringLiteral("Muadili var")));
    satir->addWidget(panel("pnlTamamlayici", Simgeler::tamamlayici(), QStringLiteral("Tamamlayıcısı var")));
    auto *kampanya = new QLabel(QStringLiteral("Kampanyalı ürünler"), this);
    kampanya->setObjectName("pnlKampanyaRenk");
    kampanya->setMargin(3);
    // Without an auto-filled background the Window colour set by setKampanyaRengi would not be
    // painted.
    kampanya->setAutoFillBackground(true);
    satir->addWidget(kampanya);
    // Starts with the single equivalents panel until the settings ask for the distinction.
    setMuadilVarYok(false);
}

QWidget *AramaLejanti::panel(const char *ad, const QPixmap &simge, const QString &baslik, const QString &ipucu)
{
    auto *p = new QWidget(this);
    p->setObjectName(ad);
    // An empty tooltip, the default, shows none.
    p->setToolTip(ipucu);
    auto *satir = new QHBoxLayout(p);
    satir->setContentsMargins(0, 0, 0, 0);
    satir->setSpacing(4);
    auto *resim = new QLabel(p);
    resim->setPixmap(simge);
    satir->addWidget(resim);
    satir->addWidget(new QLabel(baslik, p));
    return p;
}

void AramaLejanti::setMuadilVarYok(bool muadilVarYok)
{
    // Two panels show with the distinction on and the single one with it off, never both kinds at
    // once.
    findChild<QWidget *>("pnlMuadilVar")->setVisible(muadilVarYok);
    findChild<QWidget *>("pnlMuadilYok")->setVisible(muadilVarYok);
    findChild<QWidget *>("pnlMuadil")->setVisible(!muadilVarYok);
}

void AramaLejanti::setKampanyaRengi(const QColor &renk)
{
    auto *kampanya = findChild<QLabel *>("pnlKampanyaRenk");
    QPalette p = kampanya->palette();
    // Sets only the background role; the caption's text colour stays as the palette has it.
    p.setColor(QPalette::Window, renk);
    kampanya->setPalette(p);
}

void AramaLejanti::setKurlar(const QString &euro, const QString &dolar)
{
    // Prefixes the currency sign to the text as given, so "35,1234" shows as "€ 35,1234".
    findChild<QLabel *>("pnlEuro")->setText(QStringLiteral("€ ") + euro);
    findChild<QLabel *>("pnlDolar")->setText(QStringLiteral("$ ") + dolar);
}
