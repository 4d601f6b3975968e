/*
 * Checks that the port-check dialog lights its ZEV and SQL rows according to what it finds. While
 * a local listener holds ZevPort and the demo database is reachable, both rows should show their
 * ON lamp. After the listener closes and the database is cut, both should show OFF.
 */
#include "GirisTestOrtami.h"
#include "login/TfrmTransfer.h"

#include <QLabel>
#include <QPushButton>
#include <QTcpServer>

namespace {

using TfrmTransferTest = GirisTestOrtami;

// Each row has an ON and an OFF label, named img<row>ON and img<row>OFF. The row counts as lit
// when its ON label is not hidden. The EXPECT_NE fails the test if both or neither lamp is
// visible.
bool acikGorunuyor(const TfrmTransfer &p, const char *satir)
{
    const bool acik = !p.findChild<QLabel *>(QString("img%1ON").arg(satir))->isHidden();
    const bool kapali = !p.findChild<QLabel *>(QString("img%1OFF").arg(satir))->isHidden();
    EXPECT_NE(acik, kapali) << satir; // exactly one lamp per row
    return acik;
}

TEST_F(TfrmTransferTest, LampsFollowTheServicePortAndTheDatabase)
{
    // The host is stored in the form the session settings' Sifrele produces, so the dialog probes
    // the loopback address where the test's own listener sits.
    IniYaz("Ayarlar.ini", "Connect", "Host", m_oturum->ayarlar().Sifrele("127.0.0.1"));
    QTcpServer servis;
    // The ZEV lamp can only be tied to this listener if the test owns the port, so a busy port
    // skips the test instead of failing it.
    if (!servis.listen(QHostAddress::LocalHost, TfrmTransfer::ZevPort))
        GTEST_SKIP() << "port " << TfrmTransfer::ZevPort << " is in use";

    TfrmTransfer p(*m_oturum);
    EXPECT_EQ(p.windowTitle(), "Port Kontrol");
    EXPECT_EQ(p.findChild<QPushButton *>("btnTamam")->text(), "Tamam");
    EXPECT_EQ(p.findChild<QLabel *>("lblInternet")->text(), "İnternet");
    EXPECT_EQ(p.findChild<QLabel *>("lblZEVPort")->text(), "ZEV Port");
    EXPECT_EQ(p.findChild<QLabel *>("lblSQLPort")->text(), "SQL Port");

    // SQLite: the database file of the demo world is there.
    p.kontrolEt();
    EXPECT_TRUE(acikGorunuyor(p, "ZEV"));
    EXPECT_TRUE(acikGorunuyor(p, "SQL"));

    // A server engine on a port where nothing listens, and the service gone.
    servis.close();
    veritabaniniKopar();
    p.kontrolEt();
    EXPECT_FALSE(acikGorunuyor(p, "ZEV"));
    EXPECT_FALSE(acikGorunuyor(p, "SQL"));
}

}
