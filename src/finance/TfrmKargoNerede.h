#pragma once
#include <QDialog>

class WebGorunum;

// "Kargom Nerede": the cargo carrier's public tracking page of one shipment, in the program.
class TfrmKargoNerede : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmKargoNerede(QWidget *parent = nullptr);

    QString fKargoNo;

    WebGorunum *web() const { return m_webKargoNerede; }

protected:
    void showEvent(QShowEvent *olay) override;

private:
    // Navigates to the tracking page of fKargoNo.
    void FormShow();

    WebGorunum *m_webKargoNerede;
    bool m_gosterildi = false;
};
