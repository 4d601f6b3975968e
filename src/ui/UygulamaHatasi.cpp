/*
 * Routes errors that escape event handlers to one application handler. KacanHatayiIsle calls the
 * handler stored by HataIsleyiciAyarla, or rethrows when none is set. UygulamaHatasiKur installs
 * UygulamaHatasi together with the main window's helper callbacks. UygulamaHatasi unpacks the
 * exception_ptr through YakalananHata::coz and hands connection errors to the reconnect callback.
 * Any other error has its secrets masked, is logged, and is then shown once in TfrmHata. The
 * callback set, the handler and the open-window flag are state shared by every call.
 */
#include "ui/UygulamaHatasi.h"

#include "common/HataGunlugu.h"
#include "common/HataRaporu.h"
#include "common/Mesajlar.h"
#include "common/Surum.h"
#include "ui/TfrmHata.h"
#include "data/VeritabaniHatasi.h"

#include <QApplication>
#include <QDateTime>
#include <QScopeGuard>
#include <QWidget>
#include <QtDebug>
#include <cstdlib>
#include <memory>
#include <typeinfo>
#if defined(__GNUG__)
#include <cxxabi.h>
#endif

namespace {

// Messages of errors that only mean the connection broke or a dataset went away with it.
const char *const BaglantiMetinleri[] = {
    "Parametre nesnesi hatalı tanımlanmış.",
    "cannot perform this operation on a closed dataset",
    "[DBNETLIB][Connection",
    "Bağlantı başarısız oldu",
    "Socket Error # 10053",
    "Socket Error # 10054",
};

QString turAdi(const std::type_info &tur)
{
#if defined(__GNUG__)
    int durum = 0;
    // __cxa_demangle returns a malloc'd buffer, so the unique_ptr frees it with std::free. A
    // nonzero durum means demangling failed, and the raw mangled name is returned instead.
    std::unique_ptr<char, void (*)(void *)> ad(abi::__cxa_demangle(tur.name(), nullptr, nullptr, &durum), std::free);
    if (durum == 0 && ad)
        return QString::fromUtf8(ad.get());
    return QString::fromLatin1(tur.name());
#else
    QString ad = QString::fromLatin1(tur.name());
    // Names reported with a leading "class " or "struct " lose that word, so "class
    // std::runtime_error" becomes "std::runtime_error".
    for (const char *onEk : {"class ", "struct "})
        if (ad.startsWith(QLatin1String(onEk)))
            ad.remove(0, int(strlen(onEk)));
    return ad;
#endif
}

UygulamaHatasiOrtami &ortam()
{
    // The function-local static is built on first use, so the handler never sees an environment
    // that has not been constructed yet.
    static UygulamaHatasiOrtami o;
    return o;
}

HataIsleyici &isleyici()
{
    static HataIsleyici i;
    return i;
}

// pencere.exec() runs a nested event loop, so another error can reach UygulamaHatasi while the
// window is still up. This flag makes that second call stop after logging.
bool hataPenceresiAcik = false;

// The window the user was working in when the error came.
QString aktifFormAdi()
{
    const QWidget *pencere = QApplication::activeWindow();
    if (!pencere)
        return QString();
    // Unnamed windows are reported by their class name, so the log never gets an empty form name
    // for a window that exists.
    return pencere->objectName().isEmpty() ? QString::fromLatin1(pencere->metaObject()->className())
                                           : pencere->objectName();
}

template<typename T>
T sor(const std::function<T()> &f)
{
    // A callback that is not set gives a default value, such as an empty QString or QStringList,
    // so every helper can be left out.
    return f ? f() : T();
}

} // namespace

YakalananHata YakalananHata::coz(const std::exception_ptr &hata)
{
    YakalananHata h;
    if (!hata)
        return h;
    try {
        // Rethrowing recovers the error's static type. The VeritabaniHatasi handler comes first so
        // its engine message and connection flag are taken, not the plain what() text.
        std::rethrow_exception(hata);
    } catch (const VeritabaniHatasi &e) {
        h.sinifAdi = turAdi(typeid(e));
        h.mesaj = e.motorMesaji();
        h.baglantiHatasi = e.baglantiHatasi();
    } catch (const std::exception &e) {
        h.sinifAdi = turAdi(typeid(e));
        h.mesaj = QString::fromUtf8(e.what());
    } catch (...) {
#if defined(__GNUG__)
        // For exceptions of any other type, GCC and Clang can still name the type of the exception
        // being handled. Where that fails, the class name falls back to "Bilinmeyen".
        if (const std::type_info *tur = abi::__cxa_current_exception_type())
            h.sinifAdi = turAdi(*tur);
#endif
        if (h.sinifAdi.isEmpty())
            h.sinifAdi = QStringLiteral("Bilinmeyen");
    }
    return h;
}

bool HataKontrol(const QString &mesaj)
{
    // Each known text is matched as a case-sensitive substring. A message such as "... Socket
    // Error # 10054 ..." therefore counts as a connection error.
    for (const char *metin : BaglantiMetinleri)
        if (mesaj.contains(QString::fromUtf8(metin), Qt::CaseSensitive))
            return true;
    return false;
}

bool HataKontrol(const YakalananHata &hata)
{
    return hata.baglantiHatasi || HataKontrol(hata.mesaj);
}

void UygulamaHatasi(QObject *Sender, const std::exception_ptr &E)
{
    const UygulamaHatasiOrtami &o = ortam();
    const QString gonderen = Sender ? QString::fromLatin1(Sender->metaObject()->className()) : QString();
    const QString formAdi = aktifFormAdi();
    // The wait window is closed before the connection check, so it is gone even on the silent
    // reconnect path.
    if (o.beklemePenceresiniKapat)
        o.beklemePenceresiniKapat();

    const YakalananHata hata = YakalananHata::coz(E);
    if (HataKontrol(hata)) {
        // Reconnect silently; a reconnect that fails tells the user and ends the program itself.
        if (o.baglantiKontrol)
            o.baglantiKontrol();
        return;
    }

    // Secrets are masked once, before logging, so the log file and the window both receive only
    // the masked text.
    const QString mesaj = GizliBilgileriGizle(hata.mesaj, sor(o.gizliDegerler));
    // A log that cannot be written only produces a debug warning; the user is still shown the
    // error.
    if (!HataGunlugu::yaz(QDateTime::currentDateTime(), formAdi, hata.sinifAdi, mesaj))
        qWarning().noquote() << "error log not written:" << HataGunlugu::dosyaYolu();
    if (hataPenceresiAcik)
        return; // the user is already looking at an error; this one is in the log

    const QString aciklama = QStringLiteral("DİKKAT! Hata Algılandı!\r\nTespit Edilen hata türü : \r\n") + mesaj;
    if (MesajYakalayiciVarMi()) {
        // Scripted runs and tests: nobody is there to press a button.
        MesajGoster(aciklama, MesajTuru::Uyari);
        return;
    }

    // The window is modal and lives on the stack, so this call does not return until the user
    // closes it.
    TfrmHata pencere(o.anaPencere);
    pencere.fSenderClassName = gonderen;
    pencere.fClassName = hata.sinifAdi;
    pencere.fCaption = o.anaPencere ? o.anaPencere->windowTitle() : QString();
    pencere.fVersion = DosyaVersiyonu(QCoreApplication::applicationFilePath());
    pencere.fHata = aciklama;
    pencere.company = sor(o.company);
    pencere.cariKodu = sor(o.cariKodu);
    pencere.cariIsim = sor(o.cariIsim);
    pencere.posta = sor(o.posta);

    hataPenceresiAcik = true;
    // The guard clears the flag when the function leaves, including when exec() throws, so a later
    // error can open a window again.
    const auto kapandi = qScopeGuard([] { hataPenceresiAcik = false; });
    QApplication::beep();
    pencere.exec();
}

void UygulamaHatasiKur(UygulamaHatasiOrtami yeni)
{
    ortam() = std::move(yeni);
    // Storing the environment comes first, so the handler never runs with the callbacks of a
    // previous main window.
    HataIsleyiciAyarla(UygulamaHatasi);
}

void UygulamaHatasiKaldir()
{
    // The handler is removed before the callbacks are forgotten, so no error can reach
    // UygulamaHatasi between the two steps.
    HataIsleyiciAyarla(nullptr);
    ortam() = UygulamaHatasiOrtami();
}

void HataIsleyiciAyarla(HataIsleyici yeni)
{
    isleyici() = std::move(yeni);
}

void KacanHatayiIsle(QObject *gonderen, const std::exception_ptr &hata)
{
    // With no handler set, the error propagates to whoever called this function, as if it had
    // never been caught.
    if (!isleyici())
        std::rethrow_exception(hata);
    // A copy: the handler may replace itself while it runs.
    const HataIsleyici i = isleyici();
    i(gonderen, hata);
}
