/*
 * Moves the basket of customer eskiKod, either the marked rows or the whole basket as tumSepet
 * says, to another customer. A new code, typed or picked from the lookup, is checked with
 * SepetAktarimi::cariIsmi under the user's customer restriction, and its name is shown. Değiştir
 * asks for confirmation and calls SepetAktarimi::aktar. A refusal text keeps the dialog open;
 * success closes it with accept.
 */
#include "orders/TfrmSepetCariDegistirme.h"

#include "common/Mesajlar.h"
#include "orders/SepetAktarimi.h"
#include "session/Oturum.h"
#include "session/TProgramUser.h"
#include "ui/UygulamaHatasi.h"
#include "ui/rehber/TRehber.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

TfrmSepetCariDegistirme::TfrmSepetCariDegistirme(Oturum &oturum, const QString &eskiKod, const QString &eskiAd,
                                                 bool tumSepet, QWidget *parent)
    : QDialog(parent), m_oturum(oturum), m_eskiKod(eskiKod), m_tumSepet(tumSepet)
{
    setObjectName("TfrmSepetCariDegistirme");
    setWindowTitle(QStringLiteral("Sepette seçili ürünleri Farklı Cariye Aktarma"));
    resize(520, 260);
    auto *dikey = new QVBoxLayout(this);

    auto *eski = new QGroupBox(QStringLiteral("Sepet Cari Bilgileri"), this);
    eski->setObjectName("grpSepetCari");
    auto *eskiForm = new QFormLayout(eski);
    auto *txtCariKod = new QLineEdit(eskiKod, eski);
    txtCariKod->setObjectName("txtCariKod");
    txtCariKod->setReadOnly(true);
    auto *txtCariisim = new QLineEdit(eskiAd, eski);
    txtCariisim->setObjectName("txtCariisim");
    txtCariisim->setReadOnly(true);
    txtCariisim->setCursorPosition(0);
    eskiForm->addRow(QStringLiteral("Cari Kod :"), txtCariKod);
    eskiForm->addRow(QStringLiteral("Cari İsim :"), txtCariisim);
    dikey->addWidget(eski);

    auto *yeni = new QGroupBox(QStringLiteral("Değiştirilecek Cari Bilgiler"), this);
    yeni->setObjectName("grpYeniCari");
    auto *yeniForm = new QFormLayout(yeni);
    auto *kodSatiri = new QHBoxLayout;
    m_txtyeniCariKod = new QLineEdit(yeni);
    m_txtyeniCariKod->setObjectName("txtyeniCariKod");
    m_txtyeniCariKod->setMaxLength(35);
    kodSatiri->addWidget(m_txtyeniCariKod);
    auto *bul = new QToolButton(yeni);
    bul->setObjectName("btnCariBul");
    bul->setText(QStringLiteral("..."));
    bul->setToolTip(QStringLiteral("Cari Rehber"));
    kodSatiri->addWidget(bul);
    m_txtyeniCariisim = new QLineEdit(yeni);
    m_txtyeniCariisim->setObjectName("txtyeniCariisim");
    m_txtyeniCariisim->setReadOnly(true);
    // The name is only an output of the check, so it is read-only and skipped by the focus chain.
    m_txtyeniCariisim->setFocusPolicy(Qt::NoFocus);
    yeniForm->addRow(QStringLiteral("Yeni Cari Kod :"), kodSatiri);
    yeniForm->addRow(QStringLiteral("Yeni Cari İsim :"), m_txtyeniCariisim);
    dikey->addWidget(yeni);
    dikey->addStretch();

    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    auto *degistir = new QPushButton(QStringLiteral("Değiştir"), this);
    degistir->setObjectName("btnDegistir");
    degistir->setAutoDefault(false);
    m_btnIptal = new QPushButton(QStringLiteral("İptal"), this);
    m_btnIptal->setObjectName("btnIptal");
    m_btnIptal->setAutoDefault(false);
    dugmeler->addWidget(degistir);
    dugmeler->addWidget(m_btnIptal);
    dikey->addLayout(dugmeler);

    connect(bul, &QToolButton::clicked, this, &TfrmSepetCariDegistirme::btnCariBulClick);
    connect(degistir, &QPushButton::clicked, this, &TfrmSepetCariDegistirme::btnDegistirClick);
    connect(m_btnIptal, &QPushButton::clicked, this, &QDialog::reject);
    // This check runs when the user leaves the code field, and yeniKodDogrula sends the focus back
    // to the field when the code is not found.
    connect(m_txtyeniCariKod, &QLineEdit::editingFinished, this, [this] {
        // Leaving for "İptal" or the lookup button must not be held up.
        QWidget *sonraki = focusWidget();
        // A hidden dialog is skipped too, so closing the window does not start a database check.
        if (sonraki == m_btnIptal || sonraki == findChild<QToolButton *>("btnCariBul") || !isVisible())
            return;
        yeniKodDogrula();
    });
    m_txtyeniCariKod->setFocus();
}

bool TfrmSepetCariDegistirme::yeniKodDogrula()
{
    // An empty code is not looked up: it leaves isim unset, so it fails the check just like an
    // unknown code.
    const QString kod = m_txtyeniCariKod->text().trimmed();
    std::optional<QString> isim;
    if (!kod.isEmpty()) {
        try {
            isim = SepetAktarimi::cariIsmi(m_oturum.dbSirket(), kod, m_oturum.kullanici().CariPlasiyerKodu);
        } catch (...) {
            // A failed lookup is reported, then handled like an unknown code: the name is cleared
            // and false is returned.
            UygulamaHatasi(this, std::current_exception());
        }
    }
    // The name is always rewritten, so a failed check clears any name left from an earlier code.
    m_txtyeniCariisim->setText(isim.value_or(QString()));
    m_txtyeniCariisim->setCursorPosition(0);
    if (!isim) {
        // Back to the code, once the focus change that got us here is over.
        QTimer::singleShot(0, m_txtyeniCariKod, [e = m_txtyeniCariKod] { e->setFocus(); });
        return false;
    }
    return true;
}

void TfrmSepetCariDegistirme::btnCariBulClick()
{
    QString kod;
    TRehber::RehberCreate(rbCari, false, kod, m_oturum.kullanici().PlasiyerCariKisit, m_oturum.dbSirket());
    // The lookup fills kod by reference; an empty result is taken as a cancelled lookup and
    // changes nothing.
    if (kod.isEmpty())
        return;
    m_txtyeniCariKod->setText(kod);
    // setText does not emit editingFinished, so the picked code is checked here directly.
    yeniKodDogrula();
}

void TfrmSepetCariDegistirme::btnDegistirClick()
{
    const QString yeni = m_txtyeniCariKod->text().trimmed();
    // Only two checks happen here: a code must be typed, and it must differ from eskiKod after
    // trimming. The comparison is exact, so "c1" and "C1" count as different. The name lookup's
    // result is not required.
    if (yeni.isEmpty() || yeni == m_eskiKod) {
        MesajGoster(QStringLiteral("Yeni cari Kod girmelisiniz."), MesajTuru::Dikkat);
        m_txtyeniCariKod->setFocus();
        return;
    }
    // A declined confirmation returns before any write, leaving both baskets as they were.
    if (!SoruSor(QStringLiteral("Seçili ürünleri seçilen Cariye aktarılacak eminmisiniz !!...")))
        return;
    SepetAktarimi::Sonuc sonuc;
    try {
        sonuc = SepetAktarimi::aktar(m_oturum.dbSirket(), m_eskiKod, yeni, m_oturum.kullanici().KullaniciKodu,
                                     m_tumSepet);
    } catch (...) {
        UygulamaHatasi(this, std::current_exception());
        return;
    }
    // A non-empty red is the refusal text. The dialog stays open on the new code so another one
    // can be tried.
    if (!sonuc.red.isEmpty()) {
        MesajGoster(sonuc.red, MesajTuru::Dikkat);
        m_txtyeniCariKod->setFocus();
        return;
    }
    // Only a transfer with no refusal and no error closes the dialog with accept.
    accept();
}
