/*
 * Registers the search-page scenes with Gezinti, one per Sahne value. Each scene builds a fresh
 * frame that holds an AramaSayfasi on its own Oturum. On an open database it loads the page as
 * customer C0001, runs a search, and then puts the page into that scene's state: list, catalogue
 * view, info strip, tooltip, empty result, OEM tab or corrected spelling. The session is freed
 * when the frame is destroyed.
 */
#include "Sahneler.h"

#include "Gezinti.h"
#include "catalogue/AramaIzgarasi.h"
#include "catalogue/AramaKriterleri.h"
#include "catalogue/AramaPaneli.h"
#include "catalogue/AramaSayfasi.h"
#include "catalogue/OemSayfasi.h"
#include "ui/MesajPenceresi.h"
#include "data/Baglanti.h"
#include "session/Oturum.h"
#include "settings/AyarlarOkumalari.h"
#include "settings/AyarlarTablosu.h"
#include "settings/TProperties.h"
#include "ui/izgara/IzgaraModeli.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include "catalogue/UrunBilgiSeridi.h"
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Each value is one photographed state of the search page; aramaSahneleriniEkle gives each one its
// file name.
enum class Sahne { Liste, Katalog, Serit, Ipucu, BosSonuc, Oem, Duzeltme };

QWidget *sayfa(Baglanti *db, Sahne sahne)
{
    // A fixed size, so every scene's grab has the same dimensions.
    auto *cerceve = new QWidget;
    cerceve->resize(1360, 780);
    auto *yerlesim = new QVBoxLayout(cerceve);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    // The page as customer C0001 sees it after the login, on the demo world; the session
    // goes after the frame and the page in it.
    auto *oturum = db ? new Oturum(db->ayarlar()) : new Oturum;
    QObject::connect(cerceve, &QObject::destroyed, [oturum] { delete oturum; });
    auto *arama = new AramaSayfasi(*oturum, cerceve);
    yerlesim->addWidget(arama);
    // With no open connection the scene is just the empty, unloaded page.
    if (!db || !db->acikMi())
        return cerceve;

    // The company connection must be open before the settings row and the customer are read from
    // it.
    oturum->dbSirket().ac();
    // If there is no settings row, an empty QSqlRecord is applied instead.
    const EkranAyarlari ekran =
        AyarlarKaydiniUygula(AyarlarOkumalari::ayarlarSatiri(oturum->dbSirket()).value_or(QSqlRecord()), oturum->ayarlar());
    TProgramUser &kullanici = oturum->kullanici();
    // Loads customer C0001's data, then marks the login as that customer and not a salesperson.
    kullanici.MusteriYukle(oturum->dbSirket(), QStringLiteral("C0001"));
    kullanici.KullaniciKodu = QStringLiteral("C0001");
    kullanici.Plasiyermi = false;

    // These are applied before the first search, which is run further down.
    arama->ekranAyarlariniUygula(ekran);
    arama->basliklariUygula();
    arama->filtreListeleriniYukle();
    arama->GetGridValues();
    arama->surumAyariniUygula();
    arama->kurlariYukle();

    AramaPaneli *panel = arama->panel();
    // Duzeltme: a misspelled name word, searched as the nearest word of the product names.
    panel->hizliArama()->setText(sahne == Sahne::BosSonuc   ? QStringLiteral("SILECEK LASTIGI 9X")
                                 : sahne == Sahne::Duzeltme ? QStringLiteral("SALNCAK ÖN SOL")
                                                            : QStringLiteral("AMORTISOR"));
    // The brand combo is found by its object name and narrows the search together with the text.
    if (sahne == Sahne::BosSonuc)
        panel->findChild<QComboBox *>(QStringLiteral("cmbMarka"))->setCurrentText(QStringLiteral("BOSCH"));
    // The catalogue scene switches the view with its button instead of calling actBulExecute
    // directly.
    if (sahne == Sahne::Katalog) {
        panel->gorunumDugmesi()->click();
    } else {
        arama->actBulExecute();
    }
    // The info strip is visible only in its own scene. There, row 2 (the third row) in column 1 is
    // selected.
    arama->serit()->setVisible(sahne == Sahne::Serit);
    if (sahne == Sahne::Serit)
        arama->izgara()->gorunum()->setCurrentIndex(arama->izgara()->model()->index(2, 1));

    if (sahne == Sahne::Oem) {
        // The inner page "OEM Numaraları" for the third product found.
        arama->izgara()->gorunum()->setCurrentIndex(arama->izgara()->model()->index(2, 1));
        // Switches the inner pages to the OEM page after the product row has been selected.
        arama->icSayfalar()->setCurrentWidget(arama->oemSayfasi());
    }
    if (sahne == Sahne::Ipucu) {
        // The tooltip the first stock-state cell gives, where the mouse would rest.
        AramaIzgarasi *izgara = arama->izgara();
        // The column is found by its name, so a change in column order does not move the cell. The
        // tooltip is read from row index 1.
        const int kolon = izgara->kolonSirasi(QStringLiteral("grdAramaViewStokDurumu"));
        const QModelIndex hucre = izgara->model()->index(1, kolon);
        auto *ipucu = new QLabel(hucre.data(Qt::ToolTipRole).toString(), cerceve);
        ipucu->setStyleSheet(QStringLiteral("QLabel { background: #ffffe1; border: 1px solid #767676; padding: 4px; }"));
        ipucu->adjustSize();
        // The frame is shown first so the view is laid out; otherwise visualRect could not give
        // the cell's real place.
        cerceve->show();
        const QRect yer = izgara->gorunum()->visualRect(hucre);
        // Placed 12 px right of and 10 px below the cell's bottom-left corner, mapped from
        // viewport coordinates into the frame.
        ipucu->move(izgara->gorunum()->viewport()->mapTo(cerceve, yer.bottomLeft() + QPoint(12, 10)));
        ipucu->raise();
    }
    if (sahne == Sahne::BosSonuc) {
        auto *mesaj = new TfrmUyari(arama->panel()->kriterler().bosSonucMesaji(), MesajTuru::Dikkat, cerceve);
        // Qt::Widget turns the message into a plain child of the frame, so grabbing the frame
        // captures it too.
        mesaj->setWindowFlags(Qt::Widget);
        mesaj->setAutoFillBackground(true);
        mesaj->setStyleSheet(QStringLiteral("TfrmUyari { border: 1px solid #8a8a8a; }"));
        mesaj->adjustSize();
        // Centred horizontally and 300 px from the top of the frame.
        mesaj->move((cerceve->width() - mesaj->width()) / 2, 300);
        mesaj->raise();
    }
    return cerceve;
}

} // namespace

void aramaSahneleriniEkle(std::function<Baglanti *()> baglantiVer)
{
    // These names become the PNG file names, because Gezinti::calistir saves each scene as name +
    // ".png".
    const std::pair<const char *, Sahne> sahneler[] = {{"tabArama-liste", Sahne::Liste},
                                                       {"tabArama-katalog", Sahne::Katalog},
                                                       {"tabArama-serit", Sahne::Serit},
                                                       {"tabArama-ipucu", Sahne::Ipucu},
                                                       {"tabArama-bos-sonuc", Sahne::BosSonuc},
                                                       {"tabArama-oem", Sahne::Oem},
                                                       {"tabArama-duzeltme", Sahne::Duzeltme}};
    // The init-capture sahne = sahne copies the value, since a structured binding cannot be
    // captured directly under C++17.
    for (auto [ad, sahne] : sahneler)
        Gezinti::ekle(QLatin1String(ad), [baglantiVer, sahne = sahne] {
            // The connection is asked for when the scene is built, not when it is registered. An
            // empty baglantiVer gives null.
            return sayfa(baglantiVer ? baglantiVer() : nullptr, sahne);
        });
}
