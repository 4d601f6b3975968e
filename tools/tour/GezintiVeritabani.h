#pragma once

class Baglanti;

// The small demo world in a temporary SQLite database, built on first use, for the tour's
// pictures of windows that show rows. Null when it cannot be built (the pictures are then
// taken empty). Lives until the program ends.
Baglanti *gezintiVeritabani();
