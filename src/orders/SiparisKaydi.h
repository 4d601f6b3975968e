#pragma once
#include "orders/SepetOkumalari.h"

#include <QString>
#include <optional>

class Baglanti;

// Saving the marked basket rows as an order: the only way the program saves one.
//
// One request key per confirmed shipping dialog: the server saves a key once, so a request
// sent again (a retry after a lost connection, a double click) answers with the order it
// already saved instead of saving a second one.
namespace SiparisKaydi {

struct Istek
{
    SepetOkumalari::Kapsam kapsam;
    QString siparisNotu;
    QString bakiyeTakibi; // "BVAR", "BYOK" or empty
    QString sevkFirma;    // the shipping type chosen
    bool nakliye = false; // the user accepted the cargo charge
    QString subeKodu;     // the whole branch code
    int depoKodu = 0;
    QString gonderenId;
    std::optional<double> beklenenToplam; // the grand total the user saw; none: not checked
    QString istekAnahtari;
};

enum class Durum {
    Kaydedildi,   // the order is in the database
    Kaydedilmedi, // it is not, and the basket is as it was
    Bilinmiyor,   // the connection is gone: ask again with the same key to know
};

struct Sonuc
{
    Durum durum = Durum::Kaydedilmedi;
    qint64 siparisNo = 0;
    bool oncedenKayitli = false; // saved by an earlier request with the same key
    QString mesaj;               // Kaydedildi: the text after the success message; else why
};

// A new request key (UUID text).
QString yeniIstekAnahtari();

// Saves the order (qp_SiparisKaydetDepo, 90 s time-out). A refusal or any other error of the
// server comes back as Kaydedilmedi with the server's text. A lost connection is reopened
// (a few tries over about 3 s) and the key looked up: found is Kaydedildi; not found means
// nothing was saved, and the request goes once more over the new connection (a connection
// that died while idle, e.g. across a server restart, fails only the first statement); a
// second loss gives Kaydedilmedi. A server that stays away gives Bilinmiyor. Without a key,
// one is made for this call.
Sonuc kaydet(Baglanti &db, const Istek &istek);

// The texts of the outcomes that are the client's own.
inline constexpr const char *BaglantiKoptuMesaji =
    "Ana makine ile bağlantı koptu; sipariş kaydedilmedi, sepetiniz değişmedi.";
inline constexpr const char *BilinmiyorMesaji =
    "Ana makineye ulaşılamıyor; siparişin kaydedilip kaydedilmediği şu an bilinemiyor. Bağlantı gelince "
    "siparişi aynı bilgilerle tekrar gönderiniz: kaydedildiyse numarası bildirilir, kaydedilmediyse şimdi "
    "kaydedilir. Sepetinizi değiştirmeyiniz.";

} // namespace SiparisKaydi
