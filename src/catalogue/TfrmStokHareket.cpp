/*
 * Customer-based movement window. It adds a customer choice and a customer-name box to the header
 * row of StokHareketPenceresi and supplies the movement query through hareketSorgusu. The choice
 * is filled from the login's AyniCari group, always including the login's own customer code. A
 * change of choice reloads the movements through yukle, and hareketSorgusu reads the selected code
 * at the moment it runs.
 */
#include "catalogue/TfrmStokHareket.h"

#include "data/Sorgu.h"
#include "session/Oturum.h"
#include "settings/AyarlarTablosu.h"
#include "ui/UygulamaHatasi.h"
#include "ui/izgara/Izgara.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

namespace {

void kolonlariEkle(Izgara &izgara)
{
    // One number format shared by the three price columns.
    const char *para = ",0.00;-,0.00";
    izgara.kolonEkle({"STHAR_TARIH", "Tarih", 80, "dd.MM.yyyy"});
    izgara.kolonEkle({"FISNO", "Belge No", 125});
    izgara.kolonEkle({"STHAR_HTUR", "Tip", 40});
    izgara.kolonEkle({"STHAR_NF", "Fiyat", 85, para});
    izgara.kolonEkle({"KDVLI", "Kdv'li Fiyat", 85, para});
    izgara.kolonEkle({"STHAR_DOVTIP", "Döviz Tipi", 70});
    izgara.kolonEkle({"STHAR_DOVFIAT", "Döviz Fiyat", 85, para});
    izgara.kolonEkle({"SUBE_KODU", "Şube Kodu", 70});
    izgara.kolonEkle({"DEPO_KODU", "Depo Kodu", 70});
    izgara.kolonEkle({"CLC_GIRIS_MIK", "Giriş Miktarı", 90});
    izgara.kolonEkle({"CLC_CIKIS_MIK", "Çıkış Miktarı", 90});
}

} // namespace

QColor stokGirisRengi()
{
    // Both colours are built from TColor values through TColorRenk and dereferenced, which relies
    // on TColorRenk giving a value for these numbers.
    return *TColorRenk(12566527);
}

QColor stokCikisRengi()
{
    return *TColorRenk(12713921);
}

TfrmStokHareket::TfrmStokHareket(Oturum &oturum, const QString &stokKodu, const QString &stokAdi, QWidget *parent)
    : StokHareketPenceresi(oturum, stokKodu, stokAdi, parent)
{
    setObjectName("TfrmStokHareket");
    setWindowTitle(QStringLiteral("Cari Bazda Stok Hareket"));
    izgara()->gorunum()->setObjectName("grdStokHareketView");
    kolonlariEkle(*izgara());

    const TProgramUser &u = oturum.kullanici();
    m_cmbCariKod = new QComboBox(this);
    m_cmbCariKod->setObjectName("cmbCariKod");
    m_cmbCariKod->setEditable(false);
    auto *edtCariIsim = saltOkunurKutu("edtCariIsim");
    edtCariIsim->setText(u.Cariisim);
    baslik()->addWidget(new QLabel(QStringLiteral("Cari Kodu"), this), 2, 0);
    baslik()->addWidget(m_cmbCariKod, 2, 1);
    baslik()->addWidget(new QLabel(QStringLiteral("Cari Adı"), this), 2, 2);
    baslik()->addWidget(edtCariIsim, 2, 3, 1, 3);

    // The login's own code is put first when the group lacks it. That way findText below always
    // finds it and the list is never empty.
    QStringList kodlar = StokHareketOkumalari::cariGrubu(oturum.dbSirket(), u.AyniCari);
    if (!kodlar.contains(u.CariKodu))
        kodlar.prepend(u.CariKodu);
    m_cmbCariKod->addItems(kodlar);
    m_cmbCariKod->setCurrentIndex(m_cmbCariKod->findText(u.CariKodu));

    // baslat runs and the change signal is connected only after the list is filled. Filling and
    // selecting the first entry therefore does not trigger a separate reload.
    baslat();
    connect(m_cmbCariKod, &QComboBox::currentIndexChanged, this, [this] {
        try {
            yukle();
        } catch (...) {
            UygulamaHatasi(this, std::current_exception());
        }
    });
}

// Called for each load with the combo's current code and the login's CariPlasiyerKodu.
std::unique_ptr<Sorgu> TfrmStokHareket::hareketSorgusu(const QString &stokKodu, const QString &yil)
{
    return StokHareketOkumalari::cariStokHareketleri(oturum().dbSirket(), stokKodu, m_cmbCariKod->currentText(), yil,
                                                     oturum().kullanici().CariPlasiyerKodu);
}
