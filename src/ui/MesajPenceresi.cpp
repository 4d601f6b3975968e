/*
 * Provides the program's own message and question boxes and routes the shared message calls to
 * them. MesajPenceresi lays out a fixed-size dialog: a row of pictures beside selectable,
 * word-wrapped text, and a button row below. Subclasses fill it through resimEkle and dugmeSatiri.
 * TfrmUyari shows the picture for the message kind, with copy and OK buttons, and TfrmSorgu asks
 * yes or no. MesajPencereleriniKur installs a handler that runs these modally for each MesajOlayi
 * kind and returns whether the user accepted.
 */
#include "MesajPenceresi.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

MesajPenceresi::MesajPenceresi(const QString &metin, QSize boyut, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint
                          | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    // Callers create these dialogs on the stack and exec() them, so a delete on close would free a
    // stack object.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFixedSize(boyut);

    auto *dikey = new QVBoxLayout(this);
    dikey->setContentsMargins(18, 18, 18, 12);
    auto *ust = new QHBoxLayout;
    ust->setSpacing(16);
    m_resimler = new QHBoxLayout;
    ust->addLayout(m_resimler);

    auto *mesaj = new QLabel(metin, this);
    mesaj->setObjectName("lblMesaj");
    mesaj->setWordWrap(true);
    mesaj->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mesaj->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont yazi = mesaj->font();
    yazi.setPointSizeF(yazi.pointSizeF() + 1.5);
    mesaj->setFont(yazi);
    ust->addWidget(mesaj, 1);
    dikey->addLayout(ust, 1);

    m_dugmeler = new QHBoxLayout;
    // The stretch comes first, so buttons appended later gather at the right. A widget inserted at
    // index 0 sits at the left, before the stretch.
    m_dugmeler->addStretch(1);
    dikey->addLayout(m_dugmeler);
}

QLabel *MesajPenceresi::resimEkle(const QString &ad, const QString &dosya)
{
    auto *etiket = new QLabel(this);
    etiket->setObjectName(ad);
    etiket->setPixmap(QPixmap(dosya));
    etiket->setAlignment(Qt::AlignCenter);
    etiket->setFixedWidth(64);
    m_resimler->addWidget(etiket);
    return etiket;
}

void MesajPenceresi::showEvent(QShowEvent *olay)
{
    // Centre on the window the user is looking at, or on the screen.
    QWidget *etkin = parentWidget() ? parentWidget()->window() : QApplication::activeWindow();
    const QRect alan = (etkin && etkin != this && etkin->isVisible())
                           ? etkin->frameGeometry()
                           : screen()->availableGeometry();
    // This puts the centres together: a 1000x800 area at the origin has centre (499,399), a
    // 360x257 dialog has (179,128), so the dialog moves to (320,271).
    move(alan.center() - rect().center());
    QDialog::showEvent(olay);
}

TfrmUyari::TfrmUyari(const QString &metin, MesajTuru tur, QWidget *parent)
    : MesajPenceresi(metin, QSize(360, 257), parent)
{
    setObjectName("TfrmUyari");
    struct Resim { const char *ad; const char *dosya; };
    static const Resim resimler[] = {
        {"imgOlumlu", ":/icons/emblem-default.png"},
        {"imgDikkat", ":/icons/dialog-warning.png"},
        {"imgUyari", ":/icons/dialog-error.png"},
    };
    // Only the picture whose index equals the numeric value of tur stays visible, so this table
    // must follow the order of MesajTuru.
    for (int i = 0; i < 3; ++i)
        resimEkle(resimler[i].ad, resimler[i].dosya)->setVisible(i == static_cast<int>(tur));

    auto *kopyala = new QPushButton(this);
    kopyala->setObjectName("btnCopy");
    kopyala->setIcon(QIcon(":/icons/edit-copy.png"));
    kopyala->setToolTip("Kopyala");
    kopyala->setFixedSize(28, 28);
    // Without this, Enter could press the copy button instead of the default Tamam.
    kopyala->setAutoDefault(false);
    // The message text is captured by value, so the clipboard gets the raw text.
    connect(kopyala, &QPushButton::clicked, this, [metin] { QApplication::clipboard()->setText(metin); });
    dugmeSatiri()->insertWidget(0, kopyala);

    auto *tamam = new QPushButton("Tamam", this);
    tamam->setObjectName("btnTamam");
    tamam->setDefault(true);
    tamam->setMinimumSize(96, 30);
    connect(tamam, &QPushButton::clicked, this, &QDialog::accept);
    dugmeSatiri()->addWidget(tamam);
    tamam->setFocus();
}

TfrmSorgu::TfrmSorgu(const QString &metin, QWidget *parent)
    : MesajPenceresi(metin, QSize(326, 220), parent)
{
    setObjectName("TfrmSorgu");
    setWindowTitle("Onay");
    resimEkle("imgSorgu", ":/icons/dialog-question.png");

    auto *evet = new QPushButton("Evet", this);
    evet->setObjectName("btnEvet");
    evet->setDefault(true);
    evet->setMinimumSize(96, 30);
    connect(evet, &QPushButton::clicked, this, &QDialog::accept);
    auto *hayir = new QPushButton("Hayır", this);
    hayir->setObjectName("btnHayir");
    hayir->setMinimumSize(96, 30);
    connect(hayir, &QPushButton::clicked, this, &QDialog::reject);
    dugmeSatiri()->addWidget(evet);
    dugmeSatiri()->addWidget(hayir);
    evet->setFocus();
}

void MesajPencereleriniKur()
{
    MesajGostericisiAyarla([](const MesajOlayi &olay) {
        switch (olay.tur) {
        case MesajOlayi::Tur::Mesaj: {
            TfrmUyari pencere(olay.metin, olay.mesajTuru);
            pencere.exec();
            // A plain message has no answer, so it always reports false.
            return false;
        }
        case MesajOlayi::Tur::Soru: {
            TfrmSorgu pencere(olay.metin);
            // Only Evet accepts; Hayır and the window's close button both reject, giving false.
            return pencere.exec() == QDialog::Accepted;
        }
        case MesajOlayi::Tur::SistemKutusu:
            // The standard box has no parent and shows the event's own title.
            QMessageBox::critical(nullptr, olay.baslik, olay.metin);
            return false;
        }
        return false;
    });
}
