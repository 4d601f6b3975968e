#include "app/DorvexUygulamasi.h"

#include "common/UygulamaHatasi.h"

DorvexUygulamasi::DorvexUygulamasi(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

bool DorvexUygulamasi::notify(QObject *alici, QEvent *olay)
{
    try {
        return QApplication::notify(alici, olay);
    } catch (...) {
        // The innermost dispatch catches: alici is the object whose handler failed.
        KacanHatayiIsle(alici, std::current_exception());
        return true; // dealt with: nothing else is to handle this event
    }
}
