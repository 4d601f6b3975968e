#include "GeciciProgramKlasoru.h"
#include "common/Kodlama.h"
#include "settings/TProperties.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
struct Cikti
{
    int kod;
    QString cikti;
    QString hata;
};

Cikti dorvexdb(const QString &klasor, const QStringList &argumanlar)
{
    QProcess surec;
    surec.start(DORVEXDB_EXE, QStringList{"--home", klasor} + argumanlar);
    surec.waitForFinished(60000);
    return {surec.exitCode(), QString::fromUtf8(surec.readAllStandardOutput()),
            QString::fromUtf8(surec.readAllStandardError())};
}
}

// The command line of the database on a fresh SQLite demo folder, used as a person would.
TEST(DorvexdbTest, DemoWorldLoginThroughExecAndErrors)
{
    QTemporaryDir klasor;
    const Cikti demo = dorvexdb(klasor.path(), {"demo", "small"});
    ASSERT_EQ(demo.kod, 0) << demo.hata.toStdString();
    EXPECT_TRUE(demo.cikti.contains("C0001\t1234"));

    const Cikti giris = dorvexdb(
        klasor.path(),
        {"exec", "EXEC qp_LoginKontrolNew :GIRISKODU,:PASS,:TERMINALNO,:ISPLASIYER,:ISKONTROL,:WANIP,:LANIP",
         "--param", "GIRISKODU=C0001", "--param", "PASS=" + Md5Hex("1234"), "--param", "TERMINALNO=1", "--param",
         "ISPLASIYER=false", "--param", "ISKONTROL=true", "--param", "WANIP=", "--param", "LANIP="});
    ASSERT_EQ(giris.kod, 0) << giris.hata.toStdString();
    const QStringList satirlar = giris.cikti.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(satirlar.size(), 2);
    const QStringList basliklar = satirlar[0].split('\t');
    const QStringList degerler = satirlar[1].split('\t');
    ASSERT_EQ(basliklar.size(), degerler.size());
    EXPECT_EQ(degerler[basliklar.indexOf("SONUC")], "0");
    EXPECT_EQ(degerler[basliklar.indexOf("PLSKODU")], "P01");

    // Literal arguments, as T-SQL takes them: a wrong password is answered with 7.
    const Cikti yanlis = dorvexdb(klasor.path(), {"exec", "EXEC qp_LoginKontrolNew 'C0001', 'X', 1, 0, 1, '', ''"});
    EXPECT_TRUE(yanlis.cikti.split('\n').value(1).startsWith("7\t")) << yanlis.cikti.toStdString();

    const Cikti hatali = dorvexdb(klasor.path(), {"exec", "select * from tb_olmayan"});
    EXPECT_EQ(hatali.kod, 1);
    EXPECT_TRUE(hatali.hata.contains("tb_olmayan")) << "the engine's own message";

    // A file of statements: one may span lines; ";" or an empty line ends it.
    QFile dosya(klasor.filePath("ifadeler.sql"));
    ASSERT_TRUE(dosya.open(QIODevice::WriteOnly));
    dosya.write("-- two statements\nSELECT cari_kod\n  FROM tb_carisabit\n  WHERE cari_kod = :K;\n"
                "SELECT COUNT(*) AS ADET\nFROM tb_carisabit WHERE cari_kod = :K\n");
    dosya.close();
    const Cikti dosyadan = dorvexdb(klasor.path(), {"exec", "--file", dosya.fileName(), "--param", "K=C0001"});
    ASSERT_EQ(dosyadan.kod, 0) << dosyadan.hata.toStdString();
    EXPECT_EQ(dosyadan.cikti.split('\n', Qt::SkipEmptyParts), (QStringList{"cari_kod", "C0001", "ADET", "1"}));

    const Cikti tekrar = dorvexdb(klasor.path(), {"demo", "small"});
    EXPECT_EQ(tekrar.kod, 1) << "a second world is refused";
}

// Settings that exist but cannot be read end the tool with a message and an error code,
// before it touches any database (it used to go on with defaults, or abort).
TEST(DorvexdbTest, UnreadableSettingsEndTheToolBeforeAnyDatabase)
{
    QTemporaryDir klasor;
    ASSERT_TRUE(QDir(klasor.path()).mkdir("Ayarlar.ini")); // a folder where the file should be
    for (const QStringList &komut : {QStringList{"exec", "SELECT 1"}, QStringList{"init"}}) {
        const Cikti c = dorvexdb(klasor.path(), komut);
        EXPECT_EQ(c.kod, 1) << komut.join(' ').toStdString();
        EXPECT_TRUE(c.hata.contains("Ayarlar.ini okunamadı")) << c.hata.toStdString();
        EXPECT_TRUE(c.cikti.isEmpty()) << c.cikti.toStdString();
    }
    EXPECT_EQ(QDir(klasor.path()).entryList({"*.db"}, QDir::Files).size(), 0) << "no database files appear";
}

// Every other way the tool can fail ends it the same way: the reason on the error output, an
// error code, no abort and no database file made on the way.
TEST(DorvexdbTest, EveryErrorPathPrintsAndEndsWithAnErrorCode)
{
    const GeciciProgramKlasoru sifreleme; // the settings object below only enciphers
    struct Durum
    {
        const char *ad;
        QByteArray ayarlar;       // Ayarlar.ini
        QByteArray veritabani;    // dorvex.db, when not empty
        QStringList komut;
        const char *beklenen;     // in the error output
    };
    const Durum durumlar[] = {
        {"unknown engine", "[Connect]\nEngine=mysql\n", {}, {"exec", "SELECT 1"}, "Connect/Engine"},
        {"damaged database name", "[Connect]\nDatabase=bozuk\n", {}, {"init"}, "Connect/Database"},
        {"damaged login", "[Connect]\nEngine=postgresql\nUserName=bozuk\nDatabase="
             + TProperties().Sifrele("dorvex").toUtf8() + "\n", {}, {"exec", "SELECT 1"}, "Connect/UserName"},
        {"unreachable server", "[Connect]\nEngine=postgresql\nPort=" + TProperties().Sifrele("9").toUtf8()
             + "\nDatabase=" + TProperties().Sifrele("dorvex").toUtf8() + "\nUserName="
             + TProperties().Sifrele("dorvex").toUtf8() + "\n",
         {}, {"exec", "SELECT 1"}, "hata: "},
        {"damaged database", "", QByteArray(8192, 'x'), {"exec", "SELECT 1"}, "not a database"},
        {"no database for a statement", "", {}, {"exec", "SELECT 1"}, "bulunamadı"},
    };
    for (const Durum &d : durumlar) {
        QTemporaryDir klasor;
        QFile ini(klasor.filePath("Ayarlar.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(d.ayarlar);
        ini.close();
        if (!d.veritabani.isEmpty()) {
            for (const char *ad : {"dorvex.db", "dorvex-netsis.db"}) {
                QFile vt(klasor.filePath(ad));
                ASSERT_TRUE(vt.open(QIODevice::WriteOnly));
                vt.write(d.veritabani);
            }
        }
        const QStringList onceki = QDir(klasor.path()).entryList({"*.db"}, QDir::Files);

        QProcess surec;
        surec.start(DORVEXDB_EXE, QStringList{"--home", klasor.path()} + d.komut);
        ASSERT_TRUE(surec.waitForFinished(60000)) << d.ad;
        const QString hata = QString::fromUtf8(surec.readAllStandardError());
        EXPECT_EQ(surec.exitStatus(), QProcess::NormalExit) << d.ad << ": " << hata.toStdString();
        EXPECT_EQ(surec.exitCode(), 1) << d.ad << ": " << hata.toStdString();
        EXPECT_TRUE(hata.contains(QString::fromUtf8(d.beklenen))) << d.ad << ": " << hata.toStdString();
        EXPECT_FALSE(hata.contains("QWidget")) << d.ad;
        EXPECT_EQ(QDir(klasor.path()).entryList({"*.db"}, QDir::Files), onceki) << d.ad;
    }
}
