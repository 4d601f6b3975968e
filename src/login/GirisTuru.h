#pragma once

// Adds the login dialog (customer mode), the password change and the port check window to
// the screenshot tour. Each window gets its own settings, user and data module.
void girisPencereleriniTuraEkle();
