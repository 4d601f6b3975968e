#pragma once
#include "GeciciProgramKlasoru.h"
#include "demo/DemoKlasoru.h"
#include "common/IniDosyasi.h"
#include "common/Mesajlar.h"
#include "common/SurecBayraklari.h"
#include "session/Oturum.h"
#include "settings/KurulumAyarlari.h"
#include "settings/TProperties.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// A program folder with the small demo world on SQLite. The world is built once per
// process into a template folder and copied for every test, so each test may change
// passwords freely.
class GirisTestOrtami : public ::testing::Test
{
protected:
    static QTemporaryDir &sablon()
    {
        static QTemporaryDir klasor;
        static QString hata;
        static const bool kuruldu = DemoKlasoruKur(klasor.path(), DemoBoyutu::Kucuk, {}, {}, &hata);
        EXPECT_TRUE(kuruldu) << hata.toStdString();
        return klasor;
    }

    void SetUp() override
    {
        const QDir kaynak(sablon().path());
        for (const QString &ad : kaynak.entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(kaynak.filePath(ad), m_klasor.dosya(ad))) << ad.toStdString();
        kurulumYaz(1, TDataListeModul::Musteri);
        MesajYakalayiciAyarla([this](const MesajOlayi &olay) {
            m_mesajlar.append(olay);
            return true;
        });
        m_oturum = std::make_unique<Oturum>();
    }

    void TearDown() override
    {
        MesajYakalayiciAyarla(nullptr);
        SurecBayraklari::OturumAcik = false;
        SurecBayraklari::IlkSifreDegisimi = false;
    }

    void kurulumYaz(int terminal, int girisSekli)
    {
        IniYaz(KurulumAyarlari::DosyaAdi, "Kurulum", "TerminalNo", QString::number(terminal));
        IniYaz(KurulumAyarlari::DosyaAdi, "Kurulum", "MP", QString::number(girisSekli));
    }

    // Makes the database unreachable: a server engine on a port where nothing listens.
    void veritabaniniKopar()
    {
        IniYaz("Ayarlar.ini", "Connect", "Engine", "postgresql");
        IniYaz("Ayarlar.ini", "Connect", "Host", m_oturum->ayarlar().Sifrele("127.0.0.1"));
        IniYaz("Ayarlar.ini", "Connect", "Port", m_oturum->ayarlar().Sifrele("9"));
    }

    QStringList mesajMetinleri() const
    {
        QStringList metinler;
        for (const MesajOlayi &o : m_mesajlar)
            metinler << o.metin;
        return metinler;
    }

    GeciciProgramKlasoru m_klasor;
    std::unique_ptr<Oturum> m_oturum;
    QList<MesajOlayi> m_mesajlar;
};
