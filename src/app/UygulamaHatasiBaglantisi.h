#pragma once

class TfrmListeMain;

// Makes UygulamaHatasi the application's error handler for this main window: the error
// window is its child and shows its caption, the wait window is hidden, connection errors
// reopen its data module's connection, the report names the settings' program title and the
// current customer, and the database and mail passwords are kept out of the log and report.
void UygulamaHatasiniBagla(TfrmListeMain &anaPencere);
