/*
 * Builds a read-only strip of figures for one search-result row. bolum adds a captioned panel per
 * group, and alan puts a labelled, right-aligned box into it and records the box in m_alanlar
 * under the row's field name. satiriGoster later walks that map to fill every box from the model.
 * A stretching note box ends the row, and its keys are filtered to keep its text off the
 * clipboard.
 */
#include "catalogue/UrunBilgiSeridi.h"

#include "ui/izgara/IzgaraBicimi.h"
#include "ui/izgara/IzgaraModeli.h"

#include <QApplication>
#include <QClipboard>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {
const IzgaraBicimi Tutar(QStringLiteral(",0.00;-,0.00"));

// A titled column of boxes; the panel and its caption are switched by the column settings.
QVBoxLayout *bolum(const char *panelAdi, const char *baslikAdi, const QString &baslik, QWidget *ebeveyn,
                   QHBoxLayout *satir)
{
    auto *panel = new QFrame(ebeveyn);
    panel->setObjectName(panelAdi);
    auto *dikey = new QVBoxLayout(panel);
    dikey->setContentsMargins(4, 0, 4, 0);
    dikey->setSpacing(2);
    auto *yazi = new QLabel(baslik, panel);
    yazi->setObjectName(baslikAdi);
    QFont kalin = yazi->font();
    kalin.setBold(true);
    yazi->setFont(kalin);
    dikey->addWidget(yazi);
    auto *kutular = new QHBoxLayout;
    kutular->setSpacing(6);
    dikey->addLayout(kutular);
    satir->addWidget(panel);
    // Item 0 of the returned layout is the caption and item 1 the row of boxes; the constructor
    // reaches the boxes through itemAt(1) and a static cast, so this order must stay.
    return dikey;
}
} // namespace

UrunBilgiSeridi::UrunBilgiSeridi(QWidget *parent) : QGroupBox(QStringLiteral("Ürün Bilgileri (F12)"), parent)
{
    setObjectName("pnlIskonto");
    auto *satir = new QHBoxLayout(this);
    satir->setContentsMargins(6, 4, 6, 4);

    QVBoxLayout *fiyat = bolum("pnlFiyat", "lblFiyatBaslik", QStringLiteral("Fiyat"), this, satir);
    auto *fiyatKutulari = static_cast<QHBoxLayout *>(fiyat->itemAt(1)->layout());
    m_alanlar.insert("LISTE_FIAT", alan("numListeFiyati", QStringLiteral("Liste Fiyatı"), "lblListeFiyati",
                                        fiyatKutulari));

    QVBoxLayout *genel = bolum("pnlGenel1", "pnlGenel2", QStringLiteral("Genel İskontolar"), this, satir);
    auto *genelKutulari = static_cast<QHBoxLayout *>(genel->itemAt(1)->layout());
    // General discounts take fields ORAN1 to ORAN3, captions İSK1 to İSK3 and boxes numGenel1 to
    // numGenel3.
    for (int i = 1; i <= 3; ++i)
        m_alanlar.insert(QStringLiteral("ORAN%1").arg(i),
                         alan(QString("numGenel%1").arg(i).toLatin1(), QStringLiteral("İSK%1").arg(i),
                              QString("lblGenel%1").arg(i).toLatin1(), genelKutulari));

    QVBoxLayout *satirIsk = bolum("pnlSatir1", "pnlSatir2", QStringLiteral("Satır İskontoları"), this, satir);
    auto *satirKutulari = static_cast<QHBoxLayout *>(satirIsk->itemAt(1)->layout());
    // Row discounts continue the numbering: for i = 2 the field is ORAN5, the caption İSK5, the
    // box numSatir2 and the label lblSatir2.
    for (int i = 1; i <= 4; ++i)
        m_alanlar.insert(QStringLiteral("ORAN%1").arg(i + 3),
                         alan(QString("numSatir%1").arg(i).toLatin1(), QStringLiteral("İSK%1").arg(i + 3),
                              QString("lblSatir%1").arg(i).toLatin1(), satirKutulari));

    QVBoxLayout *net = bolum("pnlNet", "lblNetBaslik", QStringLiteral("Maliyet"), this, satir);
    auto *netKutulari = static_cast<QHBoxLayout *>(net->itemAt(1)->layout());
    m_alanlar.insert("netmaliyet", alan("numNetMaliyet", QStringLiteral("Net Maliyet"), "lblNetMaliyet", netKutulari));
    m_alanlar.insert("KDVNETMALIYET", alan("numKdvliNetMaliyet", QStringLiteral("Kdvli Net Maliyet"),
                                           "lblKdvliNetMaliyet", netKutulari));

    m_mmBilgi = new QPlainTextEdit(this);
    m_mmBilgi->setObjectName("mmBilgi");
    m_mmBilgi->setReadOnly(true);
    m_mmBilgi->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_mmBilgi->setContextMenuPolicy(Qt::NoContextMenu);
    m_mmBilgi->setMaximumHeight(64);
    m_mmBilgi->installEventFilter(this);
    // Stretch factor 1 gives the note whatever width the panels leave.
    satir->addWidget(m_mmBilgi, 1);
}

QLineEdit *UrunBilgiSeridi::alan(const char *ad, const QString &baslik, const char *etiketAdi, QBoxLayout *yer)
{
    auto *kutu = new QWidget(this);
    auto *dikey = new QVBoxLayout(kutu);
    dikey->setContentsMargins(0, 0, 0, 0);
    dikey->setSpacing(1);
    auto *yazi = new QLabel(baslik, kutu);
    yazi->setObjectName(etiketAdi);
    auto *deger = new QLineEdit(kutu);
    deger->setObjectName(ad);
    deger->setReadOnly(true);
    deger->setAlignment(Qt::AlignRight);
    // Discount boxes (name starting "num", caption starting "İSK") are 56 wide and all others 96:
    // numGenel1 with İSK1 gets 56, numListeFiyati gets 96.
    deger->setFixedWidth(QLatin1String(ad).startsWith(QLatin1String("num")) && baslik.startsWith(QStringLiteral("İSK"))
                             ? 56 : 96);
    dikey->addWidget(yazi);
    dikey->addWidget(deger);
    yer->addWidget(kutu);
    return deger;
}

void UrunBilgiSeridi::setIskontoBasligi(int sira, const QString &baslik)
{
    // Discount numbers map back to the constructor's labels: 2 gives lblGenel2, 5 gives lblSatir2;
    // a number with no such label, such as 0 or 8, changes nothing because findChild finds
    // nothing.
    const QString ad = sira <= 3 ? QStringLiteral("lblGenel%1").arg(sira) : QStringLiteral("lblSatir%1").arg(sira - 3);
    if (auto *yazi = findChild<QLabel *>(ad))
        yazi->setText(baslik);
}

void UrunBilgiSeridi::satiriGoster(const IzgaraModeli &model, int satir)
{
    const bool var = satir >= 0 && satir < model.rowCount();
    for (auto it = m_alanlar.cbegin(); it != m_alanlar.cend(); ++it)
        it.value()->setText(var ? Tutar.metin(model.deger(satir, it.key())) : QString());
}

void UrunBilgiSeridi::setNot(const QString &metin)
{
    m_mmBilgi->setPlainText(metin);
}

QString UrunBilgiSeridi::notMetni() const
{
    return m_mmBilgi->toPlainText();
}

bool UrunBilgiSeridi::eventFilter(QObject *nesne, QEvent *olay)
{
    if (nesne == m_mmBilgi) {
        // Swallowing the copy key press keeps the standard copy shortcut from reaching the note
        // box.
        if (olay->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(olay)->matches(QKeySequence::Copy))
            return true;
        if (olay->type() == QEvent::KeyRelease) {
            QClipboard *pano = QApplication::clipboard();
            // Any text on the clipboard is cleared on a key release in the note, whatever
            // application put it there.
            if (pano->mimeData() && pano->mimeData()->hasText())
                pano->clear();
        }
    }
    // Every other event, and every event of other objects, goes on to QGroupBox.
    return QGroupBox::eventFilter(nesne, olay);
}
