#pragma once
#include <QString>
#include <functional>

class BaslangicSirasi;
class Oturum;
class QWidget;
class TfrmPreloader;

// The login's steps of the program's start sequence: the login dialog (2), which ends the
// sequence when nobody logs in, and the forced change of an initial password (3). The
// program adds them; a window started without them has nobody to log in (the tour, tests of
// the shell). musteriYukle makes the customer of a customer login current.
void girisAdimlariniEkle(BaslangicSirasi &sira, Oturum &oturum, std::function<TfrmPreloader *()> bekleme,
                         QWidget *ebeveyn, std::function<void(const QString &kod)> musteriYukle);
