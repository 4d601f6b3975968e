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

    // Whether a translucent window dims the screen here. Where nothing composites windows
    // (plain X without a compositing manager, thin clients, many remote sessions, frame
    // buffers, VNC) it would paint the whole screen black instead, so there is no backdrop.
    static bool karartmaMumkun();
    // The same decision for a platform plugin's name and, on X, whether a compositing
    // manager runs.
    static bool karartmaMumkun(const QString &platform, bool x11BilesikYonetici);
};
