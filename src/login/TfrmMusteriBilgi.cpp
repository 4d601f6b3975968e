/*
 * Shows one customer's phone, title, address and province/district in four read-only fields of a
 * modal dialog, with one button that accepts it. The constructor only builds the widgets. The
 * values are copied from the referenced user in showEvent, so each showing reflects that user's
 * values at that moment.
 */
#include "login/TfrmMusteriBilgi.h"

#include "session/TProgramUser.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmMusteriBilgi::TfrmMusteriBilgi(const TProgramUser &kullanici, QWidget *parent)
    : QDialog(parent), m_kullanici(kullanici)
{
    setObjectName("frmMusteriBilgi");
    setWindowTitle(QStringLiteral("Müşteri Bilgileri"));
    setMinimumWidth(520);
    auto *dikey = new QVBoxLayout(this);
    dikey->setContentsMargins(16, 16, 16, 12);
    auto *form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->setHorizontalSpacing(12);
    form->setVerticalSpacing(8);
    // Builds one read-only, centred field owned by the dialog and adds it under its caption as the
    // next form row. It returns the field so the caller can keep the pointer for showEvent.
    const auto kutu = [&](const char *ad, const QString &etiket) {
        auto *k = new QLineEdit(this);
        k->setObjectName(ad);
        k->setReadOnly(true);
        k->setAlignment(Qt::AlignCenter);
        k->setMinimumHeight(26);
        form->addRow(etiket, k);
        return k;
    };
    m_telefon = kutu("edtTelefon", QStringLiteral("Telefon"));
    m_unvan = kutu("edtUnvan", QStringLiteral("Müşteri Ünvanı"));
    m_adres = kutu("edtAdres", QStringLiteral("Müşteri Adresi"));
    m_ilIlce = kutu("edtIlIlce", QStringLiteral("İl / İlçe"));
    dikey->addLayout(form);

    auto *alt = new QHBoxLayout;
    alt->addStretch(1);
    auto *tamam = new QPushButton(QStringLiteral("Tamam"), this);
    tamam->setObjectName("btnTamam");
    tamam->setDefault(true);
    tamam->setMinimumWidth(90);
    connect(tamam, &QPushButton::clicked, this, &QDialog::accept);
    alt->addWidget(tamam);
    dikey->addLayout(alt);
}

void TfrmMusteriBilgi::showEvent(QShowEvent *olay)
{
    QDialog::showEvent(olay);
    m_telefon->setText(m_kullanici.CariTel);
    m_unvan->setText(m_kullanici.Cariisim);
    m_adres->setText(m_kullanici.CariAdres);
    m_ilIlce->setText(m_kullanici.CariIl + QStringLiteral(" / ") + m_kullanici.CariIlce);
    // setText leaves the cursor at the end, so a value longer than its field would show only its
    // tail; moving the cursor to 0 shows each value from its first character.
    for (QLineEdit *k : {m_telefon, m_unvan, m_adres, m_ilIlce})
        k->setCursorPosition(0);
}
