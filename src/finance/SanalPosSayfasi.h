#pragma once
#include <QUrl>
#include <QWidget>
#include <functional>

class BaslangicSirasi;
class Oturum;
class QLabel;
class QPushButton;
class QTabWidget;
class WebGorunum;
struct EkranAyarlari;

// The virtual-POS page (content of the work-area page tabSanalPOS): the announcement picture,
// the distributor's payment page for a fresh payment request, and a second payment system
// when one is configured. The customer never types card data into this program: the payment
// runs on the payment application's web pages.
class SanalPosSayfasi : public QWidget
{
    Q_OBJECT
public:
    explicit SanalPosSayfasi(Oturum &oturum, QWidget *parent = nullptr);

    // Opens the payment page of a request an order placement has just recorded: the next
    // showing of "Sanal Pos İşlem" records no request of its own. Request 0 opens nothing.
    void siparisOdemesiniAc(int odemeNo);

    // Shown "Sanal Pos İşlem" (and "Sayfayı Yenile"): records a direct payment request and
    // opens its page, unless the skip flag asks to pass this once.
    void tabPosShow();
    // Shown "Sanal Pos 2": the second payment system's page; no request is recorded.
    void tabPos2Show();
    // Makes "Sanal Pos 2" available when the second payment system's row is active.
    void DigerSanalPos();

    void baslangicAdimlariniEkle(BaslangicSirasi &sira);
    // The settings table's switches for this page: the announcement picture, and with the
    // system browser the embedded view and its refresh button hidden.
    void ekranAyarlariniUygula(const EkranAyarlari &e);

    // The skip flag kept on tabPos (its tag).
    int atlamaBayragi() const;

    // Opens an address in the system's browser; replaceable (tests have no browser).
    using TarayiciAcici = std::function<bool(const QUrl &)>;
    void setTarayiciAcici(TarayiciAcici acici) { m_tarayiciAcici = std::move(acici); }

    QTabWidget *sekmeler() const { return m_pgcSanalPOS; }
    WebGorunum *web() const { return m_WebBrowserPos; }
    WebGorunum *web2() const { return m_WebBrowserPos2; }

    // The payment page of a request under the payment application's base address.
    static QString odemeSayfasi(const QString &sanalPosUrl, int odemeNo);

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void adresiAc(int odemeNo);
    void setAtlamaBayragi(int deger);
    // With the system browser the tab shows only its waiting text.
    void tarayiciGorunumu();
    template <typename F>
    void guvenli(F &&is);

    Oturum &m_oturum;
    QTabWidget *m_pgcSanalPOS;
    QWidget *m_tabPosDuyuru;
    QLabel *m_imgPOS;
    QWidget *m_tabPos;
    QLabel *m_pnlPosBilgi;
    QPushButton *m_btnPos;
    WebGorunum *m_WebBrowserPos;
    QWidget *m_tabPos2;
    QPushButton *m_btnPos2;
    WebGorunum *m_WebBrowserPos2;
    TarayiciAcici m_tarayiciAcici;
};
