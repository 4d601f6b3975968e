#pragma once

// Adds the error window ("TfrmHata", filled as after a failed statement) and the order error
// window ("TfrmHataAciklama") to the screenshot tour.
void hataPencereleriniTuraEkle();
