#pragma once
#include <QObject>

class QTimer;

// How long the program has been in use in this run: counts seconds only while it runs
// (the shell runs it while the application window is active). The search log records it.
class CalismaSuresi : public QObject
{
    Q_OBJECT
public:
    explicit CalismaSuresi(QObject *parent = nullptr);
    void baslat();
    void durdur();
    bool calisiyor() const;
    int saniye() const { return m_saniye; }
    // Whole minutes, as the logs write them.
    double dakika() const { return double(m_saniye / 60); }
    // Goes on from a known count (a session carried on elsewhere; tests).
    void ayarla(int saniye);

signals:
    void degisti(int saniye);

private:
    QTimer *m_saat;
    int m_saniye = 0;
};
