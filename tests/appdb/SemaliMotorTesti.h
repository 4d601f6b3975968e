#pragma once
#include "appdb/SemaKurucu.h"
#include "appdb/UygulamaVeritabani.h"
#include "data/MotorTesti.h"

// A fresh database on every engine with the program's schema in place.
class SemaliMotorTesti : public MotorTesti
{
protected:
    void SetUp() override
    {
        UygulamaVeritabani::hazirla();
        MotorTesti::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        SemaKurucu::kur(baglanti());
        SemaKurucu::gorunumleriHazirla(baglanti());
    }
};
