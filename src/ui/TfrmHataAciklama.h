#pragma once
#include "data/IfadeKatalogu.h"

#include <QDialog>

class Baglanti;
class QSqlRecord;

// The explanation of an order whose transfer into the ERP failed: the server's error text,
// with "Tekrar Dene" (put the order back to waiting for the next transfer) and "İptal".
class TfrmHataAciklama : public QDialog
{
    Q_OBJECT
public:
    static const Ifade qrySiparisTekrar;

    TfrmHataAciklama(Baglanti &dbSirket, int siparisNo, const QString &hataAck, QWidget *parent = nullptr);

    // "Hata  Göster" of the order-approval grid: for the current row of the approval list
    // (empty when the list is closed or has no rows) opens the window when the row's
    // transfer failed (ONAYLANMIS "X"); any other row shows nothing and gives false.
    static bool HataGoster(Baglanti &dbSirket, const QSqlRecord &satir, QWidget *parent = nullptr);

public slots:
    void btnEvetClick();

private:
    Baglanti &m_db;
    int m_siparisNo;
};
