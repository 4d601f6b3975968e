#pragma once
#include <QString>
#include <optional>

// The workstation's installation settings: its terminal number and its login mode.
// Kept in Kurulum.ini in the program folder, section [Kurulum]:
//   TerminalNo=3     the terminal number (a customer's passwords exist for 1..12)
//   MP=1             login mode: 0 representative workstation, 1 customer workstation
class KurulumAyarlari
{
public:
    static constexpr const char *DosyaAdi = "Kurulum.ini";

    struct Kurulum
    {
        int terminalNo = 0;
        int girisSekli = 0; // MP
    };

    // The value of "TerminalNo" or "MP", trimmed; any other name gives an empty text.
    // A missing or unreadable file shows a clear message and gives an empty text.
    static QString zevinfo(const QString &islem);
    // Both values at once, with one message when the file is missing or a value is not
    // usable (a terminal below 1, a mode other than 0 or 1): then nullopt, and there is no
    // terminal to log in on.
    static std::optional<Kurulum> oku();
    // The message oku() showed for the current file (empty when it is usable).
    static QString sorun();
};
