/*
 * Reads the places an order can ship from and offers them as a radio-button group. oku takes every
 * branch row or the settings row's single branch and turns each into a SevkiyatYeri. doldur makes
 * one button per place, its id the place's index in m_yerler. The secilen accessors use the
 * checked id to index m_yerler, so the buttons and the list must always be replaced together.
 */
#include "orders/SevkiyatYerleri.h"

#include "data/IfadeKatalogu.h"
#include "data/Sorgu.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

namespace SevkiyatYeriOkumalari {

namespace {

const Ifade qrySubeler{"qrySubeler", "SELECT SUBE_KODU,DEPO_KODU,SUBE_ADI FROM TB_SUBELER"};
const Ifade qryAyarSubesi{"qryAyarSubesi", "SELECT SUBE_KODU,DEPO_KODU,SUBE_ADI FROM TB_AYARLAR"};

} // namespace

QList<SevkiyatYeri> oku(Baglanti &db, bool cokluSube)
{
    Sorgu q(db, cokluSube ? qrySubeler : qryAyarSubesi);
    QList<SevkiyatYeri> yerler;
    for (q.ac(); !q.sonda(); q.sonraki()) {
        const QString depo = q.deger(QStringLiteral("DEPO_KODU")).toString();
        const QString sube = q.deger(QStringLiteral("SUBE_KODU")).toString();
        // Fields in SevkiyatYeri order: branch "12" and warehouse "3" give deger "123" and etiket
        // 3; a warehouse code that is not a number gives etiket 0.
        yerler << SevkiyatYeri{q.deger(QStringLiteral("SUBE_ADI")).toString(), sube + depo, depo.toInt(), sube};
    }
    return yerler;
}

} // namespace SevkiyatYeriOkumalari

SevkiyatYeriSecimi::SevkiyatYeriSecimi(QWidget *parent) : QGroupBox(QStringLiteral("Sevkiyat Yeri"), parent)
{
    setObjectName("rdoSevkiyatYeri");
    m_grup = new QButtonGroup(this);
    new QVBoxLayout(this);
}

void SevkiyatYeriSecimi::doldur(const QList<SevkiyatYeri> &yerler)
{
    // The old buttons are taken out of the group and deleted before m_yerler changes, so no
    // checked id can point past the new list.
    for (QAbstractButton *d : m_grup->buttons()) {
        m_grup->removeButton(d);
        delete d;
    }
    m_yerler = yerler;
    for (int i = 0; i < yerler.size(); ++i) {
        auto *d = new QRadioButton(yerler[i].baslik, this);
        // Id i is the index into m_yerler that the secilen accessors rely on.
        m_grup->addButton(d, i);
        layout()->addWidget(d);
    }
    // A non-empty list always starts with its first place selected; an empty list leaves checkedId
    // at -1.
    if (!yerler.isEmpty())
        m_grup->button(0)->setChecked(true);
}

int SevkiyatYeriSecimi::secilen() const
{
    return m_grup->checkedId();
}

QString SevkiyatYeriSecimi::secilenDeger() const
{
    const int i = secilen();
    // The i >= 0 guard makes an empty group give an empty value instead of indexing m_yerler.
    return i >= 0 ? m_yerler[i].deger : QString();
}

int SevkiyatYeriSecimi::secilenEtiket() const
{
    const int i = secilen();
    return i >= 0 ? m_yerler[i].etiket : 0;
}

QString SevkiyatYeriSecimi::secilenSubeKodu() const
{
    const int i = secilen();
    return i >= 0 ? m_yerler[i].subeKodu : QString();
}

QString SevkiyatYeriSecimi::secilenBaslik() const
{
    const int i = secilen();
    return i >= 0 ? m_yerler[i].baslik : QString();
}
