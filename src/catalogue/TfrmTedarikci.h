#pragma once
#include <QDialog>

class Oturum;
class QListWidget;
class QListWidgetItem;

// "Tedarikçi Listesi": every supplier as a card, the cards flowing in rows. A key jumps to
// the first supplier starting with its character; a click picks the supplier and closes;
// Escape closes without a choice.
class TfrmTedarikci : public QDialog
{
    Q_OBJECT
public:
    static constexpr int KartGenisligi = 120;

    explicit TfrmTedarikci(Oturum &oturum, QWidget *parent = nullptr);

    // The supplier clicked; empty when the window closed without a choice.
    QString secilen() const { return m_secilen; }
    QListWidget *kartlar() const { return m_kartlar; }

protected:
    void showEvent(QShowEvent *olay) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;
    void keyReleaseEvent(QKeyEvent *olay) override;

private:
    // FormKeyUp: the first supplier whose name starts with the key's character.
    void harfeGit(const QString &harf);
    void kartTiklandi(QListWidgetItem *kart);

    Oturum &m_oturum;
    QListWidget *m_kartlar;
    QString m_secilen;
    bool m_yuklendi = false;
};
