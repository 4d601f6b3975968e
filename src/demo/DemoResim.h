#pragma once
#include <QByteArray>
#include <QtGlobal>

namespace demo {

// A product picture for the demo world: a simple drawing of the part family (a disc, a
// filter, a shock absorber, a battery, ...) over a band in the brand's colour, as a
// run-length coded 8-bit BMP. Written byte by byte here, so it is the same file on every
// machine (an image library's encoder may change its output between versions) and small
// enough to give thousands of products a picture.
QByteArray demoResmi(int kategori, quint32 markaRengi, quint64 tohum);

// The width and height of every demo picture.
constexpr int demoResimGenisligi = 160;
constexpr int demoResimYuksekligi = 120;

} // namespace demo
