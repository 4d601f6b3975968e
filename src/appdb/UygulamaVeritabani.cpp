/*
 * Performs once per process, guarded by std::call_once, the setup that connections depend on. It
 * first adds an opening hook that runs on each connection opened later, then registers each group
 * of stored procedures in turn, so repeated or concurrent calls of hazirla() register nothing
 * twice.
 */
#include "appdb/UygulamaVeritabani.h"

#include "appdb/SemaKurucu.h"
#include "appdb/VeritabaniIslevleri.h"
#include "appdb/prosedurler/AramaDuzeltmeProsedurleri.h"
#include "appdb/prosedurler/AramaIpucuProsedurleri.h"
#include "appdb/prosedurler/AramaListeleriProsedurleri.h"
#include "appdb/prosedurler/CariHareketProsedurleri.h"
#include "appdb/prosedurler/GirisProsedurleri.h"
#include "appdb/prosedurler/ListeProsedurleri.h"
#include "appdb/prosedurler/MuadilProsedurleri.h"
#include "appdb/prosedurler/OdemeProsedurleri.h"
#include "appdb/prosedurler/SepetProsedurleri.h"
#include "appdb/prosedurler/MuadilSiparisProsedurleri.h"
#include "appdb/prosedurler/SepetAktarimProsedurleri.h"
#include "appdb/prosedurler/SiparisKayitProsedurleri.h"
#include "appdb/prosedurler/SiparisBilgiProsedurleri.h"
#include "appdb/prosedurler/StokHareketProsedurleri.h"
#include "appdb/prosedurler/StokProsedurleri.h"
#include "appdb/prosedurler/UrunDetayProsedurleri.h"
#include "appdb/prosedurler/YaslandirmaProsedurleri.h"
#include "data/Baglanti.h"

#include <mutex>

void UygulamaVeritabani::hazirla()
{
    static std::once_flag bir;
    std::call_once(bir, [] {
        Baglanti::acilisKancasiEkle([](Baglanti &b) {
            // PostgreSQL needs nothing per connection, because SemaKurucu stores the qf_ functions
            // and the views in the database itself.
            if (b.motor() != Motor::SQLite)
                return;
            // sqliteKaydet throws VeritabaniHatasi when the driver handle is not a sqlite3*.
            VeritabaniIslevleri::sqliteKaydet(b);
            // This does nothing until the ERP file is attached as netsis and the schema is at
            // programSurumu(), so a new or outdated file opens without these views.
            SemaKurucu::gorunumleriHazirla(b);
        });
        girisProsedurleriniKaydet();
        stokProsedurleriniKaydet();
        aramaListeleriProsedurleriniKaydet();
        listeProsedurleriniKaydet();
        aramaDuzeltmeProsedurleriniKaydet();
        aramaIpucuProsedurleriniKaydet();
        muadilProsedurleriniKaydet();
        urunDetayProsedurleriniKaydet();
        stokHareketProsedurleriniKaydet();
        sepetProsedurleriniKaydet();
        muadilSiparisProsedurleriniKaydet();
        sepetAktarimProsedurleriniKaydet();
        siparisKayitProsedurleriniKaydet();
        siparisBilgiProsedurleriniKaydet();
        odemeProsedurleriniKaydet();
        yaslandirmaProsedurleriniKaydet();
        cariHareketProsedurleriniKaydet();
    });
}
