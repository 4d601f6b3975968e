#pragma once
#include <QLabel>

class QTimer;

// The running clock of the status bar: counts the time the program is in use, "hh:nn:ss",
// and runs only while the application window is active.
class CalismaSaati : public QLabel
{
    Q_OBJECT
public:
    explicit CalismaSaati(QWidget *parent = nullptr);
    void baslat();
    void durdur();
    bool calisiyor() const;
    int saniye() const { return m_saniye; }

private:
    void yaz();
    QTimer *m_saat;
    int m_saniye = 0;
};
