#include "common/Kodlama.h"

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
