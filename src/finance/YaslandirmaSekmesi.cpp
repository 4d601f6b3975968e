/*
 * Builds the aging tab: a read-only header of labelled boxes laid out from the Kutular table, a
 * red caption, and a grid whose rows are painted light red when their hidden KirmiziMi value says
 * yes. yukle opens the tab statement in the grid's model, fills the header from the statement's
 * outputs through sekmeBasligi and reports on the first row. kutu finds a header box by object
 * name. kirmiziMi turns any form of KirmiziMi into yes, no or unreadable, and the row style logs
 * an unreadable value once per yukle.
 */
#include "finance/YaslandirmaSekmesi.h"

#include "common/HataGunlugu.h"
#include "data/Sorgu.h"
#include "finance/YaslandirmaOkumalari.h"
#include "session/Oturum.h"
#include "ui/izgara/Izgara.h"
#include "ui/izgara/IzgaraBicimi.h"
#include "ui/izgara/IzgaraModeli.h"
#include "ui/izgara/IzgaraServisleri.h"
#include "ui/izgara/RaporKolonlari.h"

#include <QDateTime>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The header's boxes: object name, caption, grid row and column, columns spanned.
struct Kutu
{
    // The object name that kutu later uses to find the box again.
    const char *ad;
    const char *baslik;
    // A captioned box sits one column right of its label, at kolon+1; genislik is the span of the
    // box only.
    int satir, kolon, genislik;
};
// Example: "İl / İlçe" is a label at row 3, column 0, with edtYasIl at column 1. The caption-less
// edtYasIlce goes straight into column 2 of the same row.
constexpr Kutu Kutular[] = {
    {"edtYasKod", "Kod:", 0, 0, 1},
    {"edtYasUnvan", "Ünvanı :", 1, 0, 3},
    {"edtYasAdres", "Adres :", 2, 0, 3},
    {"edtYasIl", "İl / İlçe", 3, 0, 1},
    {"edtYasIlce", nullptr, 3, 2, 1},
    {"edtYasTelefon", "Telefon :", 4, 0, 1},
    {"edtYasMKO", "MKÖ:", 0, 4, 1},
    {"edtYasOPS", "OPS:", 1, 4, 1},
    {"edtYasSCL", "SCL:", 2, 4, 1},
    {"edtYasNot", "NOT:", 3, 4, 1},
    {"edtYasGecikmeGun", "Toplam Gecikme Günü", 0, 6, 1},
    {"edtYasOdemeVade", "Kabuledilebilir Gecikme Günü :", 1, 6, 1},
    {"edtYasVadeKontrol", "Vade Kontrol  :", 2, 6, 1},
    {"edtYasVadeKontrolTutar", nullptr, 2, 8, 1},
};

} // namespace

YaslandirmaSekmesi::YaslandirmaSekmesi(Oturum &oturum, QWidget *parent) : QWidget(parent), m_oturum(oturum)
{
    setObjectName(QStringLiteral("YaslandirmaSekmesi"));
    auto *dikey = new QVBoxLayout(this);
    dikey->setContentsMargins(4, 4, 4, 4);

    m_pnlYaslandirma = new QFrame(this);
    m_pnlYaslandirma->setObjectName(QStringLiteral("pnlYaslandirma"));
    m_pnlYaslandirma->setFrameShape(QFrame::StyledPanel);
    auto *izgaraDuzeni = new QGridLayout(m_pnlYaslandirma);
    izgaraDuzeni->setHorizontalSpacing(8);
    izgaraDuzeni->setVerticalSpacing(4);
    for (const Kutu &k : Kutular) {
        auto *kutu = new QLineEdit(m_pnlYaslandirma);
        kutu->setObjectName(QLatin1String(k.ad));
        kutu->setReadOnly(true);
        // A box without a caption (nullptr) gets no label and takes kolon itself.
        if (k.baslik) {
            // Captions are UTF-8 literals, hence fromUtf8 for the Turkish letters.
            auto *etiket = new QLabel(QString::fromUtf8(k.baslik), m_pnlYaslandirma);
            etiket->setBuddy(kutu);
            izgaraDuzeni->addWidget(etiket, k.satir, k.kolon);
            izgaraDuzeni->addWidget(kutu, k.satir, k.kolon + 1, 1, k.genislik);
        } else {
            izgaraDuzeni->addWidget(kutu, k.satir, k.kolon, 1, k.genislik);
        }
    }
    kutu("edtYasUnvan")->setMinimumWidth(320);
    for (const char *ad : {"edtYasGecikmeGun", "edtYasVadeKontrolTutar"})
        kutu(ad)->setAlignment(Qt::AlignRight);
    // Column 3, the last column of the three-column spans, takes all spare width.
    izgaraDuzeni->setColumnStretch(3, 1);
    dikey->addWidget(m_pnlYaslandirma);

    auto *aciklama = new QLabel(
        QStringLiteral("VADESİ GELEN FATURALARINIZ BİLGİNİZE SUNULMAK ÜZERE KIRMIZI İLE RENKLENDİRİLMİŞTİR."), this);
    aciklama->setObjectName(QStringLiteral("lblYaslandirmaAciklama"));
    QFont kalin = aciklama->font();
    kalin.setBold(true);
    aciklama->setFont(kalin);
    aciklama->setStyleSheet(QStringLiteral("color: #D00000;"));
    dikey->addWidget(aciklama);

    m_izgara = new Izgara(this);
    m_izgara->setObjectName(QStringLiteral("grdYaslandirmaHesap"));
    m_izgara->gorunum()->setObjectName(QStringLiteral("grdYaslandirmaHesapView"));
    // The visible columns are built from the layout named after the view's object name, which is
    // set on the line above.
    RaporKolonlariOlustur(*m_izgara, QStringLiteral("grdYaslandirmaHesapView"));
    IzgaraModeli *model = m_izgara->model();
    // Declared with the grid, never shown: the red flag and the days the footer's maximum reads.
    for (const char *alan : {"KirmiziMi", "telafi"}) {
        IzgaraKolonu kolon;
        kolon.alan = QLatin1String(alan);
        kolon.baslik = QLatin1String(alan);
        // A hidden column still carries its value, so the row style can read KirmiziMi from each
        // row.
        kolon.gorunur = false;
        m_izgara->kolonEkle(kolon);
    }
    // No row stands out by selection: focused or not, it is drawn on white.
    QPalette renkler = m_izgara->gorunum()->palette();
    for (QPalette::ColorGroup grup : {QPalette::Active, QPalette::Inactive}) {
        renkler.setColor(grup, QPalette::Highlight, Qt::white);
        // Selected text keeps the normal text colour of the same group, so selection changes
        // neither the background nor the text.
        renkler.setColor(grup, QPalette::HighlightedText, renkler.color(grup, QPalette::Text));
    }
    m_izgara->gorunum()->setPalette(renkler);
    // Runs for each row as it is painted. Rows that are not red, and rows with unreadable values,
    // get an empty style.
    model->setSatirStili([this](const IzgaraSatiri &satir) {
        const QVariant deger = satir.deger(QStringLiteral("KirmiziMi"));
        const std::optional<bool> kirmizi = kirmiziMi(deger);
        if (!kirmizi) {
            // yukle clears this flag, so there is one log line per filling however often the rows
            // repaint.
            if (!m_stilHatasiYazildi) {
                m_stilHatasiYazildi = true;
                HataGunlugu::yaz(QDateTime::currentDateTime(), objectName(), QStringLiteral("YaslandirmaSekmesi"),
                                 QStringLiteral("hata KirmiziMi okunamadı: %1").arg(deger.toString()));
            }
            return HucreStili();
        }
        HucreStili stil;
        if (*kirmizi)
            stil.arkaPlan = vadeRengi();
        return stil;
    });
    dikey->addWidget(m_izgara, 1);
}

QColor YaslandirmaSekmesi::vadeRengi()
{
    return QColor(0xFF, 0x77, 0x77);
}

// Example: " T " trims and lowers to "t" and gives true; 0.0 gives false; "yes" gives nothing. An
// invalid or null value counts as not due rather than unreadable.
std::optional<bool> YaslandirmaSekmesi::kirmiziMi(const QVariant &deger)
{
    if (!deger.isValid() || deger.isNull())
        return false;
    if (deger.metaType().id() == QMetaType::Bool)
        return deger.toBool();
    if (IzgaraBicimi::sayiMi(deger))
        return deger.toDouble() != 0;
    const QString metin = deger.toString().trimmed().toLower();
    if (metin == QLatin1String("1") || metin == QLatin1String("true") || metin == QLatin1String("t"))
        return true;
    if (metin == QLatin1String("0") || metin == QLatin1String("false") || metin == QLatin1String("f"))
        return false;
    return std::nullopt;
}

QLineEdit *YaslandirmaSekmesi::kutu(const char *ad)
{
    // Looks up the box by object name among the panel's children; a name that is not in Kutular
    // gives nullptr.
    return m_pnlYaslandirma->findChild<QLineEdit *>(QLatin1String(ad));
}

void YaslandirmaSekmesi::basligiTemizle()
{
    // Clears every box in Kutular, including the caption-less ones.
    for (const Kutu &k : Kutular)
        kutu(k.ad)->clear();
}

bool YaslandirmaSekmesi::yukle(const QString &cariKod)
{
    // Reset before opening, so each new filling can log a style error once again.
    m_stilHatasiYazildi = false;
    IzgaraModeli *model = m_izgara->model();
    model->ac(YaslandirmaOkumalari::sekmeSorgusu(m_oturum.dbSirket(), cariKod));
    // No rows means no open debt: the header is cleared and false is returned.
    if (model->rowCount() == 0) {
        // The header must not go on naming the customer shown before.
        basligiTemizle();
        return false;
    }
    // An unreadable first-row value counts as not due.
    const bool sonuc = kirmiziMi(model->deger(0, QStringLiteral("KirmiziMi"))).value_or(false);

    basligiTemizle();
    kutu("edtYasKod")->setText(cariKod);
    // The header values come from the outputs of the statement the model just opened, not from any
    // row.
    const YaslandirmaOkumalari::SekmeBasligi b = YaslandirmaOkumalari::sekmeBasligi(*model->sorgu());
    kutu("edtYasUnvan")->setText(b.isim);
    kutu("edtYasAdres")->setText(b.adres);
    kutu("edtYasIl")->setText(b.il);
    kutu("edtYasIlce")->setText(b.ilce);
    kutu("edtYasTelefon")->setText(b.tel);
    // The four code boxes take the KULL outputs in this order: MKÖ kull6s, OPS kull2s, SCL kull3s,
    // NOT kull4s.
    kutu("edtYasMKO")->setText(b.kull6s);
    kutu("edtYasOPS")->setText(b.kull2s);
    kutu("edtYasSCL")->setText(b.kull3s);
    kutu("edtYasNot")->setText(b.kull4s);
    kutu("edtYasGecikmeGun")->setText(QString::number(b.gecikmeGun));
    // Shown as day.month.year; when there is no date the box stays empty.
    kutu("edtYasOdemeVade")->setText(b.odemeVade.isValid() ? b.odemeVade.date().toString(QStringLiteral("dd.MM.yyyy"))
                                                           : QString());
    kutu("edtYasVadeKontrol")->setText(b.kull8s);
    // The amount is formatted as money by the grid's number format.
    kutu("edtYasVadeKontrolTutar")->setText(IzgaraBicimi(ParaBicimi).metin(b.kull8n));
    return sonuc;
}
