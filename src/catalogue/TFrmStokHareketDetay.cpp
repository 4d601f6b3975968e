/*
 * Shows one movement row read-only in a tool dialog with two form columns. Each DetayAlani names a
 * box, its label, the model field and an optional format. The sutun lambda builds one form for one
 * table. It reads each value from the given model row with IzgaraModeli::deger and formats it with
 * IzgaraBicimi. Most of the fields read are among the hidden ones the movement window adds to its
 * grid.
 */
#include "catalogue/TFrmStokHareketDetay.h"

#include "session/Oturum.h"
#include "ui/izgara/IzgaraBicimi.h"
#include "ui/izgara/IzgaraModeli.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// kutu is the box's object name, etiket its label, and alan the model field it shows.
struct DetayAlani
{
    const char *kutu;
    const char *etiket;
    const char *alan;
    const char *bicim; // nullptr: the value's own text form
};

// One format text is passed to IzgaraBicimi for every price and discount box.
const char *const para = ",0.00;-,0.00";

// Left: the movement; right: its discounts and terms.
const DetayAlani hareketAlanlari[] = {
    {"edtNetFiyat", "Net Fiyat", "STHAR_NF", para},
    {"edtBrutFiyat", "Brüt Fiyat", "STHAR_BF", para},
    {"edtKdvOrani", "KDV Oranı", "STHAR_KDV", ",0;-,0"},
    {"edtPlasiyerKodu", "Plasiyer Kodu", "PLASIYER_KODU", nullptr},
    {"edtHarAciklama", "Har.Açıklama", "STHAR_ACIKLAMA", nullptr},
    {"edtHarTipi", "Har.Tipi", "STHAR_HTUR", nullptr},
    {"edtFisNo", "Fiş No", "FISNO", nullptr},
    {"edtIrsaliyeNo", "İrsaliye No", "IRSALIYE_NO", nullptr},
    {"edtIrsaliyeTarihi", "İrsaliye Tarihi", "IRSALIYE_TARIH", "dd.MM.yyyy"},
};
// The right column of the dialog.
const DetayAlani kosulAlanlari[] = {
    {"edtSatIsk1", "Sat. İsk.1 ", "STHAR_SATISK1", para},
    {"edtSatIsk2", "Sat. İsk.2", "STHAR_SATISK2", para},
    {"edtSatIsk3", "Sat. İsk.3", "STRA_SATISK3", para},
    {"edtSatIsk4", "Sat. İsk.4", "STRA_SATISK4", para},
    {"edtSatIsk5", "Sat. İsk.5", "STRA_SATISK5", para},
    {"edtSatIsk6", "Sat. İsk.6", "STRA_SATISK6", para},
    {"edtMalFazlasiIsk", "Mal Fazlası İsk.", "STHAR_MALFISK", para},
    {"edtOdemeGunu", "Ödeme Günü", "STHAR_ODEGUN", nullptr},
    {"edtDagiticiKodu", "Dagıtıcı Kodu", "S_YEDEK2", nullptr},
};

} // namespace

TFrmStokHareketDetay::TFrmStokHareketDetay(Oturum &oturum, const IzgaraModeli &hareketler, int satir, QWidget *parent)
    : QDialog(parent, Qt::Tool)
{
    setObjectName("TFrmStokHareketDetay");
    setWindowTitle(QStringLiteral("Stok Hareket Detay"));
    setSizeGripEnabled(true);
    const QColor zemin = oturum.ayarlar().P_FormColor();
    if (zemin.isValid()) {
        QPalette p = palette();
        p.setColor(QPalette::Window, zemin);
        setPalette(p);
        setAutoFillBackground(true);
    }

    auto *dikey = new QVBoxLayout(this);
    auto *yan = new QHBoxLayout;
    dikey->addLayout(yan);
    // A generic lambda, so one body serves both tables. Each call adds one form beside the
    // previous one.
    auto sutun = [&](const auto &alanlar) {
        auto *form = new QFormLayout;
        for (const DetayAlani &a : alanlar) {
            auto *kutu = new QLineEdit(this);
            kutu->setObjectName(QLatin1String(a.kutu));
            kutu->setReadOnly(true);
            kutu->setMinimumWidth(160);
            const QVariant deger = hareketler.deger(satir, QLatin1String(a.alan));
            // With no format, a default IzgaraBicimi turns the value into text.
            kutu->setText(a.bicim ? IzgaraBicimi(a.bicim).metin(deger) : IzgaraBicimi().metin(deger));
            // Only a format of the number kind right-aligns the box; boxes without a format stay
            // left-aligned.
            if (a.bicim && IzgaraBicimi(a.bicim).tur() == IzgaraBicimi::Tur::Sayi)
                kutu->setAlignment(Qt::AlignRight);
            // The labels are UTF-8 byte literals with Turkish letters, so they are decoded as
            // UTF-8.
            form->addRow(QString::fromUtf8(a.etiket), kutu);
        }
        yan->addLayout(form);
    };
    // The call order sets the sides: the movement on the left, its discounts and terms on the
    // right.
    sutun(hareketAlanlari);
    sutun(kosulAlanlari);

    auto *alt = new QHBoxLayout;
    alt->addStretch(1);
    auto *btnTamam = new QPushButton(QStringLiteral("Tamam"), this);
    btnTamam->setObjectName("btnTamam");
    connect(btnTamam, &QPushButton::clicked, this, &QDialog::accept);
    alt->addWidget(btnTamam);
    dikey->addLayout(alt);
}
