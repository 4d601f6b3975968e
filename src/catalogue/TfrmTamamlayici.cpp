/*
 * Edits complementary product groups and their members in two side-by-side tables, each backed by
 * a DuzenlemeListesi holding the rows and the row in editing. The constructor installs the list
 * callbacks (group saver, member new-row approval, value change and member saver) that do the
 * database work through TamamlayiciOkumalari. Because of this, posting from a button, from leaving
 * a row or from a lookup all pass the same checks. Moving the focused group row posts any pending
 * group edit and then reloads the right table through uyeleriAc; m_uyeGrubu keeps that reload from
 * repeating for the same row. Data loads on the first show only.
 */
#include "catalogue/TfrmTamamlayici.h"

#include "catalogue/DuzenlemeListesi.h"
#include "catalogue/TamamlayiciOkumalari.h"
#include "common/Mesajlar.h"
#include "session/Oturum.h"
#include "ui/Simgeler.h"
#include "ui/UygulamaHatasi.h"
#include "ui/rehber/TRehber.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// A column whose cells carry an ellipsis button at their right end; a click on it runs the
// owner's command for that row.
class UcNoktaDelegesi : public QStyledItemDelegate
{
public:
    UcNoktaDelegesi(std::function<void(int satir)> komut, QObject *parent)
        : QStyledItemDelegate(parent), m_komut(std::move(komut))
    {
    }

    // The button is 20 px wide and sits 1 px in from the right, top and bottom edges; for a cell
    // spanning x 0..179 it covers x 158..177. paint and editorEvent both use this, so the drawn
    // button and the clickable area always match.
    static QRect dugmeAlani(const QRect &hucre) { return QRect(hucre.right() - 21, hucre.top() + 1, 20, hucre.height() - 2); }

    void paint(QPainter *p, const QStyleOptionViewItem &secenek, const QModelIndex &index) const override
    {
        QStyleOptionViewItem o = secenek;
        // The text is cut 22 px short of the right edge so it does not run under the button, which
        // is placed from the unshrunk rect.
        o.rect.setRight(o.rect.right() - 22);
        QStyledItemDelegate::paint(p, o, index);
        QStyleOptionButton d;
        d.rect = dugmeAlani(secenek.rect);
        d.text = QStringLiteral("…");
        d.state = QStyle::State_Enabled | QStyle::State_Raised;
        QApplication::style()->drawControl(QStyle::CE_PushButton, &d, p);
    }

    bool editorEvent(QEvent *olay, QAbstractItemModel *model, const QStyleOptionViewItem &secenek,
                     const QModelIndex &index) override
    {
        // Only a release inside the button runs the command, and returning true consumes that
        // release; clicks elsewhere in the cell get the normal handling.
        if (olay->type() == QEvent::MouseButtonRelease
            && dugmeAlani(secenek.rect).contains(static_cast<QMouseEvent *>(olay)->position().toPoint())) {
            m_komut(index.row());
            return true;
        }
        return QStyledItemDelegate::editorEvent(olay, model, secenek, index);
    }

private:
    std::function<void(int)> m_komut;
};

// Builds one of the two grids: whole-row single selection, and any key press starts editing the
// current cell.
QTableView *tablo(const char *ad, DuzenlemeListesi *model, QWidget *parent)
{
    auto *t = new QTableView(parent);
    t->setObjectName(ad);
    t->setModel(model);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                       | QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    t->setAlternatingRowColors(true);
    t->horizontalHeader()->setFixedHeight(25);
    t->horizontalHeader()->setHighlightSections(false);
    t->verticalHeader()->setFixedWidth(22);
    t->verticalHeader()->setDefaultSectionSize(24);
    return t;
}

} // namespace

TfrmTamamlayici::TfrmTamamlayici(Oturum &oturum, QWidget *parent) : QDialog(parent), m_oturum(oturum)
{
    setObjectName("TfrmTamamlayici");
    setWindowTitle(QStringLiteral("Tamamlayıcı Grup Stok Tanımlama"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setWindowState(Qt::WindowMaximized);
    resize(1200, 700);
    // Default lookup: the program's lookup dialog for the given kind on the company database.
    // sonuc stays empty when nothing is picked, which both lookup methods treat as no choice;
    // setRehber replaces this.
    m_rehber = [this](int tur) {
        QString sonuc;
        TRehber::RehberCreate(static_cast<TRehberListType>(tur), false, sonuc, {}, m_oturum.dbSirket());
        return sonuc;
    };

    m_gruplar = new DuzenlemeListesi({QStringLiteral("Tamamlayıcı Ürün Grubu")}, {true},
                                     QStringLiteral("Yeni Kayıt Ekleyiniz.."), this);
    m_uyeler = new DuzenlemeListesi({QStringLiteral("Stok Kodu"), QStringLiteral("Stok Adi")}, {true, false},
                                    QStringLiteral("Yeni Kayıt Ekleyiniz..."), this);

    auto *yatay = new QHBoxLayout(this);
    // Builds a titled box with the grid and an empty button row; the grid pointer is written
    // through the reference into m_grdGrup or m_grdUye, which everything below uses.
    auto bolum = [&](const QString &baslik, QTableView *&gorunum, const char *ad, DuzenlemeListesi *model) {
        auto *kutu = new QWidget(this);
        auto *dikey = new QVBoxLayout(kutu);
        dikey->setContentsMargins(0, 0, 0, 0);
        auto *etiket = new QLabel(baslik, kutu);
        etiket->setStyleSheet(QStringLiteral("QLabel { background: #2f5d8a; color: white; font-weight: bold;"
                                             " padding: 5px 8px; }"));
        dikey->addWidget(etiket);
        gorunum = tablo(ad, model, kutu);
        dikey->addWidget(gorunum, 1);
        auto *gezgin = new QHBoxLayout;
        gezgin->setSpacing(2);
        dikey->addLayout(gezgin);
        return std::pair{kutu, gezgin};
    };
    auto [grupKutusu, grupGezgini] = bolum(QStringLiteral("Tamamlayıcı Gruplar"), m_grdGrup, "grdGrup", m_gruplar);
    auto [uyeKutusu, uyeGezgini] = bolum(QStringLiteral("Grubun Ürünleri"), m_grdUye, "grdUye", m_uyeler);
    yatay->addWidget(grupKutusu, 2);
    yatay->addWidget(uyeKutusu, 3);

    // The buttons are found again only by object name via findChild, so these names must match the
    // connect calls below; a mismatch gives a null sender and no connection.
    grupGezgini->addWidget(dugme("btnGrupEkle", "list-add", QStringLiteral("Ekle"), grupKutusu));
    grupGezgini->addWidget(dugme("btnGrupSil", "list-remove", QStringLiteral("Sil"), grupKutusu));
    grupGezgini->addWidget(dugme("btnGrupKaydet", "dialog-ok", QStringLiteral("Kaydet"), grupKutusu));
    grupGezgini->addWidget(dugme("btnGrupVazgec", "dialog-cancel", QStringLiteral("Vazgeç"), grupKutusu));
    grupGezgini->addStretch();
    uyeGezgini->addWidget(dugme("btnUyeSil", "list-remove", QStringLiteral("Sil"), uyeKutusu));
    uyeGezgini->addWidget(dugme("btnUyeKaydet", "dialog-ok", QStringLiteral("Kaydet"), uyeKutusu));
    uyeGezgini->addWidget(dugme("btnUyeVazgec", "dialog-cancel", QStringLiteral("Vazgeç"), uyeKutusu));
    uyeGezgini->addStretch();
    connect(findChild<QPushButton *>("btnGrupEkle"), &QPushButton::clicked, this, &TfrmTamamlayici::grupEkle);
    connect(findChild<QPushButton *>("btnGrupSil"), &QPushButton::clicked, this, &TfrmTamamlayici::grupSil);
    connect(findChild<QPushButton *>("btnGrupKaydet"), &QPushButton::clicked, this, &TfrmTamamlayici::grupKaydet);
    connect(findChild<QPushButton *>("btnGrupVazgec"), &QPushButton::clicked, this, &TfrmTamamlayici::grupVazgec);
    connect(findChild<QPushButton *>("btnUyeSil"), &QPushButton::clicked, this, &TfrmTamamlayici::uyeSil);
    connect(findChild<QPushButton *>("btnUyeKaydet"), &QPushButton::clicked, this, &TfrmTamamlayici::uyeKaydet);
    connect(findChild<QPushButton *>("btnUyeVazgec"), &QPushButton::clicked, this, &TfrmTamamlayici::uyeVazgec);

    m_grdGrup->setItemDelegateForColumn(0, new UcNoktaDelegesi([this](int) { grupRehberi(); }, this));
    m_grdUye->setItemDelegateForColumn(0, new UcNoktaDelegesi([this](int satir) {
        // The clicked row is made current first because uyeRehberi works on the current row; this
        // change can also post another member row being edited, through the handler below.
        m_grdUye->setCurrentIndex(m_uyeler->index(satir, 0));
        uyeRehberi();
    }, this));
    m_grdGrup->horizontalHeader()->setStretchLastSection(true);
    m_grdUye->setColumnWidth(0, 180);
    m_grdUye->horizontalHeader()->setStretchLastSection(true);

    // A group with an empty name is not written.
    m_gruplar->setKaydedici([this](DuzenlemeListesi::Satir &satir, const DuzenlemeListesi::Satir &) {
        // Trimming first makes a name of only spaces count as empty, and returning false refuses
        // the post. A row with a valid key is updated; otherwise the group is inserted and its new
        // key is stored in the row, which is what makes seciliGrupId non-zero for it. The trimmed
        // text is written back so the grid shows what was stored.
        const QString aciklama = satir.degerler.value(0).trimmed();
        if (aciklama.isEmpty())
            return false;
        Baglanti &db = m_oturum.dbSirket();
        if (satir.anahtar.isValid())
            TamamlayiciOkumalari::grupGuncelle(db, satir.anahtar.toInt(), aciklama);
        else
            satir.anahtar = TamamlayiciOkumalari::grupEkle(db, aciklama);
        satir.degerler[0] = aciklama;
        return true;
    });
    // A member needs a written group.
    m_uyeler->setYeniSatirOnayi([this] {
        // A member can only be started under a group that has a key; an unsaved new group gives 0
        // here.
        if (seciliGrupId() > 0)
            return true;
        MesajGoster(QStringLiteral("Tamamlayıcı Grubunu tanımlamalısınız..."), MesajTuru::Dikkat);
        return false;
    });
    m_uyeler->setDegerDegisti([this](DuzenlemeListesi::Satir &satir, int kolon) {
        // Only an edit of the code column refreshes the name column.
        if (kolon == 0)
            satir.degerler[1] = TamamlayiciOkumalari::stokAdi(m_oturum.dbSirket(), satir.degerler.at(0).trimmed());
    });
    // An empty code or one the catalogue lacks is not written.
    m_uyeler->setKaydedici([this](DuzenlemeListesi::Satir &satir, const DuzenlemeListesi::Satir &eski) {
        // The typed code is first resolved against the catalogue. The row is refused when that
        // yields nothing or when no saved group is focused. The old key (empty for a new row)
        // tells uyeKaydet which member this row replaces, and a false return also refuses.
        const QString kod = TamamlayiciOkumalari::katalogKodu(m_oturum.dbSirket(), satir.degerler.value(0).trimmed());
        const int grup = seciliGrupId();
        if (kod.isEmpty() || grup <= 0)
            return false;
        const QString eskiKod = eski.anahtar.isValid() ? eski.anahtar.toString() : QString();
        if (!TamamlayiciOkumalari::uyeKaydet(m_oturum.dbSirket(), grup, kod, eskiKod))
            return false;
        // On success the key and the shown code become the catalogue's code, and the name is read
        // again for that code.
        satir.anahtar = kod;
        satir.degerler[0] = kod;
        satir.degerler[1] = TamamlayiciOkumalari::stokAdi(m_oturum.dbSirket(), kod);
        return true;
    });

    connect(m_grdGrup->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &simdiki, const QModelIndex &onceki) {
                // Leaving a group row posts it (a refused post keeps the focus on it).
                if (m_gruplar->duzenlemede() && m_gruplar->duzenlenenSatir() != simdiki.row()) {
                    // A save that throws is reported and counts as refused.
                    bool kaydedildi = false;
                    try {
                        kaydedildi = m_gruplar->kaydet();
                    } catch (...) {
                        UygulamaHatasi(this, std::current_exception());
                    }
                    if (!kaydedildi && onceki.isValid()) {
                        const int geri = m_gruplar->duzenlenenSatir();
                        // Focus goes back to the edited row through a queued call, so it runs
                        // after this row change has finished rather than inside its own signal.
                        // Returning skips the member reload for the row the user tried to reach.
                        QMetaObject::invokeMethod(this, [this, geri] { m_grdGrup->setCurrentIndex(m_gruplar->index(geri, 0)); },
                                                  Qt::QueuedConnection);
                        return;
                    }
                }
                // Members reload only when the row differs from the one last loaded.
                if (simdiki.row() != m_uyeGrubu)
                    uyeleriAc();
            });
    // Leaving a member row posts it; a refused post leaves it in editing.
    connect(m_grdUye->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &simdiki) {
        // Unlike the group grid, focus is not pulled back after a refused or failed post.
        if (m_uyeler->duzenlemede() && m_uyeler->duzenlenenSatir() != simdiki.row()) {
            try {
                m_uyeler->kaydet();
            } catch (...) {
                UygulamaHatasi(this, std::current_exception());
            }
        }
    });
    connect(m_uyeler, &DuzenlemeListesi::durumDegisti, this, [this] { m_grdUye->viewport()->update(); });
}

// autoDefault is off so pressing Enter in the dialog does not trigger this button.
QPushButton *TfrmTamamlayici::dugme(const char *ad, const char *simge, const QString &ipucu, QWidget *yer)
{
    auto *d = new QPushButton(Simgeler::simge(QLatin1String(simge)), ipucu, yer);
    d->setObjectName(ad);
    d->setToolTip(ipucu);
    d->setAutoDefault(false);
    return d;
}

void TfrmTamamlayici::showEvent(QShowEvent *olay)
{
    QDialog::showEvent(olay);
    // Later shows keep the rows and any edits as they are.
    if (m_yuklendi)
        return;
    m_yuklendi = true;
    gruplariAc();
}

void TfrmTamamlayici::gruplariAc()
{
    try {
        QList<DuzenlemeListesi::Satir> satirlar;
        for (const TamamlayiciOkumalari::Grup &g : TamamlayiciOkumalari::gruplar(m_oturum.dbSirket()))
            satirlar << DuzenlemeListesi::Satir{g.id, {g.aciklama}};
        m_gruplar->setSatirlar(satirlar);
    } catch (...) {
        UygulamaHatasi(this, std::current_exception());
    }
    // -2 matches no row index (no focus gives -1), so the row-change handler cannot skip the
    // member reload. With no groups, uyeleriAc runs directly and empties the member grid.
    m_uyeGrubu = -2;
    if (m_gruplar->satirSayisi() > 0)
        m_grdGrup->setCurrentIndex(m_gruplar->index(0, 0));
    else
        uyeleriAc();
}

int TfrmTamamlayici::seciliGrupId() const
{
    // Gives 0 for no focus, a row past the group rows, or a row without a key, such as an unsaved
    // new group.
    const int satir = m_grdGrup->currentIndex().row();
    if (satir < 0 || satir >= m_gruplar->satirSayisi())
        return 0;
    const QVariant id = m_gruplar->satirlar().at(satir).anahtar;
    return id.isValid() ? id.toInt() : 0;
}

void TfrmTamamlayici::uyeleriAc()
{
    // Recorded even when no members are read, so the row-change handler does not reload the same
    // row again.
    m_uyeGrubu = m_grdGrup->currentIndex().row();
    QList<DuzenlemeListesi::Satir> satirlar;
    const int grup = seciliGrupId();
    if (grup > 0) {
        try {
            for (const TamamlayiciOkumalari::Uye &u : TamamlayiciOkumalari::uyeler(m_oturum.dbSirket(), grup))
                satirlar << DuzenlemeListesi::Satir{u.stokKodu, {u.stokKodu, u.stokAdi}};
        } catch (...) {
            UygulamaHatasi(this, std::current_exception());
        }
    }
    m_uyeler->setSatirlar(satirlar);
}

void TfrmTamamlayici::grupEkle()
{
    try {
        // Focusing the new row makes the handler reload members, which for a group without a key
        // gives an empty list.
        if (m_gruplar->ekle())
            m_grdGrup->setCurrentIndex(m_gruplar->index(m_gruplar->duzenlenenSatir(), 0));
    } catch (...) {
        UygulamaHatasi(this, std::current_exception());
    }
}

void TfrmTamamlayici::grupSil()
{
    const int satir = m_grdGrup->currentIndex().row();
    if (satir < 0 || satir >= m_gruplar->satirSayisi())
        return;
    // An unsaved new row is dropped without asking or touching the database, and members follow
    // the row focused afterwards.
    if (m_gruplar->yeniSatirda() && m_gruplar->duzenlenenSatir() == satir) {
        m_gruplar->vazgec();
        uyeleriAc();
        return;
    }
    if (!SoruSor(QStringLiteral("Kayıt silinecek eminmisiniz....")))
        return;
    try {
        const QVariant id = m_gruplar->satirlar().at(satir).anahtar;
        TamamlayiciOkumalari::grupSil(m_oturum.dbSirket(), id.toInt());
        // The row leaves the list only after the database delete returned without throwing.
        m_gruplar->satirCikar(satir);
        uyeleriAc();
    } catch (...) {
        UygulamaHatasi(this, std::current_exception());
    }
}

bool TfrmTamamlayici::grupKaydet()
{
    try {
        // Read before posting, since the post ends the new-row state.
        const bool yeni = m_gruplar->yeniSatirda();
        if (!m_gruplar->kaydet())
            return false;
        if (yeni)
            uyeleriAc(); // the new group may take members now
        return true;
    } catch (...) {
        UygulamaHatasi(this, std::current_exception());
        return false;
    }
}

void TfrmTamamlayici::grupVazgec()
{
    const bool yeni = m_gruplar->yeniSatirda();
    m_gruplar->vazgec();
    // Cancelling a new row changes which group is focused; cancelling an edit of a saved group
    // keeps its members.
    if (yeni)
        uyeleriAc();
}

void TfrmTamamlayici::uyeSil()
{
    const int satir = m_grdUye->currentIndex().row();
    if (satir < 0 || satir >= m_uyeler->satirSayisi())
        return;
    // An unsaved new member is dropped without asking or touching the database.
    if (m_uyeler->yeniSatirda() && m_uyeler->duzenlenenSatir() == satir) {
        m_uyeler->vazgec();
        return;
    }
    if (!SoruSor(QStringLiteral("Kayıt silinecek eminmisiniz....")))
        return;
    try {
        TamamlayiciOkumalari::uyeSil(m_oturum.dbSirket(), seciliGrupId(), m_uyeler->satirlar().at(satir).anahtar.toString());
        m_uyeler->satirCikar(satir);
    } catch (...) {
        UygulamaHatasi(this, std::current_exception());
    }
}

bool TfrmTamamlayici::uyeKaydet()
{
    try {
        // Taken before posting, because after the post the list may no longer report this row as
        // being edited.
        const int satir = m_uyeler->duzenlenenSatir();
        if (!m_uyeler->kaydet())
            return false;
        // The member list is read again (in code order), standing on the member saved.
        const QString kod = m_uyeler->satirlar().at(satir).anahtar.toString();
        // The reload brings the rows in the database's order, so the saved code is searched for
        // and focused again; if it is not found, focus stays where the reload left it.
        uyeleriAc();
        for (int i = 0; i < m_uyeler->satirSayisi(); ++i)
            if (m_uyeler->satirlar().at(i).anahtar.toString() == kod)
                m_grdUye->setCurrentIndex(m_uyeler->index(i, 0));
        return true;
    } catch (...) {
        UygulamaHatasi(this, std::current_exception());
        return false;
    }
}

void TfrmTamamlayici::uyeVazgec()
{
    m_uyeler->vazgec();
}

void TfrmTamamlayici::grupRehberi()
{
    const QString secilen = m_rehber(rbTamamlayici);
    if (secilen.isEmpty())
        return;
    for (int i = 0; i < m_gruplar->satirSayisi(); ++i) {
        const QVariant id = m_gruplar->satirlar().at(i).anahtar;
        // The first row in list order whose key, as text, begins with the pick (ignoring case)
        // gets focus; rows without a key are skipped, and no match leaves focus unchanged.
        if (id.isValid() && id.toString().startsWith(secilen, Qt::CaseInsensitive)) {
            m_grdGrup->setCurrentIndex(m_gruplar->index(i, 0));
            return;
        }
    }
}

void TfrmTamamlayici::uyeRehberi()
{
    int satir = m_grdUye->currentIndex().row();
    // The row goes into editing first (the new-row line starts a new member).
    try {
        // No focus, or a row past the data rows, starts a new member; that can be refused, for
        // example by the new-row approval when no saved group is focused. An existing row is put
        // into editing instead. Either refusal ends here, before the lookup opens.
        if (satir < 0 || satir >= m_uyeler->satirSayisi()) {
            if (!m_uyeler->ekle())
                return;
            satir = m_uyeler->duzenlenenSatir();
        } else if (!m_uyeler->duzenle(satir)) {
            return;
        }
        m_grdUye->setCurrentIndex(m_uyeler->index(satir, 0));
        const QString secilen = m_rehber(rbStok);
        // An empty pick leaves the row in editing but unchanged.
        if (!secilen.isEmpty())
            m_uyeler->degerYaz(satir, 0, secilen);
    } catch (...) {
        UygulamaHatasi(this, std::current_exception());
    }
}
