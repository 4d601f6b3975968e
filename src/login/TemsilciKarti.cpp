/*
 * Builds a hidden frame holding a chat button and three labels. It fills the labels from the
 * representative's card read through MusteriOkumalari::temsilci, and only then shows itself. A
 * click turns the mobile label's text and the host given to setSohbetSunucusu into a chat address
 * and passes it to KabukAc. So a card must be loaded and a host set before the address is of any
 * use.
 */
#include "login/TemsilciKarti.h"

#include "ui/KabukAc.h"
#include "common/Mesajlar.h"
#include "login/MusteriOkumalari.h"
#include "ui/Simgeler.h"

#include <QGridLayout>
#include <QLabel>
#include <QToolButton>
#include <QUrlQuery>

namespace {
// Length limit of the chat address, counted on its encoded form.
constexpr int AdresSiniri = 300;
}

TemsilciKarti::TemsilciKarti(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("grpTemsilci"));
    auto *resim = new QToolButton(this);
    resim->setObjectName(QStringLiteral("cxImage2"));
    resim->setIcon(Simgeler::sohbet());
    resim->setIconSize(QSize(26, 26));
    resim->setAutoRaise(true);
    resim->setCursor(Qt::PointingHandCursor);
    resim->setToolTip(QStringLiteral("Temsilcinize mesaj gönderin"));
    connect(resim, &QToolButton::clicked, this, &TemsilciKarti::cxImage2Click);

    m_ad = new QLabel(this);
    m_ad->setObjectName(QStringLiteral("lblTemsilciAdi"));
    QFont kalin = m_ad->font();
    kalin.setBold(true);
    m_ad->setFont(kalin);
    m_cep = new QLabel(this);
    m_cep->setObjectName(QStringLiteral("lblTemsilciCep"));
    m_mail = new QLabel(this);
    m_mail->setObjectName(QStringLiteral("lblTemsilciMail"));

    auto *izgara = new QGridLayout(this);
    izgara->setContentsMargins(4, 0, 4, 0);
    izgara->setHorizontalSpacing(8);
    izgara->setVerticalSpacing(0);
    // The picture spans both rows at the left; the name spans the two right columns above the
    // mobile number and the e-mail.
    izgara->addWidget(resim, 0, 0, 2, 1);
    izgara->addWidget(m_ad, 0, 1, 1, 2);
    izgara->addWidget(m_cep, 1, 1);
    izgara->addWidget(m_mail, 1, 2);
    hide();
}

void TemsilciKarti::TemsilciBilgisiYukle(Baglanti &db, const QString &plasiyerKodu)
{
    const std::optional<MusteriOkumalari::TemsilciBilgisi> kart = MusteriOkumalari::temsilci(db, plasiyerKodu);
    // Without a card the labels keep any earlier representative's texts, and the frame keeps its
    // visibility.
    if (!kart)
        return;
    m_ad->setText(kart->ad);
    m_cep->setText(kart->cep);
    m_mail->setText(kart->mail);
    show();
}

QUrl TemsilciKarti::sohbetAdresi() const
{
    QString telefon = m_cep->text();
    telefon.remove(QLatin1Char(' '));
    // The number comes from the server: it is encoded as the query value, so no character
    // in it can change where the address leads.
    QUrlQuery sorgu;
    // A '9' goes before the digits; for example, "0 312 444 55 66" gives phone=903124445566.
    sorgu.addQueryItem(QStringLiteral("phone"), QLatin1Char('9') + telefon);
    QUrl adres;
    adres.setScheme(QStringLiteral("https"));
    // StrictMode rejects a host with characters a host may not hold. The URL then fails isValid or
    // has an empty host, and an empty URL is returned.
    adres.setHost(m_sohbetSunucusu, QUrl::StrictMode);
    adres.setPath(QStringLiteral("/send"));
    adres.setQuery(sorgu);
    if (!adres.isValid() || adres.host().isEmpty())
        return QUrl();
    // The encoded bytes are cut at 300, so a long address can lose the end of its phone value.
    return QUrl::fromEncoded(adres.toEncoded().left(AdresSiniri));
}

void TemsilciKarti::cxImage2Click()
{
    const QUrl adres = sohbetAdresi();
    // An empty address and a failed open both show the message; in the empty case no address
    // follows the text.
    if (adres.isEmpty() || !KabukAc(adres))
        MesajGoster(QStringLiteral("Mesajlaşma adresi açılamadı: ") + adres.toString(), MesajTuru::Dikkat);
}
