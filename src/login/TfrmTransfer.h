#pragma once
#include <QDialog>

class QLabel;
class Oturum;
class TDataListeModul;
class TProperties;

// The port check window: can this workstation reach the presence service and the database
// server? Each row shows a green lamp when its TCP connection succeeded, a red one otherwise.
class TfrmTransfer : public QDialog
{
    Q_OBJECT
public:
    // The presence service's port on the server.
    static constexpr int ZevPort = 10255;
    // Time-out of one connection attempt.
    static constexpr int ZamanAsimiMs = 2000;

    explicit TfrmTransfer(Oturum &oturum, QWidget *parent = nullptr);

    // Probes both ports and shows the lamps; runs once the window is on screen.
    void kontrolEt();
    bool zevAcik() const { return m_zevAcik; }
    bool sqlAcik() const { return m_sqlAcik; }

protected:
    void showEvent(QShowEvent *olay) override;

private:
    bool sqlPortuAcikMi() const;
    static void lambaGoster(QLabel *acik, QLabel *kapali, bool durum);

    TDataListeModul &m_veri;
    TProperties &m_ayarlar;
    bool m_zevAcik = false;
    bool m_sqlAcik = false;

    QLabel *imgZEVON;
    QLabel *imgZEVOFF;
    QLabel *imgSQLON;
    QLabel *imgSQLOFF;
};
