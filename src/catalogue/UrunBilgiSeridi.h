#pragma once
#include <QGroupBox>
#include <QHash>

class QLineEdit;
class QPlainTextEdit;
class IzgaraModeli;

// The information strip under the search grid (pnlIskonto, "Ürün Bilgileri (F12)"): the list
// price, the seven discounts and the net costs of the focused product, and its note. The note
// can be read but not copied: no context menu, Ctrl+C swallowed, and the clipboard emptied of
// text on every key release in it.
class UrunBilgiSeridi : public QGroupBox
{
    Q_OBJECT
public:
    explicit UrunBilgiSeridi(QWidget *parent = nullptr);

    // The figures of a row of the search result; a row outside the result empties them.
    void satiriGoster(const IzgaraModeli &model, int satir);
    void setNot(const QString &metin);
    QString notMetni() const;
    // Discount captions (IskKolon1 … IskKolon7).
    void setIskontoBasligi(int sira, const QString &baslik);

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    QLineEdit *alan(const char *ad, const QString &baslik, const char *etiketAdi, class QBoxLayout *yer);

    QHash<QString, QLineEdit *> m_alanlar; // field of the row → its box
    QPlainTextEdit *m_mmBilgi;
};
