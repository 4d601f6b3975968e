#pragma once
#include <QDialog>
#include <functional>

class DuzenlemeListesi;
class Oturum;
class QPushButton;
class QTableView;

// "Tamamlayıcı Grup Stok Tanımlama": the complementary product groups on the left (one
// editable name, a new-row line, insert/delete/post/cancel, the group lookup behind the
// ellipsis), the members of the focused group on the right (the stock code with the stock
// lookup behind its ellipsis, the product's name computed, delete/post/cancel). Refused
// saves (empty name, empty or unknown code) leave the row in editing without a message.
// Deleting a group deletes its members in the same transaction.
class TfrmTamamlayici : public QDialog
{
    Q_OBJECT
public:
    // The lookup behind an ellipsis: the kind (rbTamamlayici, rbStok) to the picked value
    // (empty: nothing picked). By default the program's lookup dialog.
    using Rehber = std::function<QString(int rehberTuru)>;

    explicit TfrmTamamlayici(Oturum &oturum, QWidget *parent = nullptr);

    void setRehber(Rehber rehber) { m_rehber = std::move(rehber); }

    DuzenlemeListesi *gruplar() const { return m_gruplar; }
    DuzenlemeListesi *uyeler() const { return m_uyeler; }
    QTableView *grupGorunumu() const { return m_grdGrup; }
    QTableView *uyeGorunumu() const { return m_grdUye; }

    // Navigators.
    void grupEkle();
    void grupSil();
    bool grupKaydet();
    void grupVazgec();
    void uyeSil();
    bool uyeKaydet();
    void uyeVazgec();
    // The ellipsis buttons: the group lookup (moves to the picked group) and the stock
    // lookup (writes the picked code into the focused member row).
    void grupRehberi();
    void uyeRehberi();

    // The focused group's number; 0 when it has none yet.
    int seciliGrupId() const;

protected:
    void showEvent(QShowEvent *olay) override;

private:
    void gruplariAc();
    void uyeleriAc();
    QPushButton *dugme(const char *ad, const char *simge, const QString &ipucu, QWidget *yer);

    Oturum &m_oturum;
    Rehber m_rehber;
    DuzenlemeListesi *m_gruplar;
    DuzenlemeListesi *m_uyeler;
    QTableView *m_grdGrup;
    QTableView *m_grdUye;
    int m_uyeGrubu = -1; // the group row whose members are shown
    bool m_yuklendi = false;
};
