/*
 * Keeps the demo world's fixed vocabulary in constexpr tables and hands them out as spans: main
 * category names, part types, part brands, car makes with their models, engine lists per platform
 * group, and cities with districts. Alongside these are word lists for people, firms and
 * addresses, built on first use. Lists inside a table entry are '|'-separated text, the form bol
 * splits, and a model carries its years after a ';'. The categories a brand covers form a bit mask
 * made with K, one bit per Kategori value. trBuyuk and adresAdi are text helpers for Turkish upper
 * case and for reducing a name to lowercase letters and digits.
 */
#include "demo/DemoSozluk.h"

#include "appdb/MetinKatlama.h"

namespace demo {

namespace {

// Gives each category one bit, 1 shifted left by its Kategori value, so K(a) | K(b) is a mask
// holding both. A value of 32 or more would not fit the 32-bit result.
constexpr quint32 K(Kategori k)
{
    return 1u << k;
}

// One name per Kategori value. Only the count is checked below, not that each name sits at its
// enum value. turler lists its rows grouped by category in this same order.
constexpr const char *anaKategoriAdlari[] = {
    "Fren Sistemi",          "Filtreler",           "Motor Parçaları",   "Süspansiyon ve Direksiyon",
    "Debriyaj ve Şanzıman",  "Ateşleme ve Elektrik", "Soğutma ve Klima",  "Aydınlatma",
    "Egzoz Sistemi",         "Triger ve Kayışlar",  "Madeni Yağlar ve Sıvılar", "Akü",
    "Silecek ve Aksesuar",
};
// Adding a category without a name, or a name without a category, stops the build here.
static_assert(std::size(anaKategoriAdlari) == KategoriSayisi);

// name, category, sub, second sub, unit, price range, package, minimum order, variants,
// vehicle-specific, weight
constexpr ParcaTuru turler[] = {
    {"Fren Balatası Ön", Fren, "Fren Balatası", "Ön Balata", "TAKIM", 900, 3200, 10, 1, "", true, 60},
    {"Fren Balatası Arka", Fren, "Fren Balatası", "Arka Balata", "TAKIM", 700, 2400, 10, 1, "", true, 45},
    {"Fren Diski Ön", Fren, "Fren Diski", "Ön Disk", "ADET", 1100, 4200, 2, 2, "", true, 40},
    {"Fren Diski Arka", Fren, "Fren Diski", "Arka Disk", "ADET", 900, 3300, 2, 2, "", true, 25},
    {"Fren Pabucu Arka", Fren, "Fren Pabucu ve Kampana", "Fren Pabucu", "TAKIM", 800, 2200, 5, 1, "", true, 15},
    {"Fren Kampanası Arka", Fren, "Fren Pabucu ve Kampana", "Fren Kampanası", "ADET", 900, 2600, 2, 1, "", true, 10},
    {"Fren Ana Merkezi", Fren, "Fren Hidroliği", "Ana Merkez", "ADET", 1800, 6000, 1, 1, "", true, 8},
    {"Fren Silindiri Arka", Fren, "Fren Hidroliği", "Tekerlek Silindiri", "ADET", 350, 900, 4, 1, "Sol|Sağ", true, 10},
    {"Fren Hortumu", Fren, "Fren Hidroliği", "Fren Hortumu", "ADET", 250, 800, 10, 1, "Ön Sol|Ön Sağ|Arka", true, 12},
    {"ABS Sensörü", Fren, "Fren Sensörleri", "ABS Sensörü", "ADET", 700, 2500, 1, 1, "Ön Sol|Ön Sağ|Arka Sol|Arka Sağ", true, 18},
    {"Balata Fişi", Fren, "Fren Sensörleri", "Balata Aşınma Fişi", "ADET", 90, 300, 10, 1, "Ön|Arka", true, 10},
    {"El Freni Teli", Fren, "El Freni", "El Freni Teli", "ADET", 300, 950, 5, 1, "Sol|Sağ|Orta", true, 8},

    {"Yağ Filtresi", Filtre, "Motor Filtreleri", "Yağ Filtresi", "ADET", 150, 650, 12, 1, "", true, 60},
    {"Hava Filtresi", Filtre, "Motor Filtreleri", "Hava Filtresi", "ADET", 250, 900, 12, 1, "", true, 50},
    {"Yakıt Filtresi", Filtre, "Motor Filtreleri", "Yakıt Filtresi", "ADET", 250, 1200, 12, 1, "", true, 35},
    {"Polen Filtresi", Filtre, "Kabin Filtreleri", "Polen Filtresi", "ADET", 200, 700, 12, 1, "Standart|Aktif Karbonlu", true, 40},
    {"Şanzıman Yağ Filtresi", Filtre, "Motor Filtreleri", "Şanzıman Filtresi", "ADET", 600, 1800, 6, 1, "", true, 6},

    {"Silindir Kapak Contası", MotorParcasi, "Conta ve Keçe", "Silindir Kapak Contası", "ADET", 600, 2500, 5, 1, "", true, 15},
    {"Külbütör Kapak Contası", MotorParcasi, "Conta ve Keçe", "Külbütör Contası", "ADET", 250, 900, 10, 1, "", true, 15},
    {"Krank Keçesi", MotorParcasi, "Conta ve Keçe", "Keçe", "ADET", 150, 450, 10, 1, "Ön|Arka", true, 12},
    {"Eksantrik Keçesi", MotorParcasi, "Conta ve Keçe", "Keçe", "ADET", 120, 400, 10, 1, "", true, 8},
    {"Motor Takozu", MotorParcasi, "Motor Takozu", "Motor Takozu", "ADET", 600, 2200, 2, 1, "Sağ|Sol|Arka", true, 25},
    {"Piston Segman Takımı", MotorParcasi, "Motor İç Parçaları", "Piston ve Segman", "TAKIM", 1800, 6500, 1, 1, "STD|0.50", true, 6},
    {"Subap Takımı", MotorParcasi, "Motor İç Parçaları", "Subap", "TAKIM", 1200, 4000, 1, 1, "Emme|Egzoz", true, 5},
    {"Turbo Hortumu", MotorParcasi, "Turbo ve Emme", "Turbo Hortumu", "ADET", 700, 2500, 2, 1, "", true, 8},
    {"Enjektör", MotorParcasi, "Yakıt Sistemi", "Enjektör", "ADET", 3500, 12000, 1, 1, "", true, 10},
    {"Gaz Kelebeği", MotorParcasi, "Turbo ve Emme", "Gaz Kelebeği", "ADET", 2500, 8000, 1, 1, "", true, 5},
    {"EGR Valfi", MotorParcasi, "Turbo ve Emme", "EGR Valfi", "ADET", 2500, 9000, 1, 1, "", true, 7},
    {"Yakıt Pompası", MotorParcasi, "Yakıt Sistemi", "Yakıt Pompası", "ADET", 2200, 7500, 1, 1, "", true, 7},

    {"Amortisör Ön", Suspansiyon, "Amortisör", "Ön Amortisör", "ADET", 1300, 4500, 2, 1, "Sol|Sağ", true, 40},
    {"Amortisör Arka", Suspansiyon, "Amortisör", "Arka Amortisör", "ADET", 1100, 3800, 2, 1, "Sol|Sağ", true, 30},
    {"Amortisör Takozu Ön", Suspansiyon, "Amortisör", "Amortisör Takozu", "ADET", 300, 1200, 4, 1, "", true, 18},
    {"Helezon Yay", Suspansiyon, "Yay", "Helezon Yay", "ADET", 700, 2200, 2, 1, "Ön|Arka", true, 14},
    {"Rot Başı", Suspansiyon, "Rot ve Rotil", "Rot Başı", "ADET", 250, 900, 10, 1, "Sol|Sağ", true, 30},
    {"Rotil", Suspansiyon, "Rot ve Rotil", "Rotil", "ADET", 350, 1100, 10, 1, "Sol|Sağ", true, 25},
    {"Rot Mili", Suspansiyon, "Rot ve Rotil", "Rot Mili", "ADET", 400, 1300, 10, 1, "", true, 15},
    {"Salıncak", Suspansiyon, "Salıncak", "Salıncak", "ADET", 900, 3500, 2, 1, "Ön Sol|Ön Sağ", true, 30},
    {"Salıncak Burcu", Suspansiyon, "Salıncak", "Salıncak Burcu", "ADET", 120, 450, 10, 2, "Ön|Arka", true, 15},
    {"Z Rot", Suspansiyon, "Stabilizatör", "Z Rot", "ADET", 250, 800, 10, 1, "Ön Sol|Ön Sağ", true, 20},
    {"Viraj Demir Lastiği", Suspansiyon, "Stabilizatör", "Viraj Lastiği", "ADET", 60, 250, 20, 2, "Ön|Arka", true, 15},
    {"Teker Rulmanı", Suspansiyon, "Rulman ve Aks", "Teker Rulmanı", "ADET", 700, 2800, 2, 1, "Ön|Arka", true, 30},
    {"Aks Körüğü", Suspansiyon, "Rulman ve Aks", "Aks Körüğü", "TAKIM", 150, 500, 10, 1, "Teker Tarafı|Şanzıman Tarafı", true, 15},
    {"Aks Kafası Dış", Suspansiyon, "Rulman ve Aks", "Aks Kafası", "ADET", 1500, 4500, 1, 1, "", true, 12},
    {"Direksiyon Kutusu", Suspansiyon, "Direksiyon", "Direksiyon Kutusu", "ADET", 8000, 25000, 1, 1, "", true, 4},
    {"Direksiyon Pompası", Suspansiyon, "Direksiyon", "Direksiyon Pompası", "ADET", 4500, 14000, 1, 1, "", true, 5},

    {"Debriyaj Seti", Debriyaj, "Debriyaj", "Debriyaj Seti", "TAKIM", 3500, 12000, 1, 1, "", true, 35},
    {"Debriyaj Rulmanı", Debriyaj, "Debriyaj", "Debriyaj Rulmanı", "ADET", 450, 1800, 5, 1, "", true, 15},
    {"Volan", Debriyaj, "Debriyaj", "Volan", "ADET", 6000, 22000, 1, 1, "Çift Kütleli|Tek Kütleli", true, 8},
    {"Debriyaj Teli", Debriyaj, "Debriyaj", "Debriyaj Teli", "ADET", 250, 700, 5, 1, "", true, 8},
    {"Debriyaj Alt Merkezi", Debriyaj, "Debriyaj Hidroliği", "Alt Merkez", "ADET", 500, 1500, 2, 1, "", true, 8},
    {"Debriyaj Üst Merkezi", Debriyaj, "Debriyaj Hidroliği", "Üst Merkez", "ADET", 500, 1600, 2, 1, "", true, 6},
    {"Şanzıman Takozu", Debriyaj, "Şanzıman", "Şanzıman Takozu", "ADET", 500, 1500, 2, 1, "", true, 10},

    {"Buji", Elektrik, "Ateşleme", "Buji", "ADET", 90, 450, 10, 4, "Nikel|İridyum|Platin", true, 30},
    {"Buji Kablosu Takımı", Elektrik, "Ateşleme", "Buji Kablosu", "TAKIM", 400, 1500, 5, 1, "", true, 10},
    {"Ateşleme Bobini", Elektrik, "Ateşleme", "Bobin", "ADET", 1200, 4000, 2, 1, "", true, 15},
    {"Kızdırma Bujisi", Elektrik, "Ateşleme", "Kızdırma Bujisi", "ADET", 250, 900, 10, 4, "", true, 12},
    {"Marş Motoru", Elektrik, "Marş ve Şarj", "Marş Motoru", "ADET", 6000, 18000, 1, 1, "", true, 8},
    {"Alternatör", Elektrik, "Marş ve Şarj", "Alternatör", "ADET", 7000, 22000, 1, 1, "", true, 8},
    {"Krank Sensörü", Elektrik, "Sensörler", "Krank Sensörü", "ADET", 600, 2000, 2, 1, "", true, 12},
    {"Oksijen Sensörü", Elektrik, "Sensörler", "Lambda Sensörü", "ADET", 1800, 5500, 1, 1, "Ön|Arka", true, 10},
    {"Hava Akış Metre", Elektrik, "Sensörler", "Hava Akış Metre", "ADET", 2500, 8000, 1, 1, "", true, 7},
    {"Cam Açma Motoru", Elektrik, "Konfor Elektriği", "Cam Motoru", "ADET", 1500, 4000, 1, 1, "Ön Sol|Ön Sağ", true, 6},

    {"Devirdaim Su Pompası", Sogutma, "Motor Soğutma", "Su Pompası", "ADET", 900, 3500, 2, 1, "", true, 25},
    {"Radyatör", Sogutma, "Motor Soğutma", "Radyatör", "ADET", 2500, 9000, 1, 1, "Manuel|Otomatik", true, 18},
    {"Termostat", Sogutma, "Motor Soğutma", "Termostat", "ADET", 300, 1200, 5, 1, "", true, 15},
    {"Radyatör Hortumu", Sogutma, "Motor Soğutma", "Hortum", "ADET", 250, 900, 5, 1, "Üst|Alt", true, 18},
    {"Fan Motoru", Sogutma, "Motor Soğutma", "Fan Motoru", "ADET", 1800, 6000, 1, 1, "", true, 8},
    {"Klima Kompresörü", Sogutma, "Klima", "Kompresör", "ADET", 12000, 35000, 1, 1, "", true, 5},
    {"Klima Radyatörü", Sogutma, "Klima", "Kondenser", "ADET", 3000, 9000, 1, 1, "", true, 6},
    {"Kalorifer Radyatörü", Sogutma, "Klima", "Kalorifer Peteği", "ADET", 1500, 4500, 1, 1, "", true, 6},
    {"Genleşme Kabı", Sogutma, "Motor Soğutma", "Yedek Su Deposu", "ADET", 400, 1400, 2, 1, "", true, 8},

    {"Far", Aydinlatma, "Far", "Ön Far", "ADET", 3500, 15000, 1, 1, "Sol|Sağ", true, 14},
    {"Stop Lambası", Aydinlatma, "Stop ve Sinyal", "Stop Lambası", "ADET", 1200, 4500, 1, 1, "Sol|Sağ", true, 12},
    {"Sis Farı", Aydinlatma, "Far", "Sis Farı", "ADET", 700, 2500, 2, 1, "Sol|Sağ", true, 8},
    {"Ayna Sinyali", Aydinlatma, "Stop ve Sinyal", "Sinyal", "ADET", 250, 800, 5, 1, "Sol|Sağ", true, 6},
    {"Ampul H7 12V 55W", Aydinlatma, "Ampul", "Far Ampulü", "ADET", 60, 350, 10, 1, "Standart|+%50 Işık|+%100 Işık|Uzun Ömür", false, 6},
    {"Ampul H4 12V 60/55W", Aydinlatma, "Ampul", "Far Ampulü", "ADET", 60, 350, 10, 1, "Standart|+%50 Işık|+%100 Işık|Uzun Ömür", false, 5},
    {"Ampul W5W 12V", Aydinlatma, "Ampul", "Sinyal Ampulü", "ADET", 15, 80, 10, 10, "Standart|LED", false, 3},
    {"Ampul P21W 12V", Aydinlatma, "Ampul", "Stop Ampulü", "ADET", 15, 80, 10, 10, "Standart|Uzun Ömür", false, 2},

    {"Egzoz Susturucu Arka", Egzoz, "Egzoz", "Susturucu", "ADET", 1200, 4500, 1, 1, "", true, 12},
    {"Egzoz Ara Borusu", Egzoz, "Egzoz", "Ara Boru", "ADET", 900, 3000, 1, 1, "", true, 8},
    {"Katalitik Konvertör", Egzoz, "Emisyon", "Katalizör", "ADET", 8000, 25000, 1, 1, "", true, 4},
    {"DPF Partikül Filtresi", Egzoz, "Emisyon", "DPF", "ADET", 15000, 45000, 1, 1, "", true, 3},
    {"Egzoz Manifold Contası", Egzoz, "Egzoz", "Egzoz Contası", "ADET", 60, 250, 10, 1, "", true, 8},
    {"Egzoz Askı Lastiği", Egzoz, "Egzoz", "Askı Lastiği", "ADET", 40, 150, 20, 2, "", true, 6},

    {"Triger Seti", Triger, "Triger", "Triger Seti", "TAKIM", 1800, 6500, 1, 1, "", true, 30},
    {"Triger Seti Devirdaimli", Triger, "Triger", "Triger Seti", "TAKIM", 3500, 11000, 1, 1, "", true, 18},
    {"Triger Kayışı", Triger, "Triger", "Triger Kayışı", "ADET", 500, 1800, 5, 1, "", true, 15},
    {"V Kayışı", Triger, "Kanallı Kayış", "V Kayışı", "ADET", 200, 800, 10, 1, "", true, 15},
    {"Alternatör Kayışı", Triger, "Kanallı Kayış", "V Kayışı", "ADET", 250, 900, 10, 1, "Klimalı|Klimasız", true, 15},
    {"Gergi Rulmanı", Triger, "Triger", "Gergi Rulmanı", "ADET", 500, 1800, 5, 1, "", true, 15},
    {"Avare Rulmanı", Triger, "Triger", "Avare Rulmanı", "ADET", 400, 1400, 5, 1, "", true, 10},
    {"Eksantrik Zincir Seti", Triger, "Zincir", "Zincir Seti", "TAKIM", 4000, 14000, 1, 1, "", true, 6},

    {"Motor Yağı 5W-30 4 Lt", Yag, "Motor Yağı", "Sentetik", "ADET", 1100, 2400, 4, 1, "C3|C2|A5/B5|Long Life", false, 10},
    {"Motor Yağı 10W-40 4 Lt", Yag, "Motor Yağı", "Yarı Sentetik", "ADET", 800, 1600, 4, 1, "Benzinli|Dizel", false, 8},
    {"Motor Yağı 5W-40 1 Lt", Yag, "Motor Yağı", "Sentetik", "ADET", 300, 650, 12, 1, "", false, 6},
    {"Motor Yağı 0W-20 4 Lt", Yag, "Motor Yağı", "Sentetik", "ADET", 1300, 2800, 4, 1, "", false, 4},
    {"Şanzıman Yağı 75W-90 1 Lt", Yag, "Şanzıman Yağı", "Manuel Şanzıman", "ADET", 350, 800, 12, 1, "", false, 5},
    {"Otomatik Şanzıman Yağı 1 Lt", Yag, "Şanzıman Yağı", "ATF", "ADET", 400, 950, 12, 1, "Dexron III|Dexron VI", false, 4},
    {"Antifriz 3 Lt", Yag, "Soğutma Sıvısı", "Antifriz", "ADET", 350, 800, 6, 1, "Kırmızı|Yeşil|Mavi", false, 5},
    {"Fren Hidroliği DOT 4 500 ml", Yag, "Fren Sıvısı", "Fren Hidroliği", "ADET", 120, 350, 24, 1, "", false, 4},

    {"Akü 12V 60Ah 540A", Aku, "Akü", "Binek Akü", "ADET", 3500, 6500, 1, 1, "", false, 6},
    {"Akü 12V 72Ah 680A", Aku, "Akü", "Binek Akü", "ADET", 4200, 7800, 1, 1, "", false, 5},
    {"Akü 12V 45Ah 400A", Aku, "Akü", "Binek Akü", "ADET", 2800, 5200, 1, 1, "", false, 4},
    {"Akü 12V 100Ah 800A", Aku, "Akü", "Ticari Akü", "ADET", 6000, 11000, 1, 1, "", false, 3},
    {"Akü 12V 70Ah 760A AGM", Aku, "Akü", "Start-Stop Akü", "ADET", 7000, 13000, 1, 1, "", false, 3},

    {"Silecek Süpürgesi Ön Takım", Aksesuar, "Silecek", "Ön Silecek", "TAKIM", 400, 1500, 10, 1, "", true, 20},
    {"Silecek Süpürgesi Arka", Aksesuar, "Silecek", "Arka Silecek", "ADET", 200, 600, 10, 1, "", true, 8},
    {"Paspas Takımı", Aksesuar, "İç Aksesuar", "Paspas", "TAKIM", 600, 2000, 5, 1, "Havuzlu|Halı", true, 8},
    {"Dikiz Ayna Camı", Aksesuar, "Kaporta", "Ayna Camı", "ADET", 300, 1000, 5, 1, "Sol|Sağ", true, 8},
    {"Kapı Kolu Dış", Aksesuar, "Kaporta", "Kapı Kolu", "ADET", 250, 900, 5, 1, "Ön Sol|Ön Sağ|Arka Sol|Arka Sağ", true, 8},
    {"Bagaj Amortisörü", Aksesuar, "Kaporta", "Bagaj Amortisörü", "ADET", 250, 700, 10, 2, "", true, 8},
};

// The mask of every category except Aydinlatma, Yag and Aku, used by the one brand row that lists
// it. Lighting, oils and batteries come only from brands whose own masks name them.
constexpr quint32 tumParcalar = K(Fren) | K(Filtre) | K(MotorParcasi) | K(Suspansiyon) | K(Debriyaj) | K(Elektrik)
                                | K(Sogutma) | K(Triger) | K(Aksesuar) | K(Egzoz);

// Each row holds a three-letter short code, the brand name, the company, a part-number pattern, a
// web address, two numbers, a K mask of categories and a final number. The five brand names
// demoMarkaKatalogu knows appear in the name column with the same spelling, which its exact
// comparison needs. Names with non-ASCII letters are stored here as UTF-8 bytes.
constexpr ParcaMarkasi markalar[] = {
    {"BSH", "BOSCH", "Robert Bosch GmbH", "0 986 ### ###", "https://www.boschaftermarket.com/tr/tr/", 1100, 2,
     K(Fren) | K(Filtre) | K(Elektrik) | K(Aksesuar) | K(Aku) | K(MotorParcasi), 30},
    {"VAL", "VALEO", "Valeo Service", "######", "https://www.valeoservice.com.tr/", 1050, 2,
     K(Debriyaj) | K(Elektrik) | K(Aydinlatma) | K(Sogutma) | K(Aksesuar) | K(Fren), 22},
    {"MAH", "MAHLE", "MAHLE Aftermarket", "LX ######", "https://www.mahle-aftermarket.com/", 1050, 2,
     K(Filtre) | K(MotorParcasi) | K(Sogutma), 14},
    {"MNN", "MANN-FILTER", "MANN+HUMMEL", "W ####/##", "https://www.mann-filter.com/tr/", 1080, 2, K(Filtre), 14},
    {"FLT", "FILTRON", "Filtron", "OP ######", "https://www.filtron.eu/", 850, 2, K(Filtre), 8},
    {"SAC", "SACHS", "ZF Aftermarket - Sachs", "3000 ### ###", "https://aftermarket.zf.com/tr/", 1100, 2,
     K(Debriyaj) | K(Suspansiyon), 14},
    {"LUK", "LUK", "Schaeffler - LuK", "6## #### ##", "https://www.schaeffler-aftermarket.com.tr/", 1100, 2,
     K(Debriyaj), 10},
    {"INA", "INA", "Schaeffler - INA", "530 #### ##", "https://www.schaeffler-aftermarket.com.tr/", 1050, 2,
     K(Triger) | K(Sogutma), 10},
    {"FAG", "FAG", "Schaeffler - FAG", "713 #### ##", "https://www.schaeffler-aftermarket.com.tr/", 1000, 2,
     K(Suspansiyon), 8},
    {"TRW", "TRW", "ZF Aftermarket - TRW", "GDB######", "https://aftermarket.zf.com/tr/", 1000, 2,
     K(Fren) | K(Suspansiyon), 16},
    {"LEM", "LEMFÖRDER", "ZF Aftermarket - Lemförder", "##### ##", "https://aftermarket.zf.com/tr/", 1150, 2,
     K(Suspansiyon), 10},
    {"BRE", "BREMBO", "Brembo S.p.A.", "09.####.##", "https://www.bremboparts.com/", 1200, 2, K(Fren), 10},
    {"ATE", "ATE", "Continental - ATE", "13.####-####.#", "https://www.ate-brakes.com/", 1100, 2, K(Fren), 8},
    {"TEX", "TEXTAR", "TMD Friction - Textar", "2######", "https://www.textar.com/", 1100, 2, K(Fren), 8},
    {"FER", "FERODO", "Ferodo", "FDB######", "https://www.ferodo.com/", 950, 2, K(Fren), 8},
    {"FEB", "FEBI BILSTEIN", "ferdinand bilstein", "######", "https://www.febi.com/tr/", 900, 2, tumParcalar, 26},
    {"SWG", "SWAG", "SWAG - bilstein group", "## ## ####", "https://www.swag.de/", 800, 2,
     K(Suspansiyon) | K(MotorParcasi) | K(Sogutma) | K(Triger) | K(Fren), 12},
    {"MEY", "MEYLE", "MEYLE AG", "###-###-####", "https://www.meyle.com/", 850, 2,
     K(Suspansiyon) | K(MotorParcasi) | K(Fren) | K(Sogutma), 12},
    {"SKF", "SKF", "SKF Vehicle Aftermarket", "VKBA ######", "https://www.vsm.skf.com/", 1050, 2,
     K(Triger) | K(Suspansiyon) | K(Sogutma), 10},
    {"GAT", "GATES", "Gates Corporation", "K######XS", "https://www.gates.com/", 1000, 1, K(Triger) | K(Sogutma), 10},
    {"CNT", "CONTITECH", "Continental - ContiTech", "CT######K1", "https://www.contitech.de/", 1000, 2, K(Triger), 8},
    {"DAY", "DAYCO", "Dayco", "KTB######", "https://www.dayco.com/", 950, 2, K(Triger) | K(Sogutma), 8},
    {"NGK", "NGK", "NGK Spark Plug", "######", "https://www.ngkntk.com/", 1000, 1, K(Elektrik), 10},
    {"DEN", "DENSO", "DENSO Corporation", "DSP-######", "https://www.denso-am.eu/", 1050, 1,
     K(Elektrik) | K(Sogutma) | K(Filtre), 10},
    {"HEL", "HELLA", "HELLA GmbH", "1EL ### ###-###", "https://www.hella.com/", 1100, 2,
     K(Aydinlatma) | K(Elektrik) | K(Sogutma), 12},
    {"OSR", "OSRAM", "OSRAM Automotive", "6#####-##", "https://www.osram.com.tr/", 1000, 2, K(Aydinlatma), 6},
    {"PHL", "PHILIPS", "Philips Automotive", "12######", "https://www.philips.com.tr/", 1000, 2, K(Aydinlatma), 6},
    {"DLP", "DELPHI", "Delphi Technologies", "LP######", "https://www.delphiautoparts.com/", 950, 1,
     K(Fren) | K(Elektrik) | K(MotorParcasi) | K(Suspansiyon), 10},
    {"MON", "MONROE", "Tenneco - Monroe", "G######", "https://www.monroe.com/", 1000, 2, K(Suspansiyon), 10},
    {"KYB", "KYB", "KYB Corporation", "3######", "https://www.kyb-europe.com/", 1000, 1, K(Suspansiyon), 10},
    {"BIL", "BILSTEIN", "Bilstein", "22-######", "https://www.bilstein.com/", 1300, 2, K(Suspansiyon), 6},
    {"PIE", "PIERBURG", "Rheinmetall - Pierburg", "7.#####.##.0", "https://www.ms-motorservice.com/", 1150, 2,
     K(MotorParcasi) | K(Sogutma), 6},
    {"NIS", "NISSENS", "Nissens", "######", "https://www.nissens.com/", 1000, 2, K(Sogutma), 8},
    {"ELR", "ELRING", "ElringKlinger", "###.###", "https://www.elring.com/", 1000, 2, K(MotorParcasi), 8},
    {"VRZ", "VICTOR REINZ", "Dana - Victor Reinz", "61-#####-##", "https://www.reinz.com/", 1000, 2,
     K(MotorParcasi), 6},
    {"COR", "CORTECO", "Corteco", "49######", "https://www.corteco.com/", 950, 2, K(MotorParcasi) | K(Suspansiyon), 6},
    {"MMR", "MAGNETI MARELLI", "Marelli Aftermarket", "0######0", "https://www.magnetimarelli-parts.com/", 950, 2,
     K(Elektrik) | K(Aydinlatma) | K(MotorParcasi) | K(Suspansiyon) | K(Egzoz), 10},
    {"BOS", "BOSAL", "Bosal", "###-###", "https://www.bosal.com/", 850, 2, K(Egzoz), 6},
    {"WLK", "WALKER", "Tenneco - Walker", "######", "https://www.walkerexhaust.com/", 950, 2, K(Egzoz), 5},
    {"CHM", "CHAMPION", "Champion - DRiV", "OE######", "https://www.championautoparts.com/", 850, 1,
     K(Elektrik) | K(Aksesuar), 5},
    {"TKN", "TEKNOROT", "Teknorot Otomotiv", "@-######", "https://www.teknorot.com/", 700, 0, K(Suspansiyon), 12},
    {"YMK", "YUMAK", "Yumak Fren Balataları", "YB-######", "https://www.yumak.com.tr/", 650, 0, K(Fren), 8},
    {"KAL", "KALE", "Kale Oto Radyatör", "######", "https://www.kaleoto.com/", 700, 0, K(Sogutma), 8},
    {"MTL", "MUTLU AKÜ", "Mutlu Akü ve Malzemeleri", "L#.##.###.@", "https://www.mutlu.com.tr/", 900, 0, K(Aku), 5},
    {"INC", "İNCİ AKÜ", "İnci GS Yuasa", "######", "https://www.incigs.com.tr/", 900, 0, K(Aku), 4},
    {"VRT", "VARTA", "Clarios - Varta", "5## ### ###", "https://www.varta-automotive.com.tr/", 1100, 2, K(Aku), 4},
    {"YGT", "YİĞİT AKÜ", "Yiğit Akü", "######", "https://www.yigitaku.com/", 800, 0, K(Aku), 3},
    {"CST", "CASTROL", "Castrol", "15######", "https://www.castrol.com/tr_tr/", 1050, 1, K(Yag), 5},
    {"SHL", "SHELL", "Shell Lubricants", "550######", "https://www.shell.com.tr/", 1000, 1, K(Yag), 5},
    {"MOT", "MOTUL", "Motul", "1######", "https://www.motul.com/tr/", 1100, 2, K(Yag), 4},
    {"TOT", "TOTAL", "TotalEnergies Lubricants", "2######", "https://www.totalenergies.com.tr/", 950, 2, K(Yag), 4},
    {"POF", "PETROL OFİSİ", "Petrol Ofisi Madeni Yağlar", "PO-######", "https://www.petrolofisi.com.tr/", 800, 0,
     K(Yag), 4},
    {"OPT", "OPET", "Opet Fuchs", "OF-######", "https://www.opetfuchs.com.tr/", 800, 0, K(Yag), 3},
};

// Each row holds the make, a platform group, a part-number pattern, two numbers and a models
// string. The group indexes motorlar, so makes that share a group share an engine list. The groups
// used run from 1 to 12, all inside motorlar, whose entry 0 is empty. A models string holds
// '|'-separated 'name;years' entries. The years are either 'from-to' or 'from-', with nothing
// after the dash for a model with no end year, as in 'A;2012-' next to 'B;2008-2016'.
constexpr AracMarkasi araclar[] = {
    {"Renault", 1, "82 00 ### ###", 950, 16,
     "Clio III;2005-2012|Clio IV;2012-2019|Clio V;2019-|Megane III;2008-2016|Megane IV;2016-|Fluence;2010-2016|"
     "Symbol;2008-2013|Kangoo II;2008-|Captur;2013-2019"},
    {"Dacia", 1, "60 01 ### ###", 850, 7, "Sandero II;2012-2020|Logan II;2012-2020|Duster;2010-2017|Duster II;2018-"},
    {"Fiat", 2, "5#######", 850, 14,
     "Egea;2015-|Linea;2007-2018|Doblo II;2010-|Fiorino;2007-|Punto Evo;2009-2015|Palio;1997-2012"},
    {"Ford", 3, "1 ### ###", 1000, 11,
     "Focus II;2004-2011|Focus III;2011-2018|Focus IV;2018-|Fiesta VI;2008-2017|Transit Custom;2012-|"
     "Transit Connect;2013-|Courier;2014-"},
    {"Volkswagen", 4, "#K0 ### ### @", 1150, 12,
     "Golf VI;2008-2012|Golf VII;2012-2020|Passat B7;2010-2014|Passat B8;2014-|Polo V;2009-2017|Jetta;2011-2018|"
     "Caddy III;2004-2015|Transporter T5;2003-2015"},
    {"Skoda", 4, "#Z0 ### ### @", 1050, 4, "Octavia III;2013-2020|Superb II;2008-2015|Fabia II;2007-2014"},
    {"Seat", 4, "#P0 ### ### @", 1050, 3, "Leon III;2012-2020|Ibiza IV;2008-2017"},
    {"Audi", 4, "8V0 ### ### @", 1300, 3, "A3 8V;2012-2020|A4 B8;2007-2015"},
    {"Opel", 5, "9# ### ###", 950, 8,
     "Astra H;2004-2010|Astra J;2009-2015|Corsa D;2006-2014|Corsa E;2014-2019|Insignia A;2008-2017|Vectra C;2002-2008"},
    {"Toyota", 6, "04465-#####", 1100, 9,
     "Corolla E150;2007-2013|Corolla E170;2013-2019|Corolla E210;2019-|Auris;2007-2018|Yaris;2011-2020|C-HR;2016-"},
    {"Hyundai", 7, "#####-#####", 950, 8, "i20;2014-2020|Accent Blue;2011-2019|i30;2012-2017|Tucson;2015-2020"},
    {"Kia", 7, "#####-@####", 950, 4, "Ceed;2012-2018|Sportage;2016-2021|Rio;2011-2017"},
    {"Peugeot", 8, "16 ### ### 80", 1000, 7, "301;2012-|308;2013-|3008;2016-|Partner Tepee;2008-2018|208;2012-2019"},
    {"Citroen", 8, "98 ### ### 80", 1000, 5, "C-Elysee;2012-|C4;2010-2018|Berlingo II;2008-2018|C3;2016-"},
    {"Mercedes-Benz", 9, "A ### ### ## ##", 1500, 4,
     "C-Serisi W204;2007-2014|C-Serisi W205;2014-2021|E-Serisi W212;2009-2016|Sprinter;2006-2018|Vito W639;2003-2014"},
    {"BMW", 10, "## ## # ### ###", 1500, 3, "3 Serisi F30;2011-2019|5 Serisi F10;2010-2017|1 Serisi F20;2011-2019"},
    {"Honda", 11, "#####-@@@-@##", 1100, 4, "Civic FB7;2012-2016|Civic FC5;2016-2021|CR-V;2012-2017"},
    {"Nissan", 12, "D1060-#####", 1050, 3, "Qashqai J11;2013-|Micra K12;2003-2010"},
};

// Engines per platform group.
constexpr const char *motorlar[] = {
    "",
    "1.2 16V|1.5 dCi|0.9 TCe|1.6 16V|1.3 TCe",         // Renault, Dacia
    "1.3 Multijet|1.4 Fire|1.6 Multijet|1.4 T-Jet",    // Fiat
    "1.6 TDCi|1.5 TDCi|1.0 EcoBoost|1.6 Ti-VCT",       // Ford
    "1.6 TDI|2.0 TDI|1.4 TSI|1.2 TSI|1.0 TSI",         // VAG
    "1.3 CDTI|1.6 CDTI|1.4 Turbo|1.6 16V",             // Opel
    "1.33 VVT-i|1.6 VVT-i|1.4 D-4D|1.8 Hybrid",        // Toyota
    "1.4 MPI|1.6 CRDi|1.4 CRDi|1.0 T-GDI",             // Hyundai, Kia
    "1.6 HDi|1.5 BlueHDi|1.2 PureTech|1.6 VTi",        // PSA
    "1.6 Benzin|2.1 CDI|2.2 CDI|1.8 Kompressor",       // Mercedes-Benz
    "320d|316i|520d|118i",                             // BMW
    "1.6 i-VTEC|1.6 i-DTEC|2.0 i-VTEC",                // Honda
    "1.5 dCi|1.6 dCi|1.2 DIG-T|1.3 DIG-T",             // Nissan
};

// Each row holds the city, its region, a three-digit code, a '|'-separated district list and a
// final number. The same district name appears under more than one city (Edremit, Yenişehir,
// Merkez), so a district alone does not identify its city.
constexpr Sehir iller[] = {
    {"İstanbul", "Marmara", "212",
     "Bağcılar|İkitelli|Bayrampaşa|Esenyurt|Zeytinburnu|Maltepe|Kartal|Ümraniye|Pendik|Kadıköy", 18},
    {"Ankara", "İç Anadolu", "312", "Ostim|Yenimahalle|Çankaya|Keçiören|Etimesgut|Sincan|Mamak", 9},
    {"İzmir", "Ege", "232", "Bornova|Karşıyaka|Buca|Konak|Çiğli|Bayraklı", 7},
    {"Bursa", "Marmara", "224", "Osmangazi|Nilüfer|Yıldırım|İnegöl", 5},
    {"Antalya", "Akdeniz", "242", "Muratpaşa|Kepez|Konyaaltı|Alanya|Manavgat", 4},
    {"Konya", "İç Anadolu", "332", "Selçuklu|Karatay|Meram", 4},
    {"Adana", "Akdeniz", "322", "Seyhan|Yüreğir|Çukurova|Ceyhan", 3},
    {"Gaziantep", "Güneydoğu Anadolu", "342", "Şahinbey|Şehitkamil|Nizip", 3},
    {"Kocaeli", "Marmara", "262", "İzmit|Gebze|Körfez|Derince", 3},
    {"Kayseri", "İç Anadolu", "352", "Melikgazi|Kocasinan|Talas", 2},
    {"Eskişehir", "İç Anadolu", "222", "Odunpazarı|Tepebaşı", 2},
    {"Sakarya", "Marmara", "264", "Adapazarı|Serdivan|Hendek", 2},
    {"Samsun", "Karadeniz", "362", "İlkadım|Atakum|Bafra", 2},
    {"Trabzon", "Karadeniz", "462", "Ortahisar|Akçaabat|Of", 2},
    {"Diyarbakır", "Güneydoğu Anadolu", "412", "Bağlar|Kayapınar|Yenişehir", 2},
    {"Mersin", "Akdeniz", "324", "Yenişehir|Mezitli|Tarsus|Toroslar", 2},
    {"Denizli", "Ege", "258", "Pamukkale|Merkezefendi|Çivril", 2},
    {"Manisa", "Ege", "236", "Yunusemre|Şehzadeler|Akhisar|Turgutlu", 2},
    {"Balıkesir", "Marmara", "266", "Altıeylül|Karesi|Bandırma|Edremit", 2},
    {"Malatya", "Doğu Anadolu", "422", "Battalgazi|Yeşilyurt", 1},
    {"Erzurum", "Doğu Anadolu", "442", "Yakutiye|Palandöken|Aziziye", 1},
    {"Van", "Doğu Anadolu", "432", "İpekyolu|Tuşba|Edremit", 1},
    {"Tekirdağ", "Marmara", "282", "Süleymanpaşa|Çorlu|Çerkezköy", 2},
    {"Hatay", "Akdeniz", "326", "Antakya|İskenderun|Dörtyol", 1},
    {"Aydın", "Ege", "256", "Efeler|Nazilli|Söke", 1},
    {"Muğla", "Ege", "252", "Menteşe|Bodrum|Fethiye", 1},
    {"Şanlıurfa", "Güneydoğu Anadolu", "414", "Haliliye|Eyyübiye|Siverek", 1},
    {"Kahramanmaraş", "Akdeniz", "344", "Onikişubat|Dulkadiroğlu|Elbistan", 1},
    {"Afyonkarahisar", "Ege", "272", "Merkez|Sandıklı|Bolvadin", 1},
    {"Sivas", "İç Anadolu", "346", "Merkez|Şarkışla", 1},
};

} // namespace

// The arrays are namespace-scope constexpr, so the returned span stays valid for the whole run and
// nothing is copied. The same holds for the four functions below. This one gives the 13 main
// category names.
std::span<const char *const> anaKategoriler()
{
    return anaKategoriAdlari;
}

// Part types in table order. Per the field comment, the row for Fren Diski Ön reads: category
// Fren, sub "Fren Diski", second sub "Ön Disk", unit ADET, prices 1100 to 4200, package 2, minimum
// order 2, no variants, vehicle-specific, weight 40. The unit is always ADET or TAKIM, and a
// second sub such as "Keçe" or "V Kayışı" can repeat across types. The vehicle-specific flag is
// false only for the bulbs, the oils and fluids, and the batteries.
std::span<const ParcaTuru> parcaTurleri()
{
    return turler;
}

// Brand rows in table order, with fields as raw UTF-8 C strings.
std::span<const ParcaMarkasi> parcaMarkalari()
{
    return markalar;
}

// Car makes in table order; a row's group is the argument aracMotorlari expects.
std::span<const AracMarkasi> aracMarkalari()
{
    return araclar;
}

// Cities in table order, with each city's districts still held as one '|'-separated string.
std::span<const Sehir> sehirler()
{
    return iller;
}

QString aracMotorlari(int grup)
{
    // Group 0 is the empty entry, and a negative group or one past the table also yields an empty
    // string instead of reading out of bounds. Group 4 gives the '|'-separated string of five
    // engines shared by the four makes in that group.
    return QString::fromUtf8(grup >= 0 && grup < int(std::size(motorlar)) ? motorlar[grup] : "");
}

QStringList bol(const char *metin)
{
    // The literals hold Turkish letters as UTF-8, so they are decoded with fromUtf8.
    const QString s = QString::fromUtf8(metin);
    // QString::split on an empty string yields one empty entry. Testing isEmpty first gives an
    // empty list instead, so an entry with no variants has zero items. Empty parts elsewhere are
    // kept: 'A||B' gives three entries and 'A|' gives two.
    return s.isEmpty() ? QStringList() : s.split(QLatin1Char('|'));
}

// Each use defines a function that returns a list split by bol on its first call and kept in a
// function-local static. Later calls return the same object, and C++ runs that initialisation only
// once even when first calls are concurrent. The text must be valid at the first call, which the
// string literals below always are.
#define DEMO_LISTE(ad, metin)                                                                                          \
    const QStringList &ad()                                                                                            \
    {                                                                                                                  \
        static const QStringList l = bol(metin);                                                                       \
        return l;                                                                                                      \
    }

// Each list keeps its written order, so index n always names the same entry. sirketTurleri ends
// with a '|', so the last of its six entries is the empty string.
DEMO_LISTE(erkekAdlari, "Ahmet|Mehmet|Mustafa|Ali|Hüseyin|Hasan|İbrahim|Murat|Ömer|Emre|Burak|Serkan|Selim|Cem|Kemal|"
                        "Okan|Tolga|Volkan|Yusuf|Osman|Erkan|Barış|Uğur|Gökhan|Onur|Halil|Ramazan|Şükrü|Çağrı|İsmail")
DEMO_LISTE(kadinAdlari, "Ayşe|Fatma|Zeynep|Elif|Esra|Merve|Gülşen|Özlem|Şule|Derya|Çağla|İrem|Ebru|Sevgi|Hülya|Nur")
DEMO_LISTE(soyadlari, "Yılmaz|Kaya|Demir|Şahin|Çelik|Yıldız|Yıldırım|Öztürk|Aydın|Özdemir|Arslan|Doğan|Kılıç|Aslan|"
                      "Çetin|Kara|Koç|Kurt|Özkan|Şimşek|Polat|Özer|Erdoğan|Güneş|Akın|Tekin|Aksoy|Uçar|Karaca|Bulut|"
                      "Güler|Türkmen|Çakır|Ateş|Bozkurt|Keskin|Ünal|Işık|Avcı|Sarı|Korkmaz|Tunç|Başaran|Ekinci|Uysal|"
                      "Gündoğdu|Bayram|Akbulut|Duman|Özgür")
DEMO_LISTE(firmaKokleri, "Anadolu|Marmara|Ege|Akdeniz|Karadeniz|Başkent|Güven|Yıldız|Doğuş|Mavi|Kartal|Şimşek|Öz|Can|"
                         "Ekol|Birlik|Uğur|Özgür|Hedef|Pınar|Seçkin|Tuna|Meriç|Fırat|Dicle|Toros|Uludağ|Erciyes|"
                         "Kaçkar|Çağdaş|Gür|Aktaş|Ergün|Gökçe|Ilgaz|Sönmez")
DEMO_LISTE(isKollari, "Oto Yedek Parça|Otomotiv|Oto Servis|Oto Elektrik|Fren ve Debriyaj|Oto Sanayi|Rot Balans|"
                      "Motor Yenileme|Oto Aksesuar|Yedek Parça ve Servis|Otomotiv Yedek Parça|Oto Tamir")
DEMO_LISTE(sirketTurleri, "Ltd. Şti.|San. ve Tic. Ltd. Şti.|A.Ş.|Tic. Ltd. Şti.|San. Tic. A.Ş.|")
DEMO_LISTE(caddeler, "Atatürk|Cumhuriyet|İstiklal|Gazi|İnönü|Fevzi Çakmak|Mimar Sinan|Mevlana|Yavuz Selim|Sanayi|"
                     "Ticaret|Barbaros|Kazım Karabekir|Menderes|Necip Fazıl|Hürriyet")
DEMO_LISTE(mahalleler, "Yeni|Merkez|Fatih|Yavuz Selim|Barbaros|Hürriyet|Cumhuriyet|Zafer|Sanayi|Organize|Esentepe|"
                       "Gülbahar|Yıldıztepe|Karşıyaka")
DEMO_LISTE(bankalar, "Ziraat Bankası|Türkiye İş Bankası|Garanti BBVA|Yapı Kredi|Akbank|Halkbank|VakıfBank|QNB|"
                     "Denizbank|TEB")
DEMO_LISTE(kargoFirmalari, "Yurtiçi Kargo|Aras Kargo|MNG Kargo|Sürat Kargo|PTT Kargo|Kendi Aracımız")
DEMO_LISTE(urunNotlari, "Sağ ve sol için takım halinde kullanılması tavsiye edilir.|"
                        "ABS'li araçlar için uygundur.|Montajda yeni bağlantı cıvataları kullanınız.|"
                        "Sipariş öncesi şasi numarası ile kontrol ediniz.|Sensör kablosu dahildir.|"
                        "Klimalı araçlarda farklı ölçü kullanılır, kataloğu kontrol ediniz.|"
                        "Orijinal ambalajında, faturasıyla iade kabul edilir.|"
                        "Üretici tarafından revize edilmiştir; eski kod ile uyumludur.|"
                        "Montaj seti ayrıca satılır.|Ürün ağır yük sınıfındadır, kargo ücreti farklı hesaplanır.")

QString trBuyuk(const QString &metin)
{
    // QString::toUpper maps without a locale, turning both 'i' and 'ı' into 'I'. Swapping them
    // first for 'İ' and 'I' keeps the Turkish pair apart, so 'izmir' becomes 'İZMİR' and 'ılık'
    // becomes 'ILIK'. The replacement must come before toUpper, because afterwards the two
    // lowercase letters can no longer be told apart.
    QString s = metin;
    s.replace(QChar(u'i'), QChar(u'İ'));
    s.replace(QChar(u'ı'), QChar(u'I'));
    return s.toUpper();
}

QString adresAdi(const QString &metin)
{
    // engChange runs before toLower, so the filter below sees only lowercase text. For input
    // engChange leaves unchanged, 'Oto Sanayi 2' gives 'otosanayi2'.
    const QString katli = engChange(metin).toLower();
    QString sonuc;
    // Only ASCII a–z and 0–9 pass, compared by code unit. Any other character still present after
    // engChange, including spaces and punctuation, is dropped, and input with none of these
    // characters gives an empty string.
    for (const QChar c : katli)
        if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))
            sonuc.append(c);
    return sonuc;
}

} // namespace demo
