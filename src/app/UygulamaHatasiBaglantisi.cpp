/*
 * Fills an UygulamaHatasiOrtami with callbacks that read the main window only when an error
 * arrives, then installs it with UygulamaHatasiKur. Each callback goes through a QPointer. Once
 * the window is destroyed, they hide nothing, report no connection, and return empty strings,
 * default mail settings or an empty list.
 */
#include "app/UygulamaHatasiBaglantisi.h"

#include "app/TfrmListeMain.h"
#include "ui/YardimciPencereler.h"
#include "common/HataPostasi.h"
#include "common/Kodlama.h"
#include "ui/UygulamaHatasi.h"
#include "session/Oturum.h"
#include "session/TProgramUser.h"
#include "settings/TProperties.h"

#include <QPointer>

void UygulamaHatasiniBagla(TfrmListeMain &anaPencere)
{
    // Asked only when an error arrives: the data module and the wait window come later.
    const QPointer<TfrmListeMain> p(&anaPencere);
    UygulamaHatasiOrtami o;
    o.anaPencere = &anaPencere;
    o.beklemePenceresiniKapat = [p] {
        if (p && p->preloader())
            p->preloader()->hide();
    };
    o.baglantiKontrol = [p] { return p && p->oturum().veri().BaglantiKontrol(); };
    o.company = [p] { return p ? p->ayarlar().Company : QString(); };
    o.cariKodu = [p] { return p ? p->kullanici().CariKodu : QString(); };
    o.cariIsim = [p] { return p ? p->kullanici().Cariisim : QString(); };
    o.posta = [p] {
        if (!p)
            return HataPostasiAyarlari();
        // Mail settings are read from the ini file for the window's Company, with its EmailPass
        // value passed along.
        return HataPostasiAyarlariOku(TProperties::IniDosyasi(), p->ayarlar().Company, p->ayarlar().EmailPass());
    };
    o.gizliDegerler = [p] {
        QStringList gizli;
        if (!p)
            return gizli;
        const TProperties &a = p->ayarlar();
        // SQLite has no password: its demo entry would only blank out ordinary words.
        if (a.VeritabaniMotoru() == Motor::PostgreSQL)
            gizli << a.Coz(a.Password());
        // The mail password, decoded with KodCoz, is listed whatever the engine.
        gizli << KodCoz(a.EmailPass());
        return gizli;
    };
    UygulamaHatasiKur(std::move(o));
}
