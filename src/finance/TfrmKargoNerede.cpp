#include "finance/TfrmKargoNerede.h"

#include "common/DisAdresler.h"
#include "ui/WebGorunum.h"

#include <QVBoxLayout>

TfrmKargoNerede::TfrmKargoNerede(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmKargoNerede"));
    setWindowTitle(QStringLiteral("Kargom Nerede"));
    resize(900, 650);
    auto *yerlesim = new QVBoxLayout(this);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    m_webKargoNerede = new WebGorunum(this);
    m_webKargoNerede->setObjectName(QStringLiteral("webKargoNerede"));
    yerlesim->addWidget(m_webKargoNerede);
}

void TfrmKargoNerede::showEvent(QShowEvent *olay)
{
    QDialog::showEvent(olay);
    if (!m_gosterildi) {
        m_gosterildi = true;
        FormShow();
    }
}

void TfrmKargoNerede::FormShow()
{
    // The address is the build's carrier with the number as a query value; webAdresiAc
    // still refuses anything that is not a web address.
    webAdresiAc(m_webKargoNerede, DisAdresler::kargoTakipAdresi(fKargoNo).toString(QUrl::FullyEncoded));
}
