#pragma once
#include <QApplication>

class QCommandLineParser;

// The program's application object: its messages open the program's windows. Every event
// passes through notify(); an error that escapes the handler of any event is caught here and
// handed to the application's error handler (KacanHatayiIsle), so it never unwinds through
// Qt's event loop.
class DorvexUygulamasi : public QApplication
{
    Q_OBJECT
public:
    DorvexUygulamasi(int &argc, char **argv);
    // What the program and its tools set before their first window: resources, names,
    // number formats and the grids' Excel export.
    void programOrtaminiKur();
    // Reads the command line with the options every program of the family has besides those
    // komut holds already (--help; --home DIR, the program folder, which it applies).
    void komutSatiriniOku(QCommandLineParser &komut);
    bool notify(QObject *alici, QEvent *olay) override;
};
