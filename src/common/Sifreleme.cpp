/*
 * Encrypts a text's Windows-1254 bytes with AES-128-CBC under a random IV and appends a truncated
 * HMAC-SHA-256 tag. Both keys are split from one SHA-256 digest of the key text. SifreliCoz checks
 * the length and the tag before decrypting, so a wrong key or a damaged value is refused before
 * any padding check. AesCbc wraps the OpenSSL context and reports failure as an empty result with
 * ok false.
 */
#include "Sifreleme.h"

#include "Kodlama.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

// Stored form: Base64( IV[16] | AES-128-CBC ciphertext with PKCS#7 padding | tag[16] ).
// The tag (truncated HMAC-SHA-256 over IV and ciphertext) lets a wrong key or a damaged
// value be recognised every time, not only when the padding happens to be wrong.

namespace {

constexpr int blokBoyu = 16;
constexpr int etiketBoyu = 16;

// The one place that talks to OpenSSL.
class AesCbc
{
public:
    explicit AesCbc(const QByteArray &anahtar) : m_anahtar(anahtar) {}

    static QByteArray rastgeleIv()
    {
        QByteArray iv(blokBoyu, Qt::Uninitialized);
        // RAND_bytes returns 1 on success; any other value gives an empty IV, which SifreliYaz
        // turns into an empty text.
        if (RAND_bytes(reinterpret_cast<unsigned char *>(iv.data()), blokBoyu) != 1)
            return {};
        return iv;
    }

    // Empty result together with ok == false on any failure.
    QByteArray sifrele(const QByteArray &iv, const QByteArray &acik, bool &ok) const
    {
        return calistir(iv, acik, true, ok);
    }
    QByteArray coz(const QByteArray &iv, const QByteArray &sifreli, bool &ok) const
    {
        return calistir(iv, sifreli, false, ok);
    }

private:
    QByteArray calistir(const QByteArray &iv, const QByteArray &girdi, bool sifrele, bool &ok) const
    {
        ok = false;
        std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                          &EVP_CIPHER_CTX_free);
        // The key must be exactly 16 bytes and the IV one block; anahtarlar always gives a 16-byte
        // key from the 32-byte digest.
        if (!ctx || iv.size() != blokBoyu || m_anahtar.size() != 16)
            return {};
        const auto *anahtar = reinterpret_cast<const unsigned char *>(m_anahtar.constData());
        const auto *ivBayt = reinterpret_cast<const unsigned char *>(iv.constData());
        if (EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, anahtar, ivBayt, sifrele ? 1 : 0) != 1)
            return {};
        // Room for one extra block, because PKCS#7 adds 1 to 16 bytes when encrypting: 5 input
        // bytes give 16 out, and 16 give 32.
        QByteArray cikti(girdi.size() + blokBoyu, Qt::Uninitialized);
        auto *hedef = reinterpret_cast<unsigned char *>(cikti.data());
        int yazilan = 0, son = 0;
        if (EVP_CipherUpdate(ctx.get(), hedef, &yazilan,
                             reinterpret_cast<const unsigned char *>(girdi.constData()), int(girdi.size())) != 1)
            return {};
        if (EVP_CipherFinal_ex(ctx.get(), hedef + yazilan, &son) != 1)
            return {};
        // Trimmed to what Update and Final actually wrote, which drops the padding when
        // decrypting.
        cikti.resize(yazilan + son);
        ok = true;
        return cikti;
    }

    QByteArray m_anahtar;
};

struct Anahtarlar
{
    QByteArray sifre; // AES-128 key
    QByteArray imza;  // HMAC key
};

Anahtarlar anahtarlar(const QString &anahtarMetni)
{
    const QByteArray ozet = QCryptographicHash::hash(AnsiKodla(anahtarMetni), QCryptographicHash::Sha256);
    // The first 16 digest bytes are the AES key and the last 16 the HMAC key, so one key text
    // yields both.
    return {ozet.left(16), ozet.mid(16)};
}

QByteArray etiket(const QByteArray &imzaAnahtari, const QByteArray &veri)
{
    return QMessageAuthenticationCode::hash(veri, imzaAnahtari, QCryptographicHash::Sha256).left(etiketBoyu);
}

} // namespace

QString AnahtarTuret(const QString &cozulmusProgramAnahtari)
{
    const QByteArray ozet = QCryptographicHash::hash(AnsiKodla(cozulmusProgramAnahtari), QCryptographicHash::Sha256);
    // Only 8 of the 32 digest bytes are kept; as upper-case hex they make 16 characters.
    return QString::fromLatin1(ozet.left(8).toHex().toUpper());
}

QString SifreliYaz(const QString &metin, const QString &anahtar)
{
    const Anahtarlar a = anahtarlar(anahtar);
    const QByteArray iv = AesCbc::rastgeleIv();
    if (iv.isEmpty())
        return {};
    bool ok = false;
    const QByteArray govde = iv + AesCbc(a.sifre).sifrele(iv, AnsiKodla(metin), ok);
    if (!ok)
        return {};
    // The tag covers the IV and the ciphertext. For a 5-byte text, 16 IV + 16 cipher + 16 tag = 48
    // bytes, which is 64 Base64 characters.
    return QString::fromLatin1((govde + etiket(a.imza, govde)).toBase64());
}

QString SifreliCoz(const QString &sifreli, const QString &anahtar, bool *gecerli)
{
    if (gecerli)
        *gecerli = false;
    // Anything outside Latin-1 turns into '?', which the strict decoder refuses.
    const auto cozum = QByteArray::fromBase64Encoding(sifreli.trimmed().toLatin1(),
                                                       QByteArray::AbortOnBase64DecodingErrors);
    if (!cozum)
        return {};
    const QByteArray &veri = *cozum;
    // The bytes between the IV and the tag must form at least one whole block; a 48-byte value
    // leaves 16.
    const qsizetype sifreliBoy = veri.size() - blokBoyu - etiketBoyu;
    if (sifreliBoy < blokBoyu || sifreliBoy % blokBoyu != 0)
        return {};

    const Anahtarlar a = anahtarlar(anahtar);
    const QByteArray govde = veri.left(veri.size() - etiketBoyu);
    const QByteArray beklenen = etiket(a.imza, govde);
    // CRYPTO_memcmp takes the same time wherever the bytes differ. The stored tag starts right
    // after the body.
    if (CRYPTO_memcmp(beklenen.constData(), veri.constData() + govde.size(), etiketBoyu) != 0)
        return {};

    bool ok = false;
    const QByteArray acik = AesCbc(a.sifre).coz(govde.left(blokBoyu), govde.mid(blokBoyu), ok);
    if (!ok)
        return {};
    if (gecerli)
        *gecerli = true;
    return AnsiCoz(acik);
}
