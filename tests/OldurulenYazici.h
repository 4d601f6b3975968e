#pragma once
#include "data/BaglantiAyarlari.h"

#include <functional>

class Baglanti;

// A write run in a process of its own and killed at a random moment, round after round: what
// a killed program, a power cut or a pulled cable does to a write half-way. The child is this
// test program started again with the writer's name and the database in its environment; it
// opens the database, says it is ready and runs the writer in a loop until it is killed.
namespace OldurulenYazici {

// One pass of the write (tur counts the passes from 0).
using Yazici = std::function<void(Baglanti &db, int tur)>;

// Registers a writer under a name, at namespace scope of the test file:
//     const OldurulenYazici::Kayit muadil{"muadil", [](Baglanti &db, int tur) { ... }};
struct Kayit
{
    Kayit(const char *ad, Yazici yazici);
};

// In the test program's main, once the application object exists: in a child started by
// oldurerekCalistir, runs its writer until killed and never returns; elsewhere nothing.
void cocuksaCalistir();

// Runs the writer ad on the database of ayarlar in a child process, turlar times: each child
// is killed (SIGKILL) a random 0 to enGecMs (150) ms after it is ready, and kontrol runs after
// each kill. A writer whose one pass takes longer widens the window to catch it both during
// and after its write. When no pass was completed in those rounds (a loaded machine), up to
// four more rounds run, each with a window twice as wide as the last.
// Returns how many passes the children completed in all (a test can ask that writes did
// happen); a child that fails to start or dies on its own fails the test.
int oldurerekCalistir(const BaglantiAyarlari &ayarlar, const char *ad, int turlar, const std::function<void()> &kontrol,
                      int enGecMs = 150);

} // namespace OldurulenYazici
