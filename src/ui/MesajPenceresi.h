#pragma once
#include "common/Mesajlar.h"

#include <QDialog>

class QLabel;

// Shared frame of the program's own message and question boxes: an always-on-top tool window
// with a picture on the left and the word-wrapped text beside it, centred on the active window.
class MesajPenceresi : public QDialog
{
    Q_OBJECT
public:
    MesajPenceresi(const QString &metin, QSize boyut, QWidget *parent = nullptr);

protected:
    // Adds a picture to the left of the text (several may be added; the visible one shows).
    QLabel *resimEkle(const QString &ad, const QString &dosya);
    // Row under the text where the subclass puts its buttons.
    class QHBoxLayout *dugmeSatiri() const { return m_dugmeler; }
    void showEvent(QShowEvent *olay) override;

private:
    QHBoxLayout *m_resimler;
    QHBoxLayout *m_dugmeler;
};

// The message box of MesajGoster, with the picture of its kind.
class TfrmUyari : public MesajPenceresi
{
    Q_OBJECT
public:
    TfrmUyari(const QString &metin, MesajTuru tur, QWidget *parent = nullptr);
};

// The yes/no question box of SoruSor.
class TfrmSorgu : public MesajPenceresi
{
    Q_OBJECT
public:
    explicit TfrmSorgu(const QString &metin, QWidget *parent = nullptr);
};

// Sends MesajGoster, SoruSor and SistemHataKutusu to these windows (and the system box).
void MesajPencereleriniKur();
