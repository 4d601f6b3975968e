/*
 * Tests the installation settings reader. zevinfo answers single names from the Kurulum section of
 * the installation file. oku reads the terminal number and the login mode together; on any
 * unusable value it returns nothing and gives one message. Each test runs in a
 * GeciciProgramKlasoru, so the file is absent until the test writes it. Messages go to a capturing
 * callback installed with MesajYakalayiciAyarla, and that callback is cleared with nullptr before
 * the test ends.
 */
#include "GeciciProgramKlasoru.h"
#include "common/IniDosyasi.h"
#include "common/Mesajlar.h"
#include "settings/KurulumAyarlari.h"

#include <gtest/gtest.h>

TEST(KurulumAyarlariTest, TerminalAndLoginModeAndAClearMessageWithoutTheFile)
{
    GeciciProgramKlasoru klasor;
    QStringList mesajlar;
    MesajYakalayiciAyarla([&](const MesajOlayi &o) {
        mesajlar << o.metin;
        return true;
    });

    // With no file yet, the lookup yields a null QString and exactly one message, and that message
    // names Kurulum.ini.
    EXPECT_EQ(KurulumAyarlari::zevinfo("TerminalNo"), QString());
    ASSERT_EQ(mesajlar.size(), 1);
    EXPECT_TRUE(mesajlar.first().contains("Kurulum.ini"));

    // The value is stored with spaces around it, and the expected "12" shows that zevinfo trims
    // it.
    IniYaz(KurulumAyarlari::DosyaAdi, "Kurulum", "TerminalNo", " 12 ");
    IniYaz(KurulumAyarlari::DosyaAdi, "Kurulum", "MP", "0");
    EXPECT_EQ(KurulumAyarlari::zevinfo("TerminalNo"), "12");
    EXPECT_EQ(KurulumAyarlari::zevinfo("MP"), "0");
    EXPECT_EQ(KurulumAyarlari::zevinfo("Baska"), QString()) << "any other name gives nothing";
    // The count is still one: once the file exists, these reads add no messages, and neither does
    // the lookup of an unknown name.
    EXPECT_EQ(mesajlar.size(), 1);
    MesajYakalayiciAyarla(nullptr);
}

// Both values at once, with one message for a file that gives no usable terminal: a login
// on terminal 0 or in a mode nobody chose must not happen.
TEST(KurulumAyarlariTest, ReadsBothValuesOrSaysOnceWhatIsWrong)
{
    // Each case lists the Kurulum entries to write (nullptr leaves an entry out) and whether the
    // file exists at all. It also gives the expected terminal and mode on success, or, when
    // reading must fail, a text that the single message must contain.
    const struct { const char *durum; const char *terminal; const char *mp; bool dosya; int terminalNo; int mod; const char *mesajda; } durumlar[] = {
        {"customer workstation", " 12 ", "1", true, 12, 1, nullptr},
        {"representative workstation", "1", "0", true, 1, 0, nullptr},
        {"no file", nullptr, nullptr, false, 0, 0, "bulunamadı"},
        {"no terminal", nullptr, "1", true, 0, 0, "TerminalNo"},
        {"terminal 0", "0", "1", true, 0, 0, "TerminalNo"},
        {"terminal not a number", "üç", "1", true, 0, 0, "TerminalNo"},
        {"no mode", "3", nullptr, true, 0, 0, "MP"},
        {"unknown mode", "3", "2", true, 0, 0, "MP"},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.durum);
        GeciciProgramKlasoru klasor;
        // A dummy entry in another section makes the file exist even when neither Kurulum entry is
        // written.
        if (d.dosya)
            ASSERT_TRUE(IniYaz(KurulumAyarlari::DosyaAdi, "Baska", "X", "1"));
        if (d.terminal)
            IniYaz(KurulumAyarlari::DosyaAdi, "Kurulum", "TerminalNo", d.terminal);
        if (d.mp)
            IniYaz(KurulumAyarlari::DosyaAdi, "Kurulum", "MP", d.mp);
        QStringList mesajlar;
        MesajYakalayiciAyarla([&](const MesajOlayi &o) {
            mesajlar << o.metin;
            return true;
        });
        const std::optional<KurulumAyarlari::Kurulum> k = KurulumAyarlari::oku();
        // Capture is cleared right after oku, so only the messages oku gives are counted.
        MesajYakalayiciAyarla(nullptr);
        if (!d.mesajda) {
            ASSERT_TRUE(k.has_value());
            EXPECT_EQ(k->terminalNo, d.terminalNo);
            EXPECT_EQ(k->girisSekli, d.mod);
            EXPECT_TRUE(mesajlar.isEmpty());
            continue;
        }
        EXPECT_FALSE(k.has_value());
        ASSERT_EQ(mesajlar.size(), 1);
        EXPECT_TRUE(mesajlar.first().contains(QString::fromUtf8(d.mesajda))) << mesajlar.first().toStdString();
        // sorun() must return the same text that was shown, so the reason for the failure can
        // still be read after the message.
        EXPECT_EQ(KurulumAyarlari::sorun(), mesajlar.first());
    }
}
