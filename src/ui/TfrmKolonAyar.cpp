/*
 * Settings dialog: the constructor builds one tri-state check row per entry of
 * KolonAyarlari::diyalogBayraklari, each partly checked, plus the title and two multiplier fields.
 * On the first show yukle reads the user's stored map and sets each row from its 0/1/2 value.
 * Kaydet turns every row back into 0, 1 or 2 through satirDegeri, writes the whole map with the
 * title and multipliers, emits kaydedildi and accepts. m_satirlar, from column name to check row,
 * links loading and saving.
 */
#include "ui/TfrmKolonAyar.h"

#include "appdb/KolonAyarlari.h"
#include "session/Oturum.h"
#include "ui/KolonAyarlariOkumalari.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

Qt::CheckState durum(int deger)
{
    // 1 is checked, 0 unchecked, and any other value, including 2, partly checked.
    return deger == 1 ? Qt::Checked : deger == 0 ? Qt::Unchecked : Qt::PartiallyChecked;
}

QDoubleSpinBox *carpanAlani(const QString &ad, QWidget *parent)
{
    auto *alan = new QDoubleSpinBox(parent);
    alan->setObjectName(ad);
    alan->setDecimals(4);
    // Values from 0 to 1000 with four decimals; each field starts at 1.0 until stored values
    // replace it.
    alan->setRange(0, 1000);
    alan->setSingleStep(0.01);
    alan->setValue(1.0);
    return alan;
}

} // namespace

TfrmKolonAyar::TfrmKolonAyar(Oturum &oturum, QWidget *parent) : QDialog(parent), m_oturum(oturum)
{
    setObjectName(QStringLiteral("TfrmKolonAyar"));
    setWindowTitle(QStringLiteral("Ayarlar"));

    auto *fiyat = new QGroupBox(QStringLiteral("Sizin Fiyatınız"), this);
    auto *form = new QFormLayout(fiyat);
    m_edtBaslik = new QLineEdit(fiyat);
    m_edtBaslik->setObjectName(QStringLiteral("edtBaslik"));
    m_numCarpan = carpanAlani(QStringLiteral("numCarpan"), fiyat);
    m_numIskCarpan = carpanAlani(QStringLiteral("numIskCarpan"), fiyat);
    // The Stok Durumu edit is not kept as a member, so it is neither loaded nor saved here.
    auto *stokDurum = new QLineEdit(fiyat);
    stokDurum->setObjectName(QStringLiteral("edtStokDurum"));
    form->addRow(QStringLiteral("Başlık Adı"), m_edtBaslik);
    form->addRow(QStringLiteral("Çarpan"), m_numCarpan);
    form->addRow(QStringLiteral("İsk. Çarpan"), m_numIskCarpan);
    form->addRow(QStringLiteral("Stok Durumu"), stokDurum);

    auto *liste = new QWidget;
    auto *satirlar = new QVBoxLayout(liste);
    satirlar->setSpacing(2);
    const TProperties &ayarlar = oturum.ayarlar();
    const QString *iskontolar[] = {&ayarlar.IskKolon1, &ayarlar.IskKolon2, &ayarlar.IskKolon3, &ayarlar.IskKolon4,
                                   &ayarlar.IskKolon5, &ayarlar.IskKolon6, &ayarlar.IskKolon7};
    int iskonto = 0;
    for (const KolonAyarlari::Bayrak &k : KolonAyarlari::diyalogBayraklari()) {
        // Flags without their own caption take the next discount column title in order: the third
        // uncaptioned flag shows IskKolon3.
        const QString baslik = k.baslik ? QString::fromUtf8(k.baslik) : *iskontolar[iskonto++];
        auto *satir = new QCheckBox(baslik, liste);
        satir->setObjectName(QLatin1String(k.satir));
        satir->setTristate(true);
        satir->setCheckState(Qt::PartiallyChecked);
        satirlar->addWidget(satir);
        m_satirlar.insert(QLatin1String(k.kolon), satir);
    }
    satirlar->addStretch(1);
    auto *kaydirma = new QScrollArea(this);
    kaydirma->setWidget(liste);
    kaydirma->setWidgetResizable(true);

    auto *kaydet = new QPushButton(QStringLiteral("Kaydet"), this);
    kaydet->setObjectName(QStringLiteral("btnSepeteEkle"));
    kaydet->setDefault(true);
    auto *iptal = new QPushButton(QStringLiteral("İptal"), this);
    iptal->setObjectName(QStringLiteral("btnIptal"));
    connect(kaydet, &QPushButton::clicked, this, &TfrmKolonAyar::btnSepeteEkleClick);
    connect(iptal, &QPushButton::clicked, this, &QDialog::reject);

    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    dugmeler->addWidget(kaydet);
    dugmeler->addWidget(iptal);
    auto *ana = new QVBoxLayout(this);
    ana->addWidget(fiyat);
    ana->addWidget(kaydirma, 1);
    ana->addLayout(dugmeler);
    resize(360, 720);
}

void TfrmKolonAyar::showEvent(QShowEvent *olay)
{
    QDialog::showEvent(olay);
    // Loading only on the first show keeps a later reshow from overwriting what is on screen with
    // the stored values.
    if (!m_yuklendi) {
        m_yuklendi = true;
        yukle();
    }
}

void TfrmKolonAyar::yukle()
{
    const std::optional<QVariantMap> ayar = KolonAyarlariOkumalari::oku(m_oturum.dbSirket(), m_oturum.kullanici());
    // With no stored settings every row stays visible and partly checked and the fields keep their
    // defaults; saving then writes 2 for each untouched row.
    if (!ayar)
        return;
    m_edtBaslik->setText(ayar->value(QLatin1String(KolonAyarlari::Baslik)).toString());
    m_numCarpan->setValue(ayar->value(QLatin1String(KolonAyarlari::Carpan)).toDouble());
    m_numIskCarpan->setValue(ayar->value(QLatin1String(KolonAyarlari::IskontoCarpani)).toDouble());
    for (auto it = m_satirlar.cbegin(); it != m_satirlar.cend(); ++it) {
        // A column missing from the map reads as 0, so its row shows unchecked and can only toggle
        // between shown and hidden.
        const int deger = ayar->value(it.key()).toInt();
        QCheckBox *satir = it.value();
        satir->setCheckState(durum(deger));
        // A loaded row toggles between shown and hidden; a column not offered stays out.
        satir->setTristate(deger == 2);
        satir->setVisible(deger != 2);
    }
}

int TfrmKolonAyar::satirDegeri(const QString &satirAdi) const
{
    // The row is found by object name with a linear scan; a name matching no row gives 2.
    for (const QCheckBox *satir : m_satirlar)
        if (satir->objectName() == satirAdi)
            return satir->checkState() == Qt::Checked ? 1 : satir->checkState() == Qt::Unchecked ? 0 : 2;
    return 2;
}

void TfrmKolonAyar::btnSepeteEkleClick()
{
    QVariantMap degerler{{QLatin1String(KolonAyarlari::Baslik), m_edtBaslik->text()},
                         {QLatin1String(KolonAyarlari::Carpan), m_numCarpan->value()},
                         {QLatin1String(KolonAyarlari::IskontoCarpani), m_numIskCarpan->value()}};
    for (auto it = m_satirlar.cbegin(); it != m_satirlar.cend(); ++it)
        degerler.insert(it.key(), satirDegeri(it.value()->objectName()));
    KolonAyarlariOkumalari::yaz(m_oturum.dbSirket(), m_oturum.kullanici(), degerler);
    // The signal follows the write, so listeners that read the settings again get the new values.
    emit kaydedildi();
    accept();
}
