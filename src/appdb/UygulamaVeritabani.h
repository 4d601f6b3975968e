#pragma once

// The application database as the program uses it: call hazirla() once per process (the
// program, dorvexdb, the tests) before opening connections. It registers the opening hook
// that gives every SQLite connection the qf_ functions and the views spanning the
// application and the ERP file, and the stored procedures (ProsedurKaydi).
class UygulamaVeritabani
{
public:
    static void hazirla();
};
