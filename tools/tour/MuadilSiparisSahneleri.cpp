/*
 * Registers the equivalents order dialog and the basket-customer change dialog. Each runs on a
 * customer session from oturumAc that is deleted when its window is destroyed. With an open demo
 * database, the equivalents dialog shows the largest group and the change dialog validates a new
 * code. Without one, both are photographed empty.
 */
#include "Sahneler.h"

#include "Gezinti.h"
#include "data/Baglanti.h"
#include "data/Sorgu.h"
#include "orders/TfrmMuadilSiparis.h"
#include "orders/TfrmSepetCariDegistirme.h"
#include "session/Oturum.h"
#include "session/TProgramUser.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QTableWidget>

namespace {

// A customer's session on the tour's world (none: an empty one); it goes with the window.
Oturum *oturumAc(Baglanti *db)
{
    // The company connection is opened only on an open demo database; the customer code and name
    // are set in either case.
    const bool acik = db && db->acikMi();
    auto *oturum = acik ? new Oturum(db->ayarlar()) : new Oturum;
    if (acik)
        oturum->dbSirket().ac();
    oturum->kullanici().CariKodu = QStringLiteral("C0001");
    oturum->kullanici().Cariisim = QStringLiteral("Demo Müşteri");
    return oturum;
}

// The tour world's largest equivalence group.
QString gosterilecekGrup(Baglanti *db)
{
    if (!db || !db->acikMi())
        return {};
    // The group with the most active products wins, and ties go to the smallest id. The result is
    // an empty string when no group exists or there is no open database.
    Sorgu q(*db, "SELECT MUADILID FROM TB_STOKSABIT WHERE MUADILID > 0 AND AKTIF = TRUE GROUP BY MUADILID"
                 " ORDER BY COUNT(*) DESC, MUADILID");
    q.ac();
    return q.bos() ? QString() : q.deger(0).toString();
}

} // namespace

void muadilSiparisSahneleriniEkle(GezintiBaglantisi baglantiVer)
{
    auto db = [baglantiVer] { return baglantiVer ? baglantiVer() : nullptr; };
    Gezinti::ekle(QStringLiteral("TfrmMuadilSiparis"), [db] {
        Baglanti *b = db();
        Oturum *oturum = oturumAc(b);
        MuadilKolonlari k;
        k.stokBakiyeBasligi = QStringLiteral("BAKIYE");
        k.stokBakiye1Basligi = QStringLiteral("DEPO");
        k.stokBakiye2Basligi = QStringLiteral("DEPO 3");
        k.stokDurum2 = false;
        auto *p = new TfrmMuadilSiparis(*oturum, gosterilecekGrup(b), k);
        QObject::connect(p, &QObject::destroyed, [oturum] { delete oturum; });
        // The grid must be filled before its rows are checked and edited below.
        p->yukle();
        // A quantity typed in the second row, as before pressing its add button.
        if (p->izgara()->rowCount() > 1) {
            p->miktarKutusu(1)->setValue(4);
            p->izgara()->setCurrentCell(1, TfrmMuadilSiparis::Miktar);
            p->miktarKutusu(1)->setFocus();
        }
        return p;
    });
    Gezinti::ekle(QStringLiteral("TfrmSepetCariDegistirme"), [db] {
        Baglanti *b = db();
        Oturum *oturum = oturumAc(b);
        // Marks the user as a representative before the dialog is built on the session.
        oturum->kullanici().Plasiyermi = true;
        auto *p = new TfrmSepetCariDegistirme(*oturum, QStringLiteral("C0001"), QStringLiteral("Demo Müşteri"), false);
        QObject::connect(p, &QObject::destroyed, [oturum] { delete oturum; });
        p->yeniKod()->setText(QStringLiteral("C0002"));
        // The new code is validated only against an open database; otherwise the dialog shows just
        // the typed code.
        if (b && b->acikMi())
            p->yeniKodDogrula();
        return p;
    });
}
