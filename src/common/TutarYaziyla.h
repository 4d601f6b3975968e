#pragma once
#include <QString>

// Amount in Turkish words, as printed on invoices.
// mode 0: "<lira>.TL / <kuruş>.KR ", 1: "<lira>.TL ", 2: "<kuruş>.KR ".
// Throws std::out_of_range for a negative amount, 10^15 or more, NaN, or a mode outside 0..2.
QString TutarYaziyla(int mod, double tutar);
