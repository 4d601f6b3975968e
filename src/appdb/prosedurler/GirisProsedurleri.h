#pragma once

// Registers qp_LoginKontrolNew, qp_Logout and qp_CariYetkiGetir.
void girisProsedurleriniKaydet();
