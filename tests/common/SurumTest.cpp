/*
 * Checks that the compiled-in version is four dot-separated numbers and that DosyaVersiyonu reads
 * the same version from the running executable. It also checks a symbolic link to that executable,
 * and expects empty for an empty file, a missing file and an empty path.
 */
#include "common/Surum.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(SurumTest, ProgramFileCarriesTheCompiledInVersion)
{
    const QString surum = ProgramSurumu();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+\\.\\d+$")).match(surum).hasMatch())
        << surum.toStdString();
    EXPECT_EQ(DosyaVersiyonu(QCoreApplication::applicationFilePath()), surum);

    QTemporaryDir klasor;
    ASSERT_TRUE(klasor.isValid());
    const QString baglanti = klasor.filePath(QStringLiteral("program"));
    // The link check runs only where the link could be created.
    if (QFile::link(QCoreApplication::applicationFilePath(), baglanti)) {
        EXPECT_EQ(DosyaVersiyonu(baglanti), surum); // the same file by another path
    }

    const QString baska = klasor.filePath(QStringLiteral("baska.exe"));
    QFile f(baska);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_EQ(DosyaVersiyonu(baska), QString());
    EXPECT_EQ(DosyaVersiyonu(klasor.filePath(QStringLiteral("yok.exe"))), QString());
    EXPECT_EQ(DosyaVersiyonu(QString()), QString());
}
