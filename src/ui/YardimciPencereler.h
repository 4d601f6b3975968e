#pragma once
#include <QWidget>

// The wait window shown around long operations.
class TfrmPreloader : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmPreloader(QWidget *parent = nullptr);
    // Shows the window centred on the active window and paints it at once.
    void goster();
};

// The dimming backdrop behind modal dialogs: a borderless, maximised black window at
// opacity 100 of 255.
class TFormArkaplan : public QWidget
{
    Q_OBJECT
public:
    static constexpr double Opaklik = 100.0 / 255.0;
    explicit TFormArkaplan(QWidget *parent = nullptr);
};
