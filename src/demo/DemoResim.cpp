/*
 * Paints a demo product picture into a 160×120 canvas of palette indices and encodes it as an
 * 8-bit run-length BMP. demoResmi frames the canvas and lets ciz draw a shape chosen by category,
 * at a position shifted by a DemoRastgele seeded from tohum. It then codes the rows and writes the
 * file header, the info header and an eight-entry palette whose brand entries come from
 * markaRengi. Drawing uses integer arithmetic only, so equal arguments give equal bytes.
 */
#include "demo/DemoResim.h"

#include "demo/DemoRastgele.h"
#include "demo/DemoSozluk.h"

#include <array>
#include <vector>

namespace demo {

namespace {

// Palette indices: the order must match the palet array in demoResmi, and RenkSayisi, the count,
// sets its size.
enum Renk : quint8 { Beyaz, AcikGri, Koyu, Siyah, Marka, AcikMarka, OrtaGri, Gumus, RenkSayisi };

class Tuval
{
public:
    Tuval() : m_p(size_t(demoResimGenisligi * demoResimYuksekligi), Beyaz) {}

    // Points outside the canvas are silently dropped, so a shape may reach past an edge.
    void nokta(int x, int y, quint8 r)
    {
        if (x >= 0 && y >= 0 && x < demoResimGenisligi && y < demoResimYuksekligi)
            m_p[size_t(y * demoResimGenisligi + x)] = r;
    }
    // Both corners are inclusive; if x1 < x0 or y1 < y0, nothing is drawn.
    void dikdortgen(int x0, int y0, int x1, int y1, quint8 r)
    {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                nokta(x, y, r);
    }
    // An ellipse with half-axes a, b (integers only: the same pixels everywhere).
    void elips(int cx, int cy, int a, int b, quint8 r)
    {
        // Uses the test x²·b² + y²·a² ≤ a²·b² in 64-bit integers. For the largest disc, a = b =
        // 42, a²·b² is 3,111,696.
        const qint64 aa = qint64(a) * a, bb = qint64(b) * b;
        for (int y = -b; y <= b; ++y)
            for (int x = -a; x <= a; ++x)
                if (qint64(x) * x * bb + qint64(y) * y * aa <= aa * bb)
                    nokta(cx + x, cy + y, r);
    }
    void daire(int cx, int cy, int yaricap, quint8 r) { elips(cx, cy, yaricap, yaricap, r); }

    // Unlike nokta, this has no bounds check; the encoder only asks for pixels inside the canvas.
    quint8 at(int x, int y) const { return m_p[size_t(y * demoResimGenisligi + x)]; }

private:
    std::vector<quint8> m_p;
};

void ciz(Tuval &t, int kategori, DemoRastgele &r)
{
    // The shape's centre moves up to 6 pixels sideways and 4 up or down from (80, 52), so products
    // of one category differ by seed.
    const int dx = r.aralik(-6, 6), dy = r.aralik(-4, 4);
    const int cx = 80 + dx, cy = 52 + dy;
    switch (kategori) {
    case Fren:
    case Debriyaj:
    case Triger: // a disc with its hub and bolt holes
        t.daire(cx, cy, 42, Koyu);
        t.daire(cx, cy, 38, Gumus);
        t.daire(cx, cy, 16, OrtaGri);
        t.daire(cx, cy, 6, Siyah);
        for (const auto &d : {std::array{0, -11}, std::array{10, 4}, std::array{-10, 4}, std::array{6, 10},
                              std::array{-6, 10}})
            t.daire(cx + d[0], cy + d[1], 2, Siyah);
        break;
    case Filtre:
    case Yag: // a canister with stripes
        t.dikdortgen(cx - 28, cy - 38, cx + 28, cy + 38, Marka);
        for (int y = cy - 30; y <= cy + 30; y += 10)
            t.dikdortgen(cx - 28, y, cx + 28, y + 2, AcikMarka);
        t.dikdortgen(cx - 18, cy - 44, cx + 18, cy - 38, Koyu);
        break;
    case Suspansiyon: // a shock absorber: rod, body, mounts
        t.dikdortgen(cx - 3, cy - 44, cx + 3, cy - 10, Gumus);
        t.dikdortgen(cx - 12, cy - 12, cx + 12, cy + 40, Koyu);
        t.daire(cx, cy - 44, 7, Siyah);
        t.daire(cx, cy + 42, 7, Siyah);
        t.dikdortgen(cx - 12, cy + 8, cx + 12, cy + 12, Marka);
        break;
    case Aku: // a battery with terminals and a label
        t.dikdortgen(cx - 50, cy - 30, cx + 50, cy + 36, Siyah);
        t.dikdortgen(cx - 40, cy - 40, cx - 30, cy - 30, OrtaGri);
        t.dikdortgen(cx + 30, cy - 40, cx + 40, cy - 30, OrtaGri);
        t.dikdortgen(cx - 40, cy - 14, cx + 40, cy + 20, Marka);
        break;
    case Aydinlatma: // a lamp: reflector and lens
        t.elips(cx, cy, 46, 32, Gumus);
        t.elips(cx, cy, 38, 26, AcikGri);
        t.daire(cx, cy, 12, Beyaz);
        t.daire(cx, cy, 5, Marka);
        break;
    case Egzoz: // a silencer on its pipe
        t.dikdortgen(cx - 64, cy - 4, cx + 64, cy + 4, OrtaGri);
        t.elips(cx, cy, 38, 20, Koyu);
        t.elips(cx, cy, 34, 16, Gumus);
        break;
    case Sogutma: // a radiator core with its fins
        t.dikdortgen(cx - 50, cy - 36, cx + 50, cy + 36, Koyu);
        for (int x = cx - 46; x <= cx + 46; x += 4)
            t.dikdortgen(x, cy - 32, x + 1, cy + 32, Gumus);
        break;
    // Every category not named above takes this housing drawing.
    default: // a housing with mounting lugs
        t.dikdortgen(cx - 36, cy - 26, cx + 36, cy + 30, Koyu);
        t.dikdortgen(cx - 30, cy - 20, cx + 30, cy + 24, OrtaGri);
        t.daire(cx - 40, cy - 26, 6, Siyah);
        t.daire(cx + 40, cy - 26, 6, Siyah);
        t.daire(cx, cy + 2, 10, Marka);
        break;
    }
    // The brand band.
    t.dikdortgen(0, demoResimYuksekligi - 16, demoResimGenisligi - 1, demoResimYuksekligi - 1, Marka);
    t.dikdortgen(0, demoResimYuksekligi - 18, demoResimGenisligi - 1, demoResimYuksekligi - 17, AcikMarka);
}

// BMP fields are little-endian: the low byte goes first, and u32 writes its low half before its
// high half.
void u16(QByteArray &b, quint32 v)
{
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
}

void u32(QByteArray &b, quint32 v)
{
    u16(b, v & 0xFFFF);
    u16(b, v >> 16);
}

} // namespace

QByteArray demoResmi(int kategori, quint32 markaRengi, quint64 tohum)
{
    DemoRastgele r(tohum);
    Tuval t;
    t.dikdortgen(0, 0, demoResimGenisligi - 1, demoResimYuksekligi - 1, AcikGri);
    t.dikdortgen(4, 4, demoResimGenisligi - 5, demoResimYuksekligi - 21, Beyaz);
    ciz(t, kategori, r);

    // Rows bottom-up, each as (count, index) runs, closed by an end-of-line; end-of-bitmap last.
    QByteArray veri;
    for (int y = demoResimYuksekligi - 1; y >= 0; --y) {
        int x = 0;
        while (x < demoResimGenisligi) {
            const quint8 renk = t.at(x, y);
            int n = 1;
            // Runs stop at 255 pixels because the count is one byte. A row of one colour is a
            // single run of 160, while a row that alternates every pixel needs 160 runs of 1.
            while (x + n < demoResimGenisligi && n < 255 && t.at(x + n, y) == renk)
                ++n;
            veri.append(char(n));
            veri.append(char(renk));
            x += n;
        }
        veri.append('\0');
        veri.append('\0');
    }
    // Each row ends with the bytes 0, 0, and the bitmap ends with 0, 1.
    veri.append('\0');
    veri.append('\1');

    // markaRengi is read with red in bits 16–23, green in 8–15 and blue in 0–7. AcikMarka moves
    // each component halfway to 255; for example, red 64 gives (64 + 255) / 2 = 159.
    const quint32 kr = (markaRengi >> 16) & 0xFF, kg = (markaRengi >> 8) & 0xFF, kb = markaRengi & 0xFF;
    const quint32 palet[RenkSayisi] = {
        0xFFFFFF, 0xE8E8E8, 0x4A4A4A, 0x101010, markaRengi,
        ((kr + 255) / 2 << 16) | ((kg + 255) / 2 << 8) | (kb + 255) / 2,
        0x8C8C8C, 0xC8CCD0,
    };
    // The file header is 14 bytes, the info header 40, and each palette entry four: 14 + 40 + 8 ×
    // 4 = 86, the offset where the pixel data starts.
    const quint32 basliklar = 14 + 40 + RenkSayisi * 4;

    QByteArray bmp;
    bmp.reserve(int(basliklar) + veri.size());
    bmp.append("BM");
    u32(bmp, basliklar + quint32(veri.size()));
    u32(bmp, 0);
    u32(bmp, basliklar);
    u32(bmp, 40);
    u32(bmp, demoResimGenisligi);
    // A positive height means the rows are stored bottom-up, matching the encoding loop.
    u32(bmp, demoResimYuksekligi);
    u16(bmp, 1);
    u16(bmp, 8);
    u32(bmp, 1); // BI_RLE8
    u32(bmp, quint32(veri.size()));
    u32(bmp, 2835);
    u32(bmp, 2835);
    // The colours-used field is the palette size; the 0 after it counts every colour as important.
    u32(bmp, RenkSayisi);
    u32(bmp, 0);
    for (const quint32 p : palet)
        u32(bmp, p & 0xFFFFFF); // B, G, R, 0 in little-endian order
    bmp.append(veri);
    return bmp;
}

} // namespace demo
