#pragma once
#include <QString>
#include <functional>

// Every user message and question of the program goes through these routines. This layer
// opens no window: the widgets layer installs the program's message windows at start
// (MesajGostericisiAyarla); without them a message is written to the error output and a
// question is answered "Hayır".

// The picture of a message.
enum class MesajTuru { Olumlu = 0, Dikkat = 1, Uyari = 2 };

void MesajGoster(const QString &metin, MesajTuru tur);
// True exactly when the user answers "Evet".
bool SoruSor(const QString &metin);
// A plain system message box with the error icon (used where the program's own boxes
// cannot be relied on, for example while reading Ayarlar.ini).
void SistemHataKutusu(const QString &metin, const QString &baslik);

// A message or question on its way to the user.
struct MesajOlayi
{
    enum class Tur { Mesaj, Soru, SistemKutusu };
    Tur tur;
    QString metin;
    MesajTuru mesajTuru = MesajTuru::Olumlu; // the kind of MesajGoster
    QString baslik;                          // the caption of SistemKutusu
};

// Shows a message or asks a question; the return value answers a question (true = "Evet").
using MesajYakalayici = std::function<bool(const MesajOlayi &)>;

// Where messages go: the program's windows, set once by the widgets layer.
void MesajGostericisiAyarla(MesajYakalayici gosterici);

// While a catcher is set, messages and questions go to it instead of the windows. Used by
// automated runs and tests.
void MesajYakalayiciAyarla(MesajYakalayici yakalayici);
bool MesajYakalayiciVarMi();
