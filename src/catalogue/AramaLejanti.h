#pragma once
#include <QWidget>

class QLabel;

// The legend strip above the search grid: the exchange rates, then one icon and caption per
// stock state, equivalents, complementary products and the campaign row colour.
class AramaLejanti : public QWidget
{
    Q_OBJECT
public:
    explicit AramaLejanti(QWidget *parent = nullptr);

    // With the in-stock distinction two equivalents panels show, otherwise the single one.
    void setMuadilVarYok(bool muadilVarYok);
    void setKampanyaRengi(const QColor &renk);
    // The rates read at login ("##.0000"); the panel shows only when the setting asks for it.
    void setKurlar(const QString &euro, const QString &dolar);

private:
    QWidget *panel(const char *ad, const QPixmap &simge, const QString &baslik, const QString &ipucu = QString());
};
