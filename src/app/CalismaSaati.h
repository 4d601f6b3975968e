#pragma once
#include <QLabel>

class CalismaSuresi;

// The running clock of the status bar: shows the session's time in use, "hh:nn:ss"; the
// shell runs it only while the application window is active.
class CalismaSaati : public QLabel
{
    Q_OBJECT
public:
    explicit CalismaSaati(CalismaSuresi &sure, QWidget *parent = nullptr);
    void baslat();
    void durdur();
    bool calisiyor() const;
    int saniye() const;

private:
    void yaz(int saniye);
    CalismaSuresi &m_sure;
};
