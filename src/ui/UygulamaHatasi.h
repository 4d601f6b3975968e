#pragma once
#include "common/HataPostasi.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <exception>
#include <functional>

class QObject;
class QWidget;

// An error that escaped an event handler, as the handler and its report see it.
struct YakalananHata
{
    QString sinifAdi;   // the error's class name ("VeritabaniHatasi", "std::runtime_error", ...)
    QString mesaj;      // its message
    bool baglantiHatasi = false; // a database error that means the connection is gone

    static YakalananHata coz(const std::exception_ptr &hata);
};

// True for errors that mean a lost or broken connection: the handler then reconnects
// silently instead of logging and showing the error.
bool HataKontrol(const YakalananHata &hata);
bool HataKontrol(const QString &mesaj);

// What the handler needs from the main window. Every part is optional and asked for only
// when an error arrives, so the window may fill in its helpers later.
struct UygulamaHatasiOrtami
{
    // Owner of the error window and the caption of the report; "Çıkış" closes it.
    QPointer<QWidget> anaPencere;
    // Hides the wait window, which must never stay over an error.
    std::function<void()> beklemePenceresiniKapat;
    // Reopens the application database (the data module's BaglantiKontrol).
    std::function<bool()> baglantiKontrol;
    // The distributor's program title (Company) and the current customer, for the report.
    std::function<QString()> company;
    std::function<QString()> cariKodu;
    std::function<QString()> cariIsim;
    // Where "Hata Gönder" mails the report.
    std::function<HataPostasiAyarlari()> posta;
    // Texts that must never reach the log or the report (database and mail passwords).
    std::function<QStringList()> gizliDegerler;
};

// The application's error handler: every error that escapes an event handler arrives here.
// Connection errors reconnect silently; any other error is appended to the log file and
// shown in the error window TfrmHata. Only one error window is open at a time: errors that
// arrive while it is open are logged only. While a message catcher is set (scripted runs,
// tests) the window's text goes to the catcher as a warning instead of a window.
void UygulamaHatasi(QObject *Sender, const std::exception_ptr &E);

// Makes UygulamaHatasi the application's handler with the main window's helpers.
void UygulamaHatasiKur(UygulamaHatasiOrtami ortam);
// Removes the handler and forgets the helpers (the main window is going away).
void UygulamaHatasiKaldir();

// Where the application's event dispatch hands an escaped error. Any handler may be set
// (tests set their own); without one the error is rethrown, as if nothing caught it.
using HataIsleyici = std::function<void(QObject *gonderen, const std::exception_ptr &hata)>;
void HataIsleyiciAyarla(HataIsleyici isleyici);
void KacanHatayiIsle(QObject *gonderen, const std::exception_ptr &hata);
