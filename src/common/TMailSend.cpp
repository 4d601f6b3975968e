/*
 * Sends one HTML mail over SMTP with libcurl. The constructor trims the host and account, uses
 * port 587, and requires TLS unless the host is "localhost" or a loopback address. SendMesaj
 * checks its inputs, builds the recipient list and the message (headers as RFC 2047 words, body in
 * ISO-8859-9 with numeric references for other characters), and streams the message through a read
 * callback. The error text goes to m_sonHata, which is cleared at the start of each call.
 */
#include "common/TMailSend.h"

#include <QHostAddress>
#include <QUrl>
#include <QUuid>
#include <algorithm>
#include <cstring>
#include <curl/curl.h>
#include <memory>

namespace {

const char *const Karakterseti = "iso-8859-9";

// ISO-8859-9 is Latin-1 with six Turkish letters in place of Ð Ý Þ ð ý þ; -1 for a character
// the code page cannot hold.
int latin5(char32_t c)
{
    switch (c) {
    case U'Ğ': return 0xD0;
    case U'İ': return 0xDD;
    case U'Ş': return 0xDE;
    case U'ğ': return 0xF0;
    case U'ı': return 0xFD;
    case U'ş': return 0xFE;
    // These Latin-1 letters share their bytes with the Turkish letters, so they are refused rather
    // than sent as the wrong letter.
    case 0xD0: case 0xDD: case 0xDE: case 0xF0: case 0xFD: case 0xFE: return -1;
    default: return c <= 0xFF ? int(c) : -1;
    }
}

bool latin5Uygun(const QString &metin)
{
    for (char32_t c : metin.toUcs4())
        if (latin5(c) < 0)
            return false;
    return true;
}

// The HTML body in ISO-8859-9; any other character as a numeric character reference.
QByteArray govdeKodla(const QString &metin)
{
    QByteArray sonuc;
    sonuc.reserve(metin.size());
    for (char32_t c : metin.toUcs4()) {
        const int bayt = latin5(c);
        if (bayt >= 0)
            sonuc.append(char(bayt));
        else
            sonuc.append("&#" + QByteArray::number(uint(c)) + ';');
    }
    return sonuc;
}

// A header text as RFC 2047 encoded words of at most 75 characters, folded onto
// continuation lines; ISO-8859-9 when it holds every character, UTF-8 otherwise.
QByteArray baslikKodla(const QString &metin)
{
    const bool latin = latin5Uygun(metin);
    const QByteArray onEk = QByteArray("=?") + (latin ? Karakterseti : "utf-8") + "?B?";
    // Whole characters are appended, so the UTF-8 bytes of one character never split across two
    // encoded words; the shorter "utf-8" prefix stays under the same limit.
    const int enFazlaBayt = 42; // 56 Base64 characters + 17 of frame = 73
    QList<QByteArray> parcalar;
    QByteArray parca;
    for (char32_t c : metin.toUcs4()) {
        const QByteArray bayt = latin ? QByteArray(1, char(latin5(c))) : QString::fromUcs4(&c, 1).toUtf8();
        if (parca.size() + bayt.size() > enFazlaBayt) {
            parcalar << parca;
            parca.clear();
        }
        parca += bayt;
    }
    // Always appended, so an empty text still gives one encoded word with no payload.
    parcalar << parca;
    QByteArray sonuc;
    for (const QByteArray &p : parcalar) {
        if (!sonuc.isEmpty())
            sonuc += "\r\n ";
        sonuc += onEk + p.toBase64() + "?=";
    }
    return sonuc;
}

QByteArray base64Satirlari(const QByteArray &veri)
{
    const QByteArray kod = veri.toBase64();
    QByteArray sonuc;
    // 76 characters per line is the MIME limit for Base64 bodies.
    for (qsizetype i = 0; i < kod.size(); i += 76)
        sonuc += kod.mid(i, 76) + "\r\n";
    return sonuc;
}

QStringList alicilar(const QString &liste)
{
    QStringList sonuc;
    for (const QString &a : liste.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (!a.trimmed().isEmpty())
            sonuc << a.trimmed();
    return sonuc;
}

bool yerelSunucu(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress adres(host);
    // A host name that is not an address literal gives a null QHostAddress, so only "localhost"
    // and literal loopback addresses count as local.
    return !adres.isNull() && adres.isLoopback();
}

struct Okuyucu
{
    QByteArray veri;
    qsizetype konum = 0;
};

size_t oku(char *hedef, size_t boyut, size_t adet, void *kullanici)
{
    auto *o = static_cast<Okuyucu *>(kullanici);
    // Once all data is read this returns 0, which tells libcurl the upload has ended.
    const size_t kalan = size_t(o->veri.size() - o->konum);
    const size_t n = std::min(kalan, boyut * adet);
    memcpy(hedef, o->veri.constData() + o->konum, n);
    o->konum += qsizetype(n);
    return n;
}

struct CurlSil
{
    void operator()(CURL *c) const { curl_easy_cleanup(c); }
};
struct ListeSil
{
    void operator()(curl_slist *l) const { curl_slist_free_all(l); }
};

} // namespace

TMailSend::TMailSend(const QString &HostName, const QString &SendUserName, const QString &Password,
                     const QString &UserName)
    : m_sunucu(HostName.trimmed()), m_gonderenAdi(SendUserName), m_sifre(Password), m_kullanici(UserName.trimmed()),
      m_port(587)
{
    // The host is taken from the full URL, so a configured URL such as one with its own scheme is
    // judged by its own host.
    m_tlsZorunlu = !yerelSunucu(QUrl(adres()).host());
}

void TMailSend::setZamanAsimi(int baglantiSn, int toplamSn)
{
    m_baglantiSn = baglantiSn;
    m_toplamSn = toplamSn;
}

QString TMailSend::adres() const
{
    if (m_sunucu.contains(QLatin1String("://")))
        return m_sunucu;
    const QString host = m_sunucu.contains(QLatin1Char(':')) ? QLatin1Char('[') + m_sunucu + QLatin1Char(']') : m_sunucu;
    return QStringLiteral("smtp://%1:%2").arg(host).arg(m_port);
}

QByteArray TMailSend::mesajOlustur(const QString &EMailAdres, const QString &Subject, const QStringList &sMessage,
                                   const QDateTime &tarih) const
{
    const QByteArray adres = m_kullanici.toUtf8();
    // The Message-ID domain is the text after the first '@'. With no '@', indexOf gives -1 and
    // mid(0) keeps the whole account; an empty account falls back to "dorvex".
    const QByteArray alan = adres.mid(adres.indexOf('@') + 1);
    QByteArray m;
    m += "Date: " + tarih.toString(Qt::RFC2822Date).toLatin1() + "\r\n";
    m += "From: " + baslikKodla(m_gonderenAdi) + " <" + adres + ">\r\n";
    // Recipient addresses go into the header as UTF-8 without encoding.
    m += "To: " + alicilar(EMailAdres).join(QStringLiteral(", ")).toUtf8() + "\r\n";
    m += "Subject: " + baslikKodla(Subject) + "\r\n";
    m += "Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + '@'
        + (alan.isEmpty() ? QByteArray("dorvex") : alan) + ">\r\n";
    m += "MIME-Version: 1.0\r\n";
    m += QByteArray("Content-Type: text/html; charset=\"") + Karakterseti + "\"\r\n";
    m += "Content-Transfer-Encoding: base64\r\n";
    m += "\r\n";
    m += base64Satirlari(govdeKodla(sMessage.join(QStringLiteral("\r\n"))));
    return m;
}

bool TMailSend::SendMesaj(const QString &EMailAdres, const QString &Subject, const QStringList &sMessage)
{
    m_sonHata.clear();
    const QStringList kime = alicilar(EMailAdres);
    if (m_sunucu.isEmpty() || m_kullanici.isEmpty() || kime.isEmpty()) {
        m_sonHata = QStringLiteral("mail server, account or recipient missing");
        return false;
    }
    std::unique_ptr<CURL, CurlSil> curl(curl_easy_init());
    if (!curl) {
        m_sonHata = QStringLiteral("curl_easy_init failed");
        return false;
    }
    std::unique_ptr<curl_slist, ListeSil> rcpt;
    for (const QString &a : kime) {
        // curl_slist_append returns the list head, or null on failure, in which case rcpt still
        // owns the old list.
        curl_slist *yeni = curl_slist_append(rcpt.get(), ('<' + a.toUtf8() + '>').constData());
        if (!yeni) {
            m_sonHata = QStringLiteral("out of memory");
            return false;
        }
        // The returned head is the same pointer as the list already held, so it is released first;
        // resetting directly would free the list just extended.
        rcpt.release();
        rcpt.reset(yeni);
    }

    const QByteArray url = adres().toUtf8();
    const QByteArray kullanici = m_kullanici.toUtf8();
    QByteArray sifre = m_sifre.toUtf8();
    const QByteArray gonderen = '<' + kullanici + '>';
    // libcurl reads through the address of okuyucu, which lives until curl_easy_perform returns.
    Okuyucu okuyucu{mesajOlustur(EMailAdres, Subject, sMessage, QDateTime::currentDateTime()), 0};
    // libcurl writes its failure text here; the buffer must outlive the transfer.
    char hata[CURL_ERROR_SIZE] = {};

    CURL *c = curl.get();
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, hata);
    // No signals are used for timeouts, which libcurl requires when other threads are running.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    // CURLUSESSL_ALL fails the send when STARTTLS is unavailable; CURLUSESSL_TRY continues in
    // plain text for a local server.
    curl_easy_setopt(c, CURLOPT_USE_SSL, long(m_tlsZorunlu ? CURLUSESSL_ALL : CURLUSESSL_TRY));
    curl_easy_setopt(c, CURLOPT_USERNAME, kullanici.constData());
    curl_easy_setopt(c, CURLOPT_PASSWORD, sifre.constData());
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, gonderen.constData());
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, rcpt.get());
    curl_easy_setopt(c, CURLOPT_READFUNCTION, oku);
    curl_easy_setopt(c, CURLOPT_READDATA, &okuyucu);
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, long(m_baglantiSn));
    // For libcurl a total timeout of 0 means no limit.
    curl_easy_setopt(c, CURLOPT_TIMEOUT, long(m_toplamSn));
    const CURLcode sonuc = curl_easy_perform(c);
    // The password copy is overwritten once the transfer ends, whatever the result.
    sifre.fill('\0');
    if (sonuc != CURLE_OK) {
        // The detailed buffer text is preferred; when libcurl wrote none, the generic text for the
        // code is used.
        m_sonHata = QString::fromUtf8(hata[0] ? hata : curl_easy_strerror(sonuc));
        return false;
    }
    return true;
}
