#pragma once
#include "finance/FinansRaporu.h"
#include "ui/rapor/RaporVerisi.h"

#include <QDateTime>
#include <QDialog>
#include <QVariantMap>
#include <functional>

class Izgara;
class Oturum;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

// "Fatura Detay": one ERP invoice or dispatch note of the customer, its header, extra
// fields, lines and totals, read-only. The caller sets FaturaNo, CariKodu, fTarih and the
// customer's name, then shows it modally; it reads everything when it is first shown.
class TFrmFaturaDetay : public QDialog
{
    Q_OBJECT
public:
    explicit TFrmFaturaDetay(Oturum &oturum, QWidget *parent = nullptr);

    QString FaturaNo;
    QString CariKodu;
    QDateTime fTarih;
    // The unbound "Cari İsim" box, filled by the caller.
    void setCariIsim(const QString &isim);

    // The edition whose customers' shipments the carrier's tracking page knows.
    static constexpr const char *KargoNeredeSurumu = "Melvo";

    // What the dialog does on its first showing (also for callers that build it without
    // showing it, the benchmark).
    void FormShow();

    // "Basım Yap": asks for the invoice printout with the header, the lines and the amount
    // in words.
    void btnBasimClick();
    // "E-Belge Getir": the portal page of a sales invoice's electronic document.
    void btnEBelgeClick();
    // "Kargom Nerede": the carrier's tracking page of the document's shipment.
    void btnKargoNeredeClick();
    // "Kopyala": the focused cell of the lines grid to the clipboard.
    void mmBABSClick();

    // The header as read (empty when the document was not found).
    const QVariantMap &baslik() const { return m_baslik; }
    Izgara *satirIzgarasi() const { return m_satirlar; }

    // Opens the tracking dialog; replaceable (tests look at the number it gets).
    using KargoAcici = std::function<void(const QString &kargoNo)>;
    void setKargoAcici(KargoAcici acici) { m_kargoAcici = std::move(acici); }

signals:
    void raporIstendi(FinansRaporu rapor, const rapor::Veri &veri);

protected:
    void showEvent(QShowEvent *olay) override;
    void done(int sonuc) override;

private:
    void basligiGoster();
    QWidget *ustBilgilerSayfasi();
    QWidget *toplamBilgileriSayfasi();
    QLineEdit *kutu(const char *ad, QWidget *parent);

    Oturum &m_oturum;
    QVariantMap m_baslik;
    bool m_gosterildi = false;
    QPushButton *m_btnKargoNerede;
    QPushButton *m_btnEBelge;
    QTabWidget *m_sayfalar;
    QLineEdit *m_edtCariIsim;
    QCheckBox *m_chkKdvDahil;
    QComboBox *m_cmbTipi;
    Izgara *m_satirlar;
    QLabel *m_pnlTopMiktar;
    QLabel *m_pnlToplamTutar;
    QLabel *m_pnlGenelToplam;
    KargoAcici m_kargoAcici;
};
