#pragma once
#include <QApplication>

// The program's application object. Every event passes through notify(); an error that
// escapes the handler of any event is caught here and handed to the application's error
// handler (KacanHatayiIsle), so it never unwinds through Qt's event loop.
class DorvexUygulamasi : public QApplication
{
    Q_OBJECT
public:
    DorvexUygulamasi(int &argc, char **argv);
    bool notify(QObject *alici, QEvent *olay) override;
};
