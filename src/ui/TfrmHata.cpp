/*
 * Error window: the caller fills the public f-fields and report fields, and showEvent copies them
 * into read-only edits, stamping the current time on each show. RaporOlustur builds the HTML
 * report from the texts as shown through the shared report function; Hata Gönder mails it and
 * Kaydet writes it to a file, each accepting the dialog only on success and leaving it open
 * otherwise. Devam simply accepts, while Çıkış rejects, clears the session flag and closes the
 * main window later from the event loop.
 */
#include "ui/TfrmHata.h"

#include "common/HataRaporu.h"
#include "common/Mesajlar.h"
#include "common/SurecBayraklari.h"
#include "common/TMailSend.h"

#include <QApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>
#include <QtDebug>

namespace {
const char *const PostaKonusu = "Hata Kaydı";

// Buttons are not auto-default, so focus on one does not make it respond to Enter as the dialog
// default.
QPushButton *dugme(QWidget *sahip, const char *ad, const QString &metin)
{
    auto *d = new QPushButton(metin, sahip);
    d->setObjectName(QLatin1String(ad));
    d->setMinimumSize(96, 30);
    d->setAutoDefault(false);
    return d;
}
}

TfrmHata::TfrmHata(QWidget *anaPencere)
    : QDialog(anaPencere, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                              | Qt::WindowCloseButtonHint),
      m_anaPencere(anaPencere)
{
    setObjectName("TfrmHata");
    setWindowTitle("Hata");
    // The window survives closing, so one instance can be filled and shown again; showEvent
    // refreshes every field each time.
    setAttribute(Qt::WA_DeleteOnClose, false);
    QPalette renkler = palette();
    renkler.setColor(QPalette::Window, QColor(180, 180, 180));
    setPalette(renkler);
    setAutoFillBackground(true);
    resize(560, 430);

    auto *dikey = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_edtZAMAN = alan("edtZAMAN", "Oluşum Zamanı", form);
    m_edtBASLIK = alan("edtBASLIK", "Başlık", form);
    m_edtSINIF = alan("edtSINIF", "Sınıf Adı", form);
    m_edtGONDEREN = alan("edtGONDEREN", "Hatayı Gönderen", form);
    m_edtVersiyon = alan("edtVersiyon", "Program Versiyonu", form);
    dikey->addLayout(form);
    dikey->addWidget(new QLabel("Hata açıklaması", this));
    m_memHATA = new QPlainTextEdit(this);
    m_memHATA->setObjectName("memHATA");
    m_memHATA->setReadOnly(true);
    dikey->addWidget(m_memHATA, 1);

    auto *satir = new QHBoxLayout;
    QPushButton *posta = dugme(this, "btnPOSTA", "Hata Gönder");
    QPushButton *kaydet = dugme(this, "btnKAYDET", "Kaydet");
    QPushButton *devam = dugme(this, "btnDEVAM", "Devam");
    QPushButton *cikis = dugme(this, "btnExit", "Çıkış");
    satir->addWidget(posta);
    satir->addWidget(kaydet);
    satir->addStretch(1);
    satir->addWidget(devam);
    satir->addWidget(cikis);
    dikey->addLayout(satir);
    connect(posta, &QPushButton::clicked, this, &TfrmHata::btnPOSTAClick);
    connect(kaydet, &QPushButton::clicked, this, &TfrmHata::btnKAYDETClick);
    connect(devam, &QPushButton::clicked, this, &TfrmHata::btnDEVAMClick);
    connect(cikis, &QPushButton::clicked, this, &TfrmHata::btnExitClick);
    devam->setFocus();
}

// Each field is a read-only edit added as one labelled row of the form, in call order.
QLineEdit *TfrmHata::alan(const char *ad, const QString &etiket, QFormLayout *form)
{
    auto *kutu = new QLineEdit(this);
    kutu->setObjectName(QLatin1String(ad));
    kutu->setReadOnly(true);
    form->addRow(etiket, kutu);
    return kutu;
}

void TfrmHata::showEvent(QShowEvent *olay)
{
    // The program's own date form, whatever the workstation's locale says.
    m_edtZAMAN->setText(QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")));
    m_edtBASLIK->setText(fCaption);
    m_edtSINIF->setText(fClassName);
    m_edtGONDEREN->setText(fSenderClassName);
    m_edtVersiyon->setText(fVersion);
    m_memHATA->setPlainText(fHata);
    QDialog::showEvent(olay);
}

void TfrmHata::RaporOlustur(QStringList &liste) const
{
    HataRaporuAlanlari a;
    a.company = company;
    a.cariKodu = cariKodu;
    a.cariIsim = cariIsim;
    a.versiyon = m_edtVersiyon->text();
    a.zaman = m_edtZAMAN->text();
    a.baslik = m_edtBASLIK->text();
    a.sinif = m_edtSINIF->text();
    a.gonderen = m_edtGONDEREN->text();
    a.aciklama = fHata; // the memo's text with its own line breaks
    // The global-scope prefix calls the free report function rather than this member of the same
    // name.
    liste = ::RaporOlustur(a);
}

void TfrmHata::btnPOSTAClick()
{
    QStringList rapor;
    RaporOlustur(rapor);
    TMailSend gonderici(posta.sunucu, posta.gonderenAdi, posta.sifre, posta.kullanici);
    gonderici.setPort(posta.port);
    // The wait cursor covers the blocking send and is restored before any message box appears.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool gonderildi = gonderici.SendMesaj(posta.alici, QString::fromUtf8(PostaKonusu), rapor);
    QApplication::restoreOverrideCursor();
    // Only a successful send closes the window; a failure logs the mailer's last error and leaves
    // the window open so the report can still be saved.
    if (gonderildi) {
        MesajGoster("Hata başarıyla gönderildi", MesajTuru::Olumlu);
        accept();
    } else {
        qWarning().noquote() << "error mail not sent:" << gonderici.sonHata();
        MesajGoster("Hata gönderilemedi", MesajTuru::Dikkat);
    }
}

void TfrmHata::btnKAYDETClick()
{
    QStringList rapor;
    RaporOlustur(rapor);
    QFileDialog SaveDlg(this);
    SaveDlg.setObjectName("SaveDlg");
    SaveDlg.setAcceptMode(QFileDialog::AcceptSave);
    SaveDlg.setFileMode(QFileDialog::AnyFile);
    SaveDlg.setDefaultSuffix("html");
    SaveDlg.setNameFilter("*.html (*.html)");
    SaveDlg.selectFile("Hata");
    // A cancelled file dialog, or one returning no file, writes nothing and leaves the window
    // open.
    if (SaveDlg.exec() != QDialog::Accepted || SaveDlg.selectedFiles().isEmpty())
        return;

    // UTF-8 with a byte-order mark: the page names no character set, browsers find it there.
    QSaveFile dosya(SaveDlg.selectedFiles().constFirst());
    QByteArray metin("\xEF\xBB\xBF");
    for (const QString &satir : rapor)
        metin += satir.toUtf8() + "\r\n";
    // QSaveFile writes to a temporary and replaces the target only on commit, so a failed open,
    // short write or failed commit leaves any existing file untouched; the save file's error text
    // is shown.
    if (!dosya.open(QIODevice::WriteOnly) || dosya.write(metin) != metin.size() || !dosya.commit()) {
        MesajGoster("Hata : " + dosya.errorString(), MesajTuru::Dikkat);
        return;
    }
    accept();
}

void TfrmHata::btnDEVAMClick()
{
    accept();
}

void TfrmHata::btnExitClick()
{
    reject();
    // OturumAcik is cleared before the main window is asked to close.
    SurecBayraklari::OturumAcik = false;
    // Once the handler has unwound: the main window then closes without questions.
    if (m_anaPencere)
        QMetaObject::invokeMethod(
            m_anaPencere.data(), [pencere = m_anaPencere] { pencere->close(); }, Qt::QueuedConnection);
}
