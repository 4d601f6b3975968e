/*
 * Builds the shared editing window: a fixed-width column of four action buttons on the left and a
 * stretching content widget on the right, with every button forwarding to the matching method of
 * the record query created in the constructor. The query's durumDegisti signal drives
 * dugmeleriGuncelle, which enables adding and deleting only in the Gozatma state, and posting and
 * cancelling only while duzenlemede() is true. Subclasses place their own controls in icerik().
 */
#include "ui/TBaseForm.h"

#include "ui/EnterIleIlerle.h"
#include "ui/KayitSorgusu.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int islemGenisligi = 130;
}

TBaseForm::TBaseForm(Baglanti &dbSirket, const QString &tablo, const QString &anahtar, QWidget *parent)
    : QDialog(parent), m_qryKayit(new KayitSorgusu(dbSirket, tablo, anahtar, this))
{
    setAttribute(Qt::WA_DeleteOnClose);

    auto *grpIslemler = new QGroupBox(QStringLiteral("İşlemler"), this);
    grpIslemler->setObjectName(QStringLiteral("grpIslemler"));
    grpIslemler->setFixedWidth(islemGenisligi);
    auto *islemler = new QVBoxLayout(grpIslemler);
    // Each call makes a named button in the group, appends it to the column and wires its click to
    // the given member slot, so the order of the four calls below is the top-to-bottom order.
    auto dugme = [this, grpIslemler, islemler](const char *ad, const QString &baslik, void (TBaseForm::*tik)()) {
        auto *d = new QPushButton(baslik, grpIslemler);
        d->setObjectName(QLatin1String(ad));
        // Enter belongs to the fields: it must never press a button by default.
        d->setAutoDefault(false);
        d->setMinimumHeight(30);
        islemler->addWidget(d);
        connect(d, &QPushButton::clicked, this, tik);
        return d;
    };
    m_btnKayitEkle = dugme("btnKayitEkle", QStringLiteral("Kayıt Ekle"), &TBaseForm::btnKayitEkleClick);
    m_btnKayitSil = dugme("btnKayitSil", QStringLiteral("Kayıt Sil"), &TBaseForm::btnKayitSilClick);
    m_btnKaydet = dugme("btnKaydet", QStringLiteral("Kaydet"), &TBaseForm::btnKaydetClick);
    m_btnVazgec = dugme("btnVazgec", QStringLiteral("Vazgeç"), &TBaseForm::btnVazgecClick);
    // The stretch after the last button keeps the buttons packed at the top when the window grows
    // taller.
    islemler->addStretch();

    m_icerik = new QWidget(this);
    m_icerik->setObjectName(QStringLiteral("pnlIcerik"));

    auto *ana = new QHBoxLayout(this);
    ana->addWidget(grpIslemler);
    ana->addWidget(m_icerik, 1);

    connect(m_qryKayit, &KayitSorgusu::durumDegisti, this, &TBaseForm::dugmeleriGuncelle);
    // No durumDegisti has been emitted yet, so this first call sets the buttons from the query's
    // state at construction.
    dugmeleriGuncelle();
    resize(700, 450);
}

TBaseForm::~TBaseForm() = default;

void TBaseForm::btnKayitEkleClick()
{
    m_qryKayit->ekle();
}

void TBaseForm::btnKayitSilClick()
{
    m_qryKayit->sil();
}

void TBaseForm::btnKaydetClick()
{
    m_qryKayit->kaydet();
}

void TBaseForm::btnVazgecClick()
{
    m_qryKayit->vazgec();
}

void TBaseForm::enterIleIlerle(std::initializer_list<QWidget *> kontroller)
{
    EnterIleIlerle(kontroller);
}

void TBaseForm::dugmeleriGuncelle()
{
    const bool gozatma = m_qryKayit->durum() == KayitSorgusu::Gozatma;
    // Kaydet and Vazgeç follow duzenlemede() rather than one state, so both editing an existing
    // row and inserting a new one enable them.
    const bool duzenleme = m_qryKayit->duzenlemede();
    m_btnKayitEkle->setEnabled(gozatma);
    m_btnKayitSil->setEnabled(gozatma);
    m_btnKaydet->setEnabled(duzenleme);
    m_btnVazgec->setEnabled(duzenleme);
}
