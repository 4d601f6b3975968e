#pragma once
#include <QWidget>
#include <functional>

class QTimer;

// The desktop alert of new orders and payments: a frameless window at the bottom right of
// the screen that fades in, stays and fades out, then frees itself.
class TfrmPopup : public QWidget
{
    Q_OBJECT
public:
    static constexpr int GirisAdimi = 25;   // ms per fade-in step
    static constexpr int CikisAdimi = 50;   // ms per fade-out step
    static constexpr int AdimSayisi = 10;
    static constexpr int Bekleme = 3000;    // ms fully visible

    TfrmPopup(const QString &mesaj, const QString &sayi);
    void baslat();

signals:
    void tiklandi();

protected:
    void mouseReleaseEvent(class QMouseEvent *olay) override;
    void paintEvent(class QPaintEvent *olay) override;

private:
    void adim();
    enum class Evre { Giris, Bekleme, Cikis };
    Evre m_evre = Evre::Giris;
    int m_adim = 0;
    QTimer *m_zamanlayici;
};

// Shows a desktop alert; a click on it runs the action set with PopupTiklamaAyarla
// (the main window opens the order-approval page there).
void PopupMessage(const QString &sMessage, const QString &iCount);
void PopupTiklamaAyarla(std::function<void()> eylem);
