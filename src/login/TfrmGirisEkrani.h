#pragma once
#include <QDialog>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class Oturum;
class TDataListeModul;
class TProgramUser;
class TProperties;
class TfrmPreloader;

// The login dialog, opened once by the start sequence. Its closing runs the login: the
// dialog closes when the program may go on (SurecBayraklari::OturumAcik set) or must end
// (OturumAcik clear), and stays open for a wrong password or an unreachable database.
class TfrmGirisEkrani : public QDialog
{
    Q_OBJECT
public:
    TfrmGirisEkrani(Oturum &oturum, TfrmPreloader *preloader, QWidget *parent = nullptr);

    // Asks the update component for a newer version and runs the update wizard; true when
    // it ran, and the dialog then closes without a login (set by the main window).
    std::function<bool()> guncellemeKontrol;

    // What the dialog does with a login result: the message it shows (none when empty) and
    // whether it stays open for another try.
    struct SonucDavranisi
    {
        QString mesaj;
        bool acikKalir = false;
    };
    static SonucDavranisi sonucDavranisi(int sonuc);

    int girisSekli() const { return fGirisSekli; }
    // Overrides the installation's login mode (1 customer, 0 representative).
    void setGirisSekli(int girisSekli);

    void done(int sonuc) override;

signals:
    // A customer-mode login succeeded: the customer becomes the current one. Emitted
    // within the login, before the dialog closes.
    void musteriGirisYapti(const QString &kod);

protected:
    void showEvent(QShowEvent *olay) override;

private:
    void FormCreate();
    void FormShow();
    // False keeps the dialog open.
    bool FormCloseQuery(int sonuc);
    void FormClose();
    // Acts on a login result; false keeps the dialog open.
    bool girisSonucu(int sonuc);
    void lblPortKontrolClick();
    void LinkLabelClick();

    Oturum &m_oturum;
    TDataListeModul &m_veri;
    TProperties &m_ayarlar;
    TProgramUser &m_kullanici;
    TfrmPreloader *m_preloader;
    int fGirisSekli = 1;
    bool m_kurulumVar = false; // Kurulum.ini gave a terminal and a mode
    bool m_girisAcik = true; // the re-entry guard

    QLabel *ImageLogo;
    QLabel *lblVersiyon;
    QLabel *Label1;
    QLabel *lblPortKontrol;
    QLabel *LinkLabel;
    QLabel *lblTerminal;
    QLineEdit *edtKullaniciKodu;
    QLineEdit *edtKullaniciSifre;
    QPushButton *btnEvet;
    QPushButton *btnHayir;
    QCheckBox *chkLocal;
    QCheckBox *chkSifre;
};
