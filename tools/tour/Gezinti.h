#pragma once
#include <QString>
#include <functional>

class QWidget;

// The screenshot tour: renders every window of the program to a PNG file, offscreen,
// so that the windows can be looked at without a display. Each area of the program adds
// its scenes (Sahneler.h) before the tour runs.
class Gezinti
{
public:
    // A window to photograph; the function creates it, the tour shows, grabs and frees it.
    using PencereUretici = std::function<QWidget *()>;
    static void ekle(const QString &dosyaAdi, PencereUretici uretici);

    // Writes one PNG per window into the folder; returns the number of failures. With a
    // pattern (a regular expression), only the windows whose file name it matches.
    static int calistir(const QString &klasor, const QString &desen = {});
};
