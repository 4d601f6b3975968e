#include "ui/TfrmKolonAyar.h"

#include "data/IfadeKatalogu.h"
#include "data/Sorgu.h"
#include "login/TProgramUser.h"
#include "settings/TProperties.h"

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

// The check rows in their order: row name, caption, column. The discount rows take their
// captions from the settings.
struct KolonSatiri
{
    const char *satir;
    const char *baslik;
    const char *kolon;
};

const KolonSatiri KolonSatirlari[] = {
    {"st_resim", "Resim", "kl_resim"},
    {"st_stok_kodu", "Stok Kodu", "kl_stok_kodu"},
    {"st_stok_adi", "Ürün Adı", "kl_stok_adi"},
    {"st_Marka", "Marka", "kl_Marka"},
    {"st_Arac", "Araç", "kl_Arac"},
    {"st_ureticikodu", "Üretici Kodu", "kl_ureticikodu"},
    {"st_muadil", "Muadil", "kl_muadil"},
    {"st_stokNot", "Stok Not", "kl_stoknot"},
    {"st_tamamlayici", "Tamamlayıcı ", "kl_tamamlayici"},
    {"st_birim", "Birim", "kl_birim"},
    {"st_minSipAdet", "Min Sip. Adet", "kl_min_siparisadet"},
    {"st_koliadet", "Koli Adet", "KL_KOLIADEDI"},
    {"st_stok_durumu", "Stok Durumu", "kl_stok_durumu"},
    {"st_bakiye", "Bakiye", "kl_bakiye"},
    {"st_kampanya", "Kampanya", "kl_kampanya"},
    {"st_liste_fiat", "Liste Fiyatı", "kl_liste_fiyati"},
    {"st_kampanya_fiyati", "Kampanya Fiyatı", "kl_kampanya_fiyati"},
    {"st_dovizfiat", "Döviz Fiyatı", "kl_dovizfiat"},
    {"st_doviztipi", "Döviz Tipi", "kl_doviztipi"},
    {"st_isk1", nullptr, "kl_isk1"},
    {"st_isk2", nullptr, "kl_isk2"},
    {"st_isk3", nullptr, "kl_isk3"},
    {"st_isk4", nullptr, "kl_isk4"},
    {"st_isk5", nullptr, "kl_isk5"},
    {"st_isk6", nullptr, "kl_isk6"},
    {"st_isk7", nullptr, "kl_isk7"},
    {"st_net_maliyet", "Net Maliyet", "kl_net_maliyet"},
    {"st_kdv_dahil_net_maliyet", "KDV Dahil Net Maliyet", "kl_kdv_dahil_net_maliyet"},
    {"st_sizin_fiat", "Sizin Fiyatınız", "kl_sizin_fiyatiniz"},
    {"st_isk_fiat", "İsk. Fiyat", "kl_isk_fiat"},
    {"st_rafkodu", "Raf Kodu", "kl_rafkodu"},
};

// The columns of the settings in the order of the stored row, the box count last.
const char *const KayitKolonlari[] = {
    "kl_baslik", "kl_carpan", "kl_iskcarpan", "kl_resim", "kl_stok_kodu", "kl_stok_adi", "kl_Marka", "kl_Arac",
    "kl_birim", "kl_min_siparisadet", "kl_stok_durumu", "kl_bakiye", "kl_liste_fiyati", "kl_kampanya_fiyati",
    "kl_isk1", "kl_isk2", "kl_isk3", "kl_isk4", "kl_isk5", "kl_isk6", "kl_isk7", "kl_ureticikodu",
    "kl_net_maliyet", "kl_kdv_dahil_net_maliyet", "kl_sizin_fiyatiniz", "kl_isk_fiat", "kl_muadil",
    "kl_tamamlayici", "kl_rafkodu", "kl_kampanya", "kl_dovizfiat", "kl_doviztipi", "kl_stoknot", "KL_KOLIADEDI"};

QString guncellemeIfadesi(const QString &tablo, const QString &anahtar)
{
    QStringList atamalar;
    for (const char *kolon : KayitKolonlari)
        atamalar << QStringLiteral("%1 = :%1").arg(QLatin1String(kolon));
    return QStringLiteral("UPDATE %1 SET %2 WHERE %3=:kod").arg(tablo, atamalar.join(QStringLiteral(", ")), anahtar);
}

QVariantMap ornekDegerler()
{
    QVariantMap degerler{{QStringLiteral("kl_baslik"), QStringLiteral("SATIŞ FİYATINIZ")},
                         {QStringLiteral("kl_carpan"), 1.0},
                         {QStringLiteral("kl_iskcarpan"), 1.0},
                         {QStringLiteral("kod"), QStringLiteral("YOK")}};
    for (const char *kolon : KayitKolonlari)
        if (!degerler.contains(QLatin1String(kolon)))
            degerler.insert(QLatin1String(kolon), 1);
    return degerler;
}

const Ifade qryCariKolonlari{"qryCariKolonlari", "select * from tb_carisabit where cari_kod=:kodu",
                             {{"kodu", QStringLiteral("C0001")}}};
const Ifade qryPlasiyerKolonlari{"qryPlasiyerKolonlari", "select * from tb_plasiyer where plasiyer_giris_kodu=:kodu",
                                 {{"kodu", QStringLiteral("P01")}}};
const Ifade qryCariKolonKaydet{"qryCariKolonKaydet", guncellemeIfadesi("tb_carisabit", "cari_kod"),
                               ornekDegerler()};
const Ifade qryPlasiyerKolonKaydet{"qryPlasiyerKolonKaydet",
                                   guncellemeIfadesi("tb_plasiyer", "plasiyer_giris_kodu"), ornekDegerler()};

Qt::CheckState durum(int deger)
{
    return deger == 1 ? Qt::Checked : deger == 0 ? Qt::Unchecked : Qt::PartiallyChecked;
}

QDoubleSpinBox *carpanAlani(const QString &ad, QWidget *parent)
{
    auto *alan = new QDoubleSpinBox(parent);
    alan->setObjectName(ad);
    alan->setDecimals(4);
    alan->setRange(0, 1000);
    alan->setSingleStep(0.01);
    alan->setValue(1.0);
    return alan;
}

} // namespace

TfrmKolonAyar::TfrmKolonAyar(Baglanti &db, const TProgramUser &kullanici, const TProperties &ayarlar,
                             std::function<void()> GetGridValues, QWidget *parent)
    : QDialog(parent), m_db(db), m_kullanici(kullanici), m_ayarlar(ayarlar), m_GetGridValues(std::move(GetGridValues))
{
    setObjectName(QStringLiteral("TfrmKolonAyar"));
    setWindowTitle(QStringLiteral("Ayarlar"));

    auto *fiyat = new QGroupBox(QStringLiteral("Sizin Fiyatınız"), this);
    auto *form = new QFormLayout(fiyat);
    m_edtBaslik = new QLineEdit(fiyat);
    m_edtBaslik->setObjectName(QStringLiteral("edtBaslik"));
    m_numCarpan = carpanAlani(QStringLiteral("numCarpan"), fiyat);
    m_numIskCarpan = carpanAlani(QStringLiteral("numIskCarpan"), fiyat);
    auto *stokDurum = new QLineEdit(fiyat);
    stokDurum->setObjectName(QStringLiteral("edtStokDurum"));
    form->addRow(QStringLiteral("Başlık Adı"), m_edtBaslik);
    form->addRow(QStringLiteral("Çarpan"), m_numCarpan);
    form->addRow(QStringLiteral("İsk. Çarpan"), m_numIskCarpan);
    form->addRow(QStringLiteral("Stok Durumu"), stokDurum);

    auto *liste = new QWidget;
    auto *satirlar = new QVBoxLayout(liste);
    satirlar->setSpacing(2);
    const QString *iskontolar[] = {&ayarlar.IskKolon1, &ayarlar.IskKolon2, &ayarlar.IskKolon3, &ayarlar.IskKolon4,
                                   &ayarlar.IskKolon5, &ayarlar.IskKolon6, &ayarlar.IskKolon7};
    int iskonto = 0;
    for (const KolonSatiri &k : KolonSatirlari) {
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

bool TfrmKolonAyar::plasiyerMi() const
{
    return m_kullanici.Plasiyermi == QLatin1String("E");
}

void TfrmKolonAyar::showEvent(QShowEvent *olay)
{
    QDialog::showEvent(olay);
    if (!m_yuklendi) {
        m_yuklendi = true;
        yukle();
    }
}

void TfrmKolonAyar::yukle()
{
    Sorgu q(m_db, plasiyerMi() ? qryPlasiyerKolonlari : qryCariKolonlari);
    q.bagla("kodu", plasiyerMi() ? m_kullanici.KullaniciKodu : m_kullanici.CariKodu);
    q.ac();
    if (q.bos())
        return;
    m_edtBaslik->setText(q.deger("kl_baslik").toString());
    m_numCarpan->setValue(q.deger("kl_carpan").toDouble());
    m_numIskCarpan->setValue(q.deger("kl_iskcarpan").toDouble());
    for (auto it = m_satirlar.cbegin(); it != m_satirlar.cend(); ++it) {
        const int deger = q.deger(it.key()).toInt();
        QCheckBox *satir = it.value();
        satir->setCheckState(durum(deger));
        // A loaded row toggles between shown and hidden; a column not offered stays out.
        satir->setTristate(deger == 2);
        satir->setVisible(deger != 2);
    }
}

int TfrmKolonAyar::satirDegeri(const QString &satirAdi) const
{
    for (const QCheckBox *satir : m_satirlar)
        if (satir->objectName() == satirAdi)
            return satir->checkState() == Qt::Checked ? 1 : satir->checkState() == Qt::Unchecked ? 0 : 2;
    return 2;
}

void TfrmKolonAyar::btnSepeteEkleClick()
{
    Sorgu q(m_db, plasiyerMi() ? qryPlasiyerKolonKaydet : qryCariKolonKaydet);
    q.bagla("kl_baslik", m_edtBaslik->text());
    q.bagla("kl_carpan", m_numCarpan->value());
    q.bagla("kl_iskcarpan", m_numIskCarpan->value());
    for (auto it = m_satirlar.cbegin(); it != m_satirlar.cend(); ++it)
        q.bagla(it.key(), satirDegeri(it.value()->objectName()));
    q.bagla("kod", plasiyerMi() ? m_kullanici.KullaniciKodu : m_kullanici.CariKodu);
    q.calistir();
    if (m_GetGridValues)
        m_GetGridValues();
    accept();
}
