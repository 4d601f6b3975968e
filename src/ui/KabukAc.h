#pragma once
#include <QUrl>
#include <functional>

// Opens an address with the program the desktop associates with it (the browser for web
// addresses, the mail client for mailto:), like a shell "open". Returns false when the
// desktop could not open it.
bool KabukAc(const QUrl &adres);

// Tests and scripted runs take the addresses instead of the desktop; the function returns
// what KabukAc returns. nullptr restores the desktop.
using KabukAcici = std::function<bool(const QUrl &)>;
void KabukAciciAyarla(KabukAcici acici);
