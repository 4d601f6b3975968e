#pragma once
#include <QString>
#include <functional>

// Every user message and question of the program goes through these routines.

// kind: 0 positive, 1 attention, 2 warning (any other kind shows no picture).
void MesajGoster(const QString &metin, int tur);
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
    int mesajTuru = 0; // the kind of MesajGoster; the caption for SistemKutusu is in baslik
    QString baslik;
};

// While a catcher is set, messages and questions open no window: the catcher sees each one
// and its return value answers a question (true = "Evet"). Used by automated runs and tests.
using MesajYakalayici = std::function<bool(const MesajOlayi &)>;
void MesajYakalayiciAyarla(MesajYakalayici yakalayici);
bool MesajYakalayiciVarMi();
