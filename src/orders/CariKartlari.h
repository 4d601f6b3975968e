#pragma once
#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QStyledItemDelegate>

class QPainter;

// One customer card of the basket tab's customer panel.
struct CariKarti
{
    QString kod;        // CARI_KOD
    QString isim;       // CARI_ISIM
    QString kosulKodu;  // KOSUL_KODU
    double bakiye = 0;  // BAKIYE
    double gecikme = 0; // GECIKME: the overdue part of the balance
};

// An amount as the cards show it (",0.00;-,0.00"): Turkish thousands separators, two
// decimals, a minus for a negative amount; an amount that rounds to zero is "0,00".
QString kartTutari(double tutar);

// The cards of the panel, one row each. DisplayRole is the customer code (keyboard
// search of the view); the roles below give the card's values.
class CariKartModeli : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Rol { KodRolu = Qt::UserRole + 1, IsimRolu, KosulKoduRolu, BakiyeRolu, GecikmeRolu };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    void doldur(QList<CariKarti> kartlar);
    const CariKarti &kart(int satir) const { return m_kartlar.at(satir); }
    // The row of a customer code; -1 when it has no card.
    int satiri(const QString &kod) const;

private:
    QList<CariKarti> m_kartlar;
};

// Paints a row of CariKartModeli as a card: small grey captions over bold values, the
// name wrapped over as many lines as it needs, the balance and the overdue amount
// right-aligned, an overdue amount above zero in a warning colour. Cards take the width
// of the view they are in.
class CariKartCizici : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The colour of an overdue amount above zero.
    static QColor uyariRengi();

private:
    // Lays the card out in `alan`, painting it when `boya` is given; returns its height.
    int yerlestir(QPainter *boya, const QRect &alan, const QStyleOptionViewItem &option, const CariKarti &kart) const;
};
