/*
 * Shows a failed order's error text; HataGoster opens the window modally only for rows marked "X",
 * and "Tekrar Dene" runs qrySiparisTekrar to set the order's ONAYLANMIS to 'H' before accepting.
 */
#include "ui/TfrmHataAciklama.h"

#include "data/Sorgu.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QVBoxLayout>

// The single parameter SIPARIS_NO is bound from the order number passed to the constructor.
const Ifade TfrmHataAciklama::qrySiparisTekrar{
    "qrySiparisTekrar", "UPDATE TB_SIPARIS  SET ONAYLANMIS = 'H' WHERE SIPARIS_NO=:SIPARIS_NO", {{"SIPARIS_NO", 1}}};

TfrmHataAciklama::TfrmHataAciklama(Baglanti &dbSirket, int siparisNo, const QString &hataAck, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_db(dbSirket), m_siparisNo(siparisNo)
{
    setObjectName("TfrmHataAciklama");
    setWindowTitle("Hata Açıklama Ekranı");
    resize(460, 280);

    auto *dikey = new QVBoxLayout(this);
    auto *aciklama = new QPlainTextEdit(hataAck, this);
    aciklama->setObjectName("memHATAACK");
    aciklama->setReadOnly(true);
    dikey->addWidget(aciklama, 1);

    auto *satir = new QHBoxLayout;
    satir->addStretch(1);
    auto *evet = new QPushButton("Tekrar Dene", this);
    evet->setObjectName("btnEvet");
    evet->setDefault(true);
    evet->setMinimumSize(96, 30);
    auto *hayir = new QPushButton("İptal", this);
    hayir->setObjectName("btnHayir");
    hayir->setAutoDefault(false);
    hayir->setMinimumSize(96, 30);
    satir->addWidget(evet);
    satir->addWidget(hayir);
    dikey->addLayout(satir);
    connect(evet, &QPushButton::clicked, this, &TfrmHataAciklama::btnEvetClick);
    connect(hayir, &QPushButton::clicked, this, &QDialog::reject);
    evet->setFocus();
}

void TfrmHataAciklama::btnEvetClick()
{
    Sorgu q(m_db, qrySiparisTekrar);
    q.bagla("SIPARIS_NO", m_siparisNo);
    // The order is updated as soon as the button is pressed, with no further confirmation.
    q.calistir();
    accept();
}

bool TfrmHataAciklama::HataGoster(Baglanti &dbSirket, const QSqlRecord &satir, QWidget *parent)
{
    // An empty record and any state other than "X" return false without building a window.
    if (satir.isEmpty() || satir.value("ONAYLANMIS").toString() != QLatin1String("X"))
        return false;
    TfrmHataAciklama pencere(dbSirket, satir.value("SIPARIS_NO").toInt(), satir.value("HATAACK").toString(), parent);
    // The window lives on the stack and exec blocks until it closes; its result is ignored, so
    // true only means the window was shown.
    pencere.exec();
    return true;
}
