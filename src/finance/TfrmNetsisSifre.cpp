/*
 * Asks the logged-in user for his password again and accepts the dialog only when the MD5 hex of
 * the typed text matches the stored password for the user's terminal. The constructor builds a
 * read-only user-name box filled from the session, a masked password box and OK/Cancel buttons. OK
 * runs btnTamamClick and Cancel rejects. The session is held by reference and must outlive the
 * dialog.
 */
#include "finance/TfrmNetsisSifre.h"

#include "common/Kodlama.h"
#include "common/Mesajlar.h"
#include "finance/CariHareketOkumalari.h"
#include "session/Oturum.h"
#include "session/TProgramUser.h"
#include "ui/UygulamaHatasi.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmNetsisSifre::TfrmNetsisSifre(Oturum &oturum, QWidget *parent) : QDialog(parent), m_oturum(oturum)
{
    setObjectName(QStringLiteral("TfrmNetsisSifre"));
    setWindowTitle(QStringLiteral("Şifrenizi giriniz.."));
    setModal(true);
    setMinimumWidth(340);
    auto *yerlesim = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    // The user code is taken from the session at construction and cannot be edited; only the
    // password is typed.
    m_edtKullaniciAdi = new QLineEdit(m_oturum.kullanici().KullaniciKodu, this);
    m_edtKullaniciAdi->setObjectName(QStringLiteral("edtKullaniciAdi"));
    m_edtKullaniciAdi->setReadOnly(true);
    m_edtSifre = new QLineEdit(this);
    m_edtSifre->setObjectName(QStringLiteral("edtSifre"));
    m_edtSifre->setEchoMode(QLineEdit::Password);
    form->addRow(QStringLiteral("Kullanıcı Adı"), m_edtKullaniciAdi);
    form->addRow(QStringLiteral("Şifre"), m_edtSifre);
    yerlesim->addLayout(form);
    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    auto *tamam = new QPushButton(QStringLiteral("Tamam"), this);
    tamam->setObjectName(QStringLiteral("btnTamam"));
    // As the default button, OK also fires on Enter in the password box.
    tamam->setDefault(true);
    auto *iptal = new QPushButton(QStringLiteral("İptal"), this);
    iptal->setObjectName(QStringLiteral("btnIptal"));
    dugmeler->addWidget(tamam);
    dugmeler->addWidget(iptal);
    yerlesim->addLayout(dugmeler);
    connect(tamam, &QPushButton::clicked, this, &TfrmNetsisSifre::btnTamamClick);
    connect(iptal, &QPushButton::clicked, this, &QDialog::reject);
    // Focus starts in the password box because the name is already filled.
    m_edtSifre->setFocus();
}

void TfrmNetsisSifre::btnTamamClick()
{
    try {
        const TProgramUser &k = m_oturum.kullanici();
        const std::optional<QStringList> sifreler =
            CariHareketOkumalari::hesapSifreleri(m_oturum.dbSirket(), k.KullaniciKodu);
        // When the user has no password list, the dialog stays open without a message.
        if (!sifreler)
            return;
        // A terminal without a password column of its own has no password that could match.
        const int terminal = k.TerninalNo;
        // TerninalNo is 1-based: terminal 2 is compared with the second entry (index 1). Zero, a
        // negative number or a number past the list's size never matches. The comparison ignores
        // case, so upper- or lower-case hex digits in the stored value both match.
        const bool dogru = terminal >= 1 && terminal <= sifreler->size()
                           && sifreler->at(terminal - 1).compare(Md5Hex(m_edtSifre->text()), Qt::CaseInsensitive) == 0;
        if (!dogru) {
            MesajGoster(QStringLiteral("Gridiğiniz bilgiler yanlış tekrar deneyiniz.."), MesajTuru::Dikkat);
            return;
        }
        // Only a matching password closes the dialog with Accepted.
        accept();
    } catch (...) {
        // Any exception is reported through UygulamaHatasi, and the dialog stays open.
        UygulamaHatasi(this, std::current_exception());
    }
}
