#pragma once
#include "common/HataPostasi.h"

#include <QDialog>
#include <QPointer>
#include <QStringList>

class QLineEdit;
class QPlainTextEdit;

// The error window: what went wrong, where and in which version, with "Hata Gönder" (mail
// the HTML report to the maker), "Kaydet" (save it), "Devam" and "Çıkış" (end the program).
class TfrmHata : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmHata(QWidget *anaPencere = nullptr);

    // Filled before showing.
    QString fSenderClassName;
    QString fClassName;
    QString fCaption;
    QString fVersion;
    QString fHata;
    // The report's program title and customer, and where the report is mailed.
    QString company;
    QString cariKodu;
    QString cariIsim;
    HataPostasiAyarlari posta;

    // The HTML report of the fields as shown.
    void RaporOlustur(QStringList &liste) const;

public slots:
    void btnPOSTAClick();
    void btnKAYDETClick();
    void btnDEVAMClick();
    void btnExitClick();

protected:
    void showEvent(QShowEvent *olay) override;

private:
    QLineEdit *alan(const char *ad, const QString &etiket, class QFormLayout *form);

    QPointer<QWidget> m_anaPencere;
    QLineEdit *m_edtZAMAN;
    QLineEdit *m_edtBASLIK;
    QLineEdit *m_edtSINIF;
    QLineEdit *m_edtGONDEREN;
    QLineEdit *m_edtVersiyon;
    QPlainTextEdit *m_memHATA;
};
