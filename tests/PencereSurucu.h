#pragma once
#include <QAbstractButton>
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

// Drives the next modal window that opens: once it is on screen the action runs on it.
// Gives up after a few seconds so that a window that never opens fails the test instead of
// hanging it.
inline void sonrakiModalPencere(std::function<void(QWidget *)> eylem, int denemeler = 200)
{
    QTimer::singleShot(10, [eylem, denemeler] {
        if (QWidget *pencere = QApplication::activeModalWidget())
            eylem(pencere);
        else if (denemeler > 0)
            sonrakiModalPencere(eylem, denemeler - 1);
    });
}

// Drives the modal window of the given object name once it is the active one (earlier
// modal windows are left alone); gives up after a few seconds.
inline void adiVerilenModalPencere(const QString &ad, std::function<void(QWidget *)> eylem, int denemeler = 1500)
{
    QTimer::singleShot(10, [ad, eylem, denemeler] {
        QWidget *pencere = QApplication::activeModalWidget();
        if (pencere && pencere->objectName() == ad)
            eylem(pencere);
        else if (denemeler > 0)
            adiVerilenModalPencere(ad, eylem, denemeler - 1);
    });
}

// Clicks the named button of the next modal window and remembers what the window showed.
inline void sonrakiModalDugme(const QString &dugme, QString *goruldu = nullptr)
{
    sonrakiModalPencere([dugme, goruldu](QWidget *pencere) {
        if (goruldu)
            *goruldu = pencere->objectName();
        if (auto *d = pencere->findChild<QAbstractButton *>(dugme))
            d->click();
        else
            pencere->close();
    });
}

#include <QDeadlineTimer>
#include <QThread>

// Processes events until the condition holds or the time runs out; true when it held.
inline bool kosulBekle(const std::function<bool()> &kosul, int ms = 5000)
{
    QDeadlineTimer son(ms);
    while (!kosul()) {
        if (son.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}
