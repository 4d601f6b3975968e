#pragma once
#include <QWidget>

class Izgara;
class Oturum;
class PropertiesStore;
class QPushButton;
class WebGorunum;

// The page "Kataloglar" (tabKatalog): the suppliers' web catalogues in a list "Katalog
// Adresleri", and the web view beside it where a double-clicked catalogue opens.
class KatalogSayfasi : public QWidget
{
    Q_OBJECT
public:
    explicit KatalogSayfasi(Oturum &oturum, QWidget *parent = nullptr);

    // "Kataloglar": reads the catalogue list afresh.
    void actKatalogExecute();
    // Opens the catalogue of a row in the web view; false when its address was refused.
    bool view_kataloglarDblClick(int satir);
    // The list's column widths in the stored window layout.
    void duzenDeposunaEkle(PropertiesStore &depo);

    Izgara *liste() const { return m_liste; }
    WebGorunum *web() const { return m_web; }

private:
    Oturum &m_oturum;
    Izgara *m_liste;
    WebGorunum *m_web;
};

// The distributor's own catalogue (tabTeccat): a web view that goes to the settings' catalogue
// address the first time it is shown in the login (the main window's run) and keeps its page
// afterwards; "Sayfayı Yenile" reloads.
class TeccatSayfasi : public QWidget
{
    Q_OBJECT
public:
    explicit TeccatSayfasi(Oturum &oturum, QWidget *parent = nullptr);

    void tabTeccatShow();
    void btnTeccatRefreshClick();
    WebGorunum *web() const { return m_web; }

protected:
    void showEvent(QShowEvent *olay) override;

private:
    Oturum &m_oturum;
    WebGorunum *m_web;
    QPushButton *m_yenile;
    bool m_yuklendi = false;
};
