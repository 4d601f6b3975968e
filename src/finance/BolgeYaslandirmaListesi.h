#pragma once
#include <QString>
#include <QWidget>

class Izgara;
class Oturum;
class QAction;
class QPushButton;

// The representative's region aging list "Bölge Yaşlandırma Listesi" (content of the
// sales-rep desk's tabBolgeYaslandirma): one row per customer with his debt in six age bands,
// read by "Yenile". The row menu asks for the focused customer's movements or aging by
// signal (the shell shows them) and exports the grid.
class BolgeYaslandirmaListesi : public QWidget
{
    Q_OBJECT
public:
    explicit BolgeYaslandirmaListesi(Oturum &oturum, QWidget *parent = nullptr);

    // "Yenile": the list of the logged-in user's representative code (CariPlasiyerKodu), or
    // of every customer his login may see when he has none. Nothing without a login.
    void btnYaslandirmaYenileClick();

    Izgara *izgara() const { return m_izgara; }
    // CARI_KOD of the focused row; empty when there is none.
    QString odaktakiCari() const;

signals:
    void cariHareketIstendi(const QString &cariKod);
    void yaslandirmaIstendi(const QString &cariKod);

private:
    Oturum &m_oturum;
    QPushButton *m_btnYaslandirmaYenile;
    Izgara *m_izgara;
};
