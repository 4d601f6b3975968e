/*
 * Lets the user replace their password after the old one is checked. btnOkClick first validates
 * the three fields locally. sifreyiDegistir then picks one of two stores by user type: the
 * customer store, keyed by customer code and terminal, or the salesperson store, keyed by user
 * code. Both passwords reach the store only after passing through Md5Hex. The dialog closes after
 * a successful change, or on cancel when the change is not compulsory; the done override is where
 * the compulsory flag blocks every other way of closing.
 */
#include "TfrmUserPasswordChange.h"

#include "session/Oturum.h"
#include "common/Kodlama.h"
#include "common/Mesajlar.h"
#include "login/SifreYazimlari.h"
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

// The user types that change a customer-terminal password rather than a salesperson one.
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
    // Enter on a focused button presses it: "Tamam" confirms from the keyboard. The fields
    // take Enter themselves (to move on), so no button presses while one is typed in.
    btnOk->setAutoDefault(true);
    btnCancel->setAutoDefault(true);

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
    // Cancel, Escape and the close button all reach done through reject, so while Zorunlu is set
    // each of them only shows the warning and leaves the dialog open.
    if (Zorunlu) {
        MesajGoster("İlk şifreyi kesinlikle değiştirmeniz gerekiyor...", MesajTuru::Dikkat);
        return;
    }
    QDialog::done(sonuc);
}

void TfrmUserPasswordChange::btnOkClick()
{
    // Fields are checked in screen order, so the first empty one gets the focus.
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
    // Only reached when the new and confirm texts match, so comparing the new text with the old
    // one is enough.
    if (edtNewPassword->text() == edtOldPassword->text()) {
        MesajGoster("Aynı Şifreyi koyamazsınız. Farklı şifre yazınız...", MesajTuru::Dikkat);
        edtNewPassword->setFocus();
        return;
    }
    // On failure the callee has already shown its message, and the dialog stays open for another
    // try.
    if (!sifreyiDegistir(edtOldPassword->text(), edtNewPassword->text()))
        return;
    MesajGoster("Şifreniz başarıyla değiştirildi....", MesajTuru::Olumlu);
    // Cleared before accept, because accept goes through the done override and would otherwise be
    // refused.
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
    if (SifreYazimlari::plasiyerSifresiniDegistir(m_veri.dbSirket(), m_kullanici.KullaniciKodu, eskiMd5, yeniMd5)
        == SifreYazimlari::Sonuc::Degisti)
        return true;
    // Any outcome other than Degisti is reported as a wrong old password.
    yanlisEskiSifre();
    return false;
}

bool TfrmUserPasswordChange::cariSifresi(const QString &eskiMd5, const QString &yeniMd5)
{
    // A customer has passwords for terminals 1..12 only.
    const int terminal = m_kullanici.TerninalNo;
    // Terminal 0, for example, stops here with a settings message, and the store is never called.
    if (terminal < 1 || terminal > 12) {
        MesajGoster("Terminal Ayarları bulunamadı...", MesajTuru::Dikkat);
        return false;
    }
    if (SifreYazimlari::cariSifresiniDegistir(m_veri.dbSirket(), m_kullanici.CariKodu, terminal, eskiMd5, yeniMd5)
        == SifreYazimlari::Sonuc::Degisti)
        return true;
    yanlisEskiSifre();
    return false;
}

// Shared by both stores; it puts the user back in the old-password field for a retry.
void TfrmUserPasswordChange::yanlisEskiSifre()
{
    MesajGoster("Eski şifreniz doğru değil. Tekrar deneyiniz...", MesajTuru::Dikkat);
    edtOldPassword->setFocus();
}

