/*
 * Registers the login's two steps in the start sequence, each as a closure that the sequence runs
 * later.
 */
#include "login/GirisAdimlari.h"

#include "common/SurecBayraklari.h"
#include "login/TfrmGirisEkrani.h"
#include "login/TfrmUserPasswordChange.h"
#include "session/BaslangicSirasi.h"

void girisAdimlariniEkle(BaslangicSirasi &sira, Oturum &oturum, std::function<TfrmPreloader *()> bekleme,
                         QWidget *ebeveyn, std::function<void(const QString &kod)> musteriYukle)
{
    // oturum is captured by reference, so it must outlive the sequence run. bekleme may be empty,
    // and then the dialog gets no preloader.
    sira.ekle(2, QStringLiteral("Giriş"), [&oturum, bekleme, ebeveyn, musteriYukle] {
        TfrmGirisEkrani giris(oturum, bekleme ? bekleme() : nullptr, ebeveyn);
        // A customer login sends the customer code through this signal straight to musteriYukle.
        QObject::connect(&giris, &TfrmGirisEkrani::musteriGirisYapti, musteriYukle);
        giris.exec();
        // The step's result is the session flag set by the dialog, not the result of exec.
        return SurecBayraklari::OturumAcik;
    });
    sira.ekle(3, QStringLiteral("İlk şifre değişimi"), [&oturum, ebeveyn] {
        // Runs only when the login has set the initial-password flag. The step always returns
        // true, so the sequence goes on.
        if (SurecBayraklari::IlkSifreDegisimi) {
            TfrmUserPasswordChange degisim(true, oturum, ebeveyn);
            degisim.exec();
        }
        return true;
    });
}
