/*
 * Builds and runs the login dialog. The constructor lays out the widgets and reads the
 * installation once, and each showEvent refills the fields from Ayarlar.ini. Accept and reject
 * both pass through done, which asks FormCloseQuery before closing and then saves the boxes and
 * the remembered password. FormCloseQuery checks for an update and the installation, then tests
 * the typed code and password. girisSonucu turns the result into saved settings and flags, or into
 * a message and a choice to stay open. The m_girisAcik guard, reopened by GirisSonu, ignores close
 * requests while a check runs.
 */
#include "TfrmGirisEkrani.h"

#include "session/Oturum.h"
#include "DestekProgrami.h"
#include "GirisResmi.h"
#include "TfrmTransfer.h"
#include "ui/YardimciPencereler.h"
#include "common/IniDosyasi.h"
#include "common/Mesajlar.h"
#include "common/SurecBayraklari.h"
#include "common/Surum.h"
#include "session/TDataListeModul.h"
#include "session/TProgramUser.h"
#include "settings/KurulumAyarlari.h"
#include "settings/TProperties.h"
#include "ui/EnterIleIlerle.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// File and section shared by every IniOku and IniYaz here.
const char *const AyarDosyasi = "Ayarlar.ini";
const char *const Bolum = "Giris";
// A new account's password: logging in with it forces the password change.
const QString IlkSifre = QStringLiteral("vqj");

QString evetHayir(bool secili)
{
    // Checked is written as -1 and unchecked as 0; ayarSecili reads both back.
    return secili ? QStringLiteral("-1") : QStringLiteral("0");
}

bool ayarSecili(const QString &deger)
{
    const QString d = deger.trimmed();
    // Accepts True in any letter case, -1 or 1 after trimming; anything else, the empty string
    // included, reads as unchecked.
    return d.compare("True", Qt::CaseInsensitive) == 0 || d == "-1" || d == "1";
}

QLabel *baglanti(const QString &metin, const QString &ad, QWidget *ust)
{
    // The text is HTML-escaped before going into the link, so a character like < shows as text.
    // The href "#" only makes the label a link; the click arrives through linkActivated.
    auto *etiket = new QLabel(QString("<a href=\"#\">%1</a>").arg(metin.toHtmlEscaped()), ust);
    etiket->setObjectName(ad);
    etiket->setTextFormat(Qt::RichText);
    etiket->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    etiket->setCursor(Qt::PointingHandCursor);
    return etiket;
}

// Reopens the re-entry guard and hides the wait window however the login check ends.
class GirisSonu
{
public:
    // Holds a reference to the dialog's guard, so it must not outlive the dialog; FormCloseQuery
    // creates it on the stack.
    GirisSonu(bool &acik, TfrmPreloader *preloader) : m_acik(acik), m_preloader(preloader) {}
    ~GirisSonu()
    {
        // Runs on every return from FormCloseQuery after the guard was taken: success, refusal and
        // early return alike.
        m_acik = true;
        if (m_preloader)
            m_preloader->hide();
    }
    // Copying is deleted so the guard is reopened once per check.
    GirisSonu(const GirisSonu &) = delete;
    GirisSonu &operator=(const GirisSonu &) = delete;

private:
    bool &m_acik;
    TfrmPreloader *m_preloader;
};

}

TfrmGirisEkrani::TfrmGirisEkrani(Oturum &oturum, TfrmPreloader *preloader, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_oturum(oturum)
    , m_veri(oturum.veri())
    , m_ayarlar(oturum.ayarlar())
    , m_kullanici(oturum.kullanici())
    , m_preloader(preloader)
{
    setObjectName("TfrmGirisEkrani");
    // An empty MesajBaslik setting falls back to a fixed title.
    setWindowTitle(m_ayarlar.MesajBaslik.isEmpty() ? QStringLiteral("Dorvex B2B") : m_ayarlar.MesajBaslik);

    ImageLogo = new QLabel(this);
    ImageLogo->setObjectName("ImageLogo");
    // FormShow draws the login picture at exactly this fixed width and height.
    ImageLogo->setFixedSize(362, 356);
    ImageLogo->setScaledContents(true);

    lblVersiyon = new QLabel(this);
    lblVersiyon->setObjectName("lblVersiyon");
    Label1 = new QLabel(QStringLiteral("Dorvex Yazılım"), this);
    Label1->setObjectName("Label1");
    lblPortKontrol = baglanti(QStringLiteral("Port Kontrol"), "lblPortKontrol", this);
    LinkLabel = baglanti(QStringLiteral("Yardım"), "LinkLabel", this);
    lblTerminal = new QLabel(this);
    lblTerminal->setObjectName("lblTerminal");

    edtKullaniciKodu = new QLineEdit(this);
    edtKullaniciKodu->setObjectName("edtKullaniciKodu");
    edtKullaniciSifre = new QLineEdit(this);
    edtKullaniciSifre->setObjectName("edtKullaniciSifre");
    edtKullaniciSifre->setEchoMode(QLineEdit::Password);
    auto *lblKod = new QLabel(QStringLiteral("Kullanıcı Kodu"), this);
    lblKod->setBuddy(edtKullaniciKodu);
    auto *lblSifre = new QLabel(QStringLiteral("Kullanıcı Şifresi"), this);
    lblSifre->setBuddy(edtKullaniciSifre);

    btnEvet = new QPushButton(QStringLiteral("Giriş"), this);
    btnEvet->setObjectName("btnEvet");
    btnEvet->setDefault(true);
    btnHayir = new QPushButton(QStringLiteral("Vazgeç"), this);
    btnHayir->setObjectName("btnHayir");
    chkLocal = new QCheckBox(QStringLiteral("Local"), this);
    chkLocal->setObjectName("chkLocal");
    // Hidden at first; FormCreate and setGirisSekli show it only in representative mode.
    chkLocal->setVisible(false);
    chkSifre = new QCheckBox(QStringLiteral("Şifremi Hatırla"), this);
    chkSifre->setObjectName("chkSifre");

    auto *form = new QGridLayout;
    form->addWidget(lblKod, 0, 0);
    form->addWidget(edtKullaniciKodu, 0, 1);
    form->addWidget(lblSifre, 1, 0);
    form->addWidget(edtKullaniciSifre, 1, 1);
    auto *kutular = new QHBoxLayout;
    kutular->addWidget(chkSifre);
    kutular->addWidget(chkLocal);
    kutular->addStretch();
    form->addLayout(kutular, 2, 1);
    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(btnEvet);
    dugmeler->addWidget(btnHayir);
    auto *baglantilar = new QHBoxLayout;
    baglantilar->addWidget(lblPortKontrol);
    baglantilar->addStretch();
    baglantilar->addWidget(LinkLabel);

    auto *sag = new QVBoxLayout;
    sag->addWidget(lblTerminal);
    sag->addStretch();
    sag->addLayout(form);
    sag->addLayout(dugmeler);
    sag->addStretch();
    sag->addLayout(baglantilar);
    sag->addWidget(lblVersiyon);
    sag->addWidget(Label1);

    auto *ana = new QHBoxLayout(this);
    ana->addWidget(ImageLogo);
    ana->addLayout(sag);
    // SetFixedSize makes the dialog take its layout's size and stay that size.
    ana->setSizeConstraint(QLayout::SetFixedSize);

    // The cursor starts in the password field (showEvent); from the code Enter and Tab lead
    // to the password.
    setTabOrder(edtKullaniciKodu, edtKullaniciSifre);
    setTabOrder(edtKullaniciSifre, btnEvet);
    setTabOrder(btnEvet, btnHayir);
    setTabOrder(btnHayir, chkSifre);
    setTabOrder(chkSifre, chkLocal);
    // Enter in the password field presses "Giriş" (the default button): one Enter logs in.
    EnterIleIlerle({edtKullaniciKodu, chkLocal, chkSifre});

    // Both buttons pass through done, where the login actually runs.
    connect(btnEvet, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnHayir, &QPushButton::clicked, this, &QDialog::reject);
    connect(lblPortKontrol, &QLabel::linkActivated, this, [this] { lblPortKontrolClick(); });
    connect(LinkLabel, &QLabel::linkActivated, this, [this] { LinkLabelClick(); });

    FormCreate();
}

void TfrmGirisEkrani::FormCreate()
{
    lblVersiyon->setText("Versiyon: " + DosyaVersiyonu(QCoreApplication::applicationFilePath()));
    // Read once: a missing or broken Kurulum.ini is said once, and nobody logs in on a
    // terminal or in a mode the installation never gave.
    const std::optional<KurulumAyarlari::Kurulum> kurulum = KurulumAyarlari::oku();
    m_kurulumVar = kurulum.has_value();
    // Without Kurulum.ini the dialog still opens, in customer mode on terminal 0, but
    // FormCloseQuery refuses every login attempt.
    fGirisSekli = kurulum ? kurulum->girisSekli : int(TDataListeModul::Musteri);
    m_kullanici.TerninalNo = kurulum ? kurulum->terminalNo : 0;
    chkLocal->setVisible(fGirisSekli == TDataListeModul::Plasiyer);
}

void TfrmGirisEkrani::setGirisSekli(int girisSekli)
{
    fGirisSekli = girisSekli;
    chkLocal->setVisible(fGirisSekli == TDataListeModul::Plasiyer);
}

void TfrmGirisEkrani::showEvent(QShowEvent *olay)
{
    QDialog::showEvent(olay);
    // Centred over the parent's frame when there is a parent.
    if (QWidget *ana = parentWidget())
        move(ana->frameGeometry().center() - rect().center());
    FormShow();
    // Focus goes to the password, since the code is refilled from the last login.
    edtKullaniciSifre->setFocus();
}

void TfrmGirisEkrani::FormShow()
{
    // Each showing reopens the guard.
    m_girisAcik = true;
    // The web login picture is off in this edition (GirisResmi): the built-in one is shown.
    ImageLogo->setPixmap(girisResmi(ImageLogo->width(), ImageLogo->height()));
    edtKullaniciKodu->setText(IniOku(AyarDosyasi, Bolum, "bayi_kodu"));
    chkLocal->setChecked(ayarSecili(IniOku(AyarDosyasi, Bolum, "local", "False")));
    chkSifre->setChecked(ayarSecili(IniOku(AyarDosyasi, Bolum, "PassChk", "False")));
    lblTerminal->setText("Terminal : " + QString::number(m_kullanici.TerninalNo));
    // The remembered password is kept enciphered with the settings cipher.
    edtKullaniciSifre->setText(chkSifre->isChecked() ? m_ayarlar.Coz(IniOku(AyarDosyasi, Bolum, "Pass"))
                                                     : QString());
}

void TfrmGirisEkrani::done(int sonuc)
{
    // When FormCloseQuery refuses, the close is dropped; FormClose saves settings only after a
    // real close.
    if (!FormCloseQuery(sonuc))
        return;
    QDialog::done(sonuc);
    FormClose();
}

bool TfrmGirisEkrani::FormCloseQuery(int sonuc)
{
    // A close request while a login runs is ignored; the running one decides.
    if (!m_girisAcik)
        return false;
    // Closing the guard first makes any close request during the check return false at once.
    m_girisAcik = false;
    GirisSonu sonu(m_girisAcik, m_preloader);
    // The flag is cleared first, so every path except a successful login leaves it clear, reject
    // included.
    SurecBayraklari::OturumAcik = false;
    if (m_preloader)
        m_preloader->goster();

    // The local-connection choice is applied on reject too.
    m_ayarlar.SetLocalConnection(chkLocal->isChecked());
    // Vazgeç or the window's close button ends here, and the dialog closes.
    if (sonuc != QDialog::Accepted)
        return true;
    // A newer version was installed by the update wizard: the program ends.
    if (guncellemeKontrol && guncellemeKontrol())
        return true;
    if (!m_kurulumVar) {
        const QString sorun = KurulumAyarlari::sorun();
        MesajGoster(sorun.isEmpty() ? QStringLiteral("Kurulum ayarları değişti, programı yeniden başlatınız.") : sorun,
                    MesajTuru::Dikkat);
        // The dialog stays open after the message, and each further try stops here again.
        return false;
    }
    // Code and password go as typed, without trimming; the mode set at creation or by
    // setGirisSekli picks the kind of login.
    return girisSonucu(m_veri.KullaniciGirisTest(edtKullaniciKodu->text(), edtKullaniciSifre->text(), false,
                                                 fGirisSekli));
}

TfrmGirisEkrani::SonucDavranisi TfrmGirisEkrani::sonucDavranisi(int sonuc)
{
    switch (sonuc) {
    case TDataListeModul::BaglantiYok:
        // A wrong password, no database connection or a missing ERP database keep the dialog open
        // for another try. The other results close it with OturumAcik still clear.
        return {"Veritabanına bağlanılamadı,Daha sonra tekrar deneyiniz...", true};
    case TDataListeModul::TanimEksik:
        return {"Tanımlamalarınızla ilgili bir problem var. Satıcınızı arayın", false};
    // Result 3 is matched by its number and closes the dialog after its message.
    case 3:
        return {"Ana makinaya ulaşılamadı... Internet bağlantınızı kontrol edin,yada Satıcı firma ile görüşünüz..",
                false};
    case TDataListeModul::SifreYanlis:
        return {"Şifreniz yanlış tekrar deneyiniz...", true};
    case TDataListeModul::SatirYok:
        return {"Terminal Ayarları bulunamadı...", false};
    case TDataListeModul::ErpVeritabaniYok:
        return {"ERP veritabanı bulunamadı, Satıcınızı arayın...", true};
    default:
        // An unknown result shows no message and closes the dialog, with OturumAcik still clear.
        return {};
    }
}

bool TfrmGirisEkrani::girisSonucu(int sonuc)
{
    if (sonuc == TDataListeModul::Basarili) {
        const QString kod = edtKullaniciKodu->text();
        m_kullanici.KullaniciKodu = kod;
        // Code and terminal are saved only after a successful login, so a failed try keeps the
        // last good code for the next start.
        IniYaz(AyarDosyasi, Bolum, "bayi_kodu", kod);
        IniYaz(AyarDosyasi, Bolum, "Terminal", QString::number(m_kullanici.TerninalNo));
        SurecBayraklari::OturumAcik = true;
        // Only customer mode makes the logged-in code the current customer here.
        if (fGirisSekli == TDataListeModul::Musteri)
            emit musteriGirisYapti(kod);
        // The typed password is compared with the first-login password, and a match sets the flag
        // that forces a password change.
        if (edtKullaniciSifre->text() == IlkSifre)
            SurecBayraklari::IlkSifreDegisimi = true;
        return true;
    }
    const SonucDavranisi davranis = sonucDavranisi(sonuc);
    if (!davranis.mesaj.isEmpty())
        MesajGoster(davranis.mesaj, MesajTuru::Dikkat);
    if (davranis.acikKalir) {
        // Another try starts where the user types it: the password, selected to be typed over.
        edtKullaniciSifre->setFocus();
        edtKullaniciSifre->selectAll();
    }
    // True closes the dialog: after a success, or after a failure that allows no retry.
    return !davranis.acikKalir;
}

void TfrmGirisEkrani::FormClose()
{
    // Saved on every real close, reject included. With the box unchecked, the stored password is
    // overwritten with an empty string.
    IniYaz(AyarDosyasi, Bolum, "local", evetHayir(chkLocal->isChecked()));
    IniYaz(AyarDosyasi, Bolum, "PassChk", evetHayir(chkSifre->isChecked()));
    IniYaz(AyarDosyasi, Bolum, "Pass",
           chkSifre->isChecked() ? m_ayarlar.Sifrele(edtKullaniciSifre->text()) : QString());
}

void TfrmGirisEkrani::lblPortKontrolClick()
{
    // The port check window runs modal over the login dialog and must close before the login can
    // go on.
    TfrmTransfer pencere(m_oturum, this);
    pencere.exec();
}

void TfrmGirisEkrani::LinkLabelClick()
{
    const QString yol = DestekProgrami::yol();
    // A missing file is reported by file name only, not the full path. A file that exists but
    // fails to start gets the second message.
    if (!QFileInfo(yol).isFile()) {
        MesajGoster("Uzaktan destek programı bulunamadı: " + QFileInfo(yol).fileName(), MesajTuru::Dikkat);
        return;
    }
    if (!DestekProgrami::baslat(yol))
        MesajGoster("Uzaktan destek programı başlatılamadı: " + QFileInfo(yol).fileName(), MesajTuru::Dikkat);
}
