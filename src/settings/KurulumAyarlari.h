#pragma once
#include <QString>

// The workstation's installation settings: its terminal number and its login mode.
// Kept in Kurulum.ini in the program folder, section [Kurulum]:
//   TerminalNo=3     the terminal number (a customer's passwords exist for 1..12)
//   MP=1             login mode: 0 representative workstation, 1 customer workstation
class KurulumAyarlari
{
public:
    static constexpr const char *DosyaAdi = "Kurulum.ini";

    // The value of "TerminalNo" or "MP", trimmed; any other name gives an empty text.
    // A missing or unreadable file shows a clear message and gives an empty text.
    static QString zevinfo(const QString &islem);
};
