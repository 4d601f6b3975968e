#pragma once
#include "common/DisAdresler.h"
#include "ui/KabukAc.h"

#include <QList>
#include <QUrl>

// For the life of a test: the outside services at fixed example hosts (the portal
// https://portal.example, the carrier https://kargo.example, account 123456789), and every
// address handed to the system's browser caught in acilanlar instead of opened.
class TarayiciYakalayici
{
public:
    TarayiciYakalayici()
    {
        DisAdresler::adresleriAyarla({QStringLiteral("https://portal.example"), QStringLiteral("https://kargo.example"),
                                      QStringLiteral("123456789")});
        KabukAciciAyarla([this](const QUrl &adres) {
            acilanlar << adres;
            return true;
        });
    }
    ~TarayiciYakalayici()
    {
        KabukAciciAyarla(nullptr);
        DisAdresler::adresleriSifirla();
    }
    TarayiciYakalayici(const TarayiciYakalayici &) = delete;
    TarayiciYakalayici &operator=(const TarayiciYakalayici &) = delete;

    QList<QUrl> acilanlar;
};
