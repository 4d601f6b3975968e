#pragma once
#include <QDialog>
#include <QList>
#include <QPoint>
#include <optional>

class IzgaraModeli;
class Oturum;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;

// A product of a result: its stock code and name.
struct ResimUrunu
{
    QString stokKodu;
    QString stokAdi;
};

// The rows the picture viewer steps along with "Geri" and "İleri": a result with a current
// row. Kept apart from any window so that whoever owns the result (the search grid, a stock
// list) lends it without the viewer knowing its widgets.
class ResimSatirlari
{
public:
    virtual ~ResimSatirlari() = default;
    // Moves the current row by adim rows, staying on the first or the last row at the ends,
    // and gives the product of the row current afterwards; nothing when there are no rows.
    virtual std::optional<ResimUrunu> git(int adim) = 0;
};

// A grid's rows (fields stok_kodu and stok_adi) with the view's current row; a step past the
// rows read so far reads the next block first, so "İleri" reaches the real last row.
class IzgaraResimSatirlari : public ResimSatirlari
{
public:
    IzgaraResimSatirlari(QTableView *gorunum, IzgaraModeli *model) : m_gorunum(gorunum), m_model(model) {}
    std::optional<ResimUrunu> git(int adim) override;

private:
    QTableView *m_gorunum;
    IzgaraModeli *m_model;
};

// One page of the viewer: the picture at its natural size or stretched to the page; a click
// switches. An animated GIF runs. Without a picture (a type the viewer does not show, or a
// file it cannot decode) the page stays empty.
class ResimEtiketi : public QWidget
{
    Q_OBJECT
public:
    explicit ResimEtiketi(QWidget *parent = nullptr);
    // Decodes the stored file by its type (BMP, JPG, PNG, GIF); false when the type is
    // another or the bytes do not decode, and the page is left empty.
    bool yukle(const QString &uzanti, const QByteArray &bilgi);
    bool resimVar() const { return !m_resim.isNull() || m_film; }
    bool gerili() const { return m_gerili; }
    void setGerili(bool gerili);
    bool canli() const; // an animation runs
    QSize dogalBoyut() const;

protected:
    void paintEvent(QPaintEvent *olay) override;
    void mousePressEvent(QMouseEvent *olay) override;

private:
    QPixmap m_resim;
    class QMovie *m_film = nullptr;
    class QBuffer *m_filmVerisi = nullptr;
    bool m_gerili = false;
};

// "Stok Resim": the pictures of one product, a page "Resim N" each, and with a result lent
// to it (ResimSatirlari) "Geri" and "İleri" to walk along that result's products without
// closing the window. Escape closes it; the dark frame drags it.
class TfrmResim : public QDialog
{
    Q_OBJECT
public:
    // fquery may be null (opened for one product): the two buttons then do nothing.
    TfrmResim(Oturum &oturum, const QString &sStok, const QString &sIsim, ResimSatirlari *fquery,
              QWidget *parent = nullptr);

    // Reads the product's pictures afresh into new pages (the code box's product).
    void resimleriYukle();
    void btnGeriClick();
    void btnIleriClick();

    QTabWidget *pageResim() const { return m_pageResim; }

protected:
    void showEvent(QShowEvent *olay) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void adimAt(int adim);
    void sayfalariTemizle();

    Oturum &m_oturum;
    QString m_sStok, m_sIsim;
    ResimSatirlari *m_fquery;
    QLineEdit *m_edtKod;
    QLineEdit *m_edtIsim;
    QPushButton *m_btnGeri;
    QPushButton *m_btnIleri;
    QTabWidget *m_pageResim;
    QWidget *m_cerceve;
    std::optional<QPoint> m_surukleme; // where the frame was grabbed, relative to the window
    bool m_gosterildi = false;
};
