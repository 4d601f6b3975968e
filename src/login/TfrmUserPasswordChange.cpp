#include "TfrmUserPasswordChange.h"

#include "session/Oturum.h"
#include "common/Kodlama.h"
#include "common/Mesajlar.h"
#include "data/IfadeKatalogu.h"
#include "data/Sorgu.h"
#include "session/TDataListeModul.h"
#include "session/TProgramUser.h"
#include "ui/EnterIleIlerle.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const Ifade qryPlasiyerSifre{"qryPlasiyerSifre", "select sifre from tb_plasiyer where plasiyer_giris_kodu=:kodu",
                             {{"kodu", "P01"}}};
const Ifade updPlasiyerSifre{"updPlasiyerSifre",
                             "update tb_plasiyer set sifre=:sifre where plasiyer_giris_kodu=:kodu",
                             {{"sifre", "81DC9BDB52D04DC20036DBD8313ED055"}, {"kodu", "P01"}}};
const Ifade qryCariSifreleri{"qryCariSifreleri",
                             "select sifre1,sifre2,sifre3,sifre4,sifre5,sifre6,sifre7,sifre8,sifre9,sifre10,"
                             "sifre11,sifre12 from tb_carisabit where cari_kod=:cari_kod",
                             {{"cari_kod", "C0001"}}};

// One statement per terminal column: the column name never comes from outside.
#define CARI_SIFRE_YAZ(n)                                                                                    \
    {"updCariSifre" #n, "update tb_carisabit set sifre" #n "=:sifre where cari_kod=:cari_kod",               \
     {{"sifre", "81DC9BDB52D04DC20036DBD8313ED055"}, {"cari_kod", "C0001"}}}
const Ifade updCariSifre[12] = {CARI_SIFRE_YAZ(1),  CARI_SIFRE_YAZ(2),  CARI_SIFRE_YAZ(3),  CARI_SIFRE_YAZ(4),
                                CARI_SIFRE_YAZ(5),  CARI_SIFRE_YAZ(6),  CARI_SIFRE_YAZ(7),  CARI_SIFRE_YAZ(8),
                                CARI_SIFRE_YAZ(9),  CARI_SIFRE_YAZ(10), CARI_SIFRE_YAZ(11), CARI_SIFRE_YAZ(12)};
#undef CARI_SIFRE_YAZ

bool musteriTipi(KullaniciTuru tur)
{
    return tur == KullaniciTuru::Musteri || tur == KullaniciTuru::EkTur3 || tur == KullaniciTuru::EkTur4;
}

}

TfrmUserPasswordChange::TfrmUserPasswordChange(bool zorunlu, Oturum &oturum, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , Zorunlu(zorunlu)
    , m_veri(oturum.veri())
    , m_kullanici(oturum.kullanici())
{
    setObjectName("TfrmUserPasswordChange");
    setWindowTitle(QStringLiteral("Şifre Değiştirme"));
    // The main window's colour: the dialog inherits its parent's palette.
    setAutoFillBackground(true);

    edtOldPassword = new QLineEdit(this);
    edtOldPassword->setObjectName("edtOldPassword");
    edtNewPassword = new QLineEdit(this);
    edtNewPassword->setObjectName("edtNewPassword");
    edtNewPassword->setEchoMode(QLineEdit::Password);
    edtConfirmPassword = new QLineEdit(this);
    edtConfirmPassword->setObjectName("edtConfirmPassword");
    edtConfirmPassword->setEchoMode(QLineEdit::Password);
    btnOk = new QPushButton(QStringLiteral("Tamam"), this);
    btnOk->setObjectName("btnOk");
    btnCancel = new QPushButton(QStringLiteral("İptal"), this);
    btnCancel->setObjectName("btnCancel");
    btnOk->setAutoDefault(false);
    btnCancel->setAutoDefault(false);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Eski Şifre"), edtOldPassword);
    form->addRow(QStringLiteral("Yeni Şifre"), edtNewPassword);
    form->addRow(QStringLiteral("Şifre Tekrarı"), edtConfirmPassword);
    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(btnOk);
    dugmeler->addWidget(btnCancel);
    auto *ana = new QVBoxLayout(this);
    ana->addLayout(form);
    ana->addLayout(dugmeler);
    setMinimumWidth(320);

    // Enter moves to the next field; on the last one it moves on to "Tamam".
    EnterIleIlerle({edtOldPassword, edtNewPassword, edtConfirmPassword});
    connect(btnOk, &QPushButton::clicked, this, &TfrmUserPasswordChange::btnOkClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmUserPasswordChange::done(int sonuc)
{
    if (Zorunlu) {
        MesajGoster("İlk şifreyi kesinlikle değiştirmeniz gerekiyor...", MesajTuru::Dikkat);
        return;
    }
    QDialog::done(sonuc);
}

void TfrmUserPasswordChange::btnOkClick()
{
    for (QLineEdit *alan : {edtOldPassword, edtNewPassword, edtConfirmPassword}) {
        if (alan->text().isEmpty()) {
            MesajGoster("Şifre Boş Bırakılamaz", MesajTuru::Dikkat);
            alan->setFocus();
            return;
        }
    }
    if (edtConfirmPassword->text() != edtNewPassword->text()) {
        MesajGoster("Şifreler Uyuşmuyor....", MesajTuru::Dikkat);
        edtConfirmPassword->setFocus();
        return;
    }
    if (edtNewPassword->text() == edtOldPassword->text()) {
        MesajGoster("Aynı Şifreyi koyamazsınız. Farklı şifre yazınız...", MesajTuru::Dikkat);
        edtNewPassword->setFocus();
        return;
    }
    if (!sifreyiDegistir(edtOldPassword->text(), edtNewPassword->text()))
        return;
    MesajGoster("Şifreniz başarıyla değiştirildi....", MesajTuru::Olumlu);
    Zorunlu = false;
    accept();
}

bool TfrmUserPasswordChange::sifreyiDegistir(const QString &eski, const QString &yeni)
{
    return musteriTipi(m_kullanici.KullaniciTipi) ? cariSifresi(Md5Hex(eski), Md5Hex(yeni))
                                                   : plasiyerSifresi(Md5Hex(eski), Md5Hex(yeni));
}

bool TfrmUserPasswordChange::plasiyerSifresi(const QString &eskiMd5, const QString &yeniMd5)
{
    Sorgu oku(m_veri.dbSirket(), qryPlasiyerSifre);
    oku.bagla("kodu", m_kullanici.KullaniciKodu);
    oku.ac();
    const bool dogru = !oku.sonda() && oku.deger("sifre").toString() == eskiMd5;
    oku.kapat();
    if (!dogru) {
        yanlisEskiSifre();
        return false;
    }
    Sorgu yaz(m_veri.dbSirket(), updPlasiyerSifre);
    yaz.bagla("sifre", yeniMd5);
    yaz.bagla("kodu", m_kullanici.KullaniciKodu);
    yaz.calistir();
    return true;
}

bool TfrmUserPasswordChange::cariSifresi(const QString &eskiMd5, const QString &yeniMd5)
{
    // A customer has passwords for terminals 1..12 only.
    const int terminal = m_kullanici.TerninalNo;
    if (terminal < 1 || terminal > 12) {
        MesajGoster("Terminal Ayarları bulunamadı...", MesajTuru::Dikkat);
        return false;
    }
    Sorgu oku(m_veri.dbSirket(), qryCariSifreleri);
    oku.bagla("cari_kod", m_kullanici.CariKodu);
    oku.ac();
    const bool dogru = !oku.sonda() && oku.deger("sifre" + QString::number(terminal)).toString() == eskiMd5;
    oku.kapat();
    if (!dogru) {
        yanlisEskiSifre();
        return false;
    }
    Sorgu yaz(m_veri.dbSirket(), updCariSifre[terminal - 1]);
    yaz.bagla("sifre", yeniMd5);
    yaz.bagla("cari_kod", m_kullanici.CariKodu);
    yaz.calistir();
    return true;
}

void TfrmUserPasswordChange::yanlisEskiSifre()
{
    MesajGoster("Eski şifreniz doğru değil. Tekrar deneyiniz...", MesajTuru::Dikkat);
    edtOldPassword->setFocus();
}

