#pragma once

// Process-wide flags, read and written on the user-interface thread only.
struct SurecBayraklari
{
    // Login succeeded and the window is in use; cleared whenever the program decides to end.
    // While false, closing the main window asks nothing and logs nothing out.
    static inline bool OturumAcik = false;
    // The login used the initial password: the start sequence forces a password change.
    static inline bool IlkSifreDegisimi = false;
    // The application window is the active one.
    static inline bool UygulamaAktif = false;
};
