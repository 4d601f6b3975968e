// The layers of the program: which folder may include which. The build links each library
// only to the layers below it; this check makes a wrong include fail even where the linker
// would not notice (a header-only use, or an executable that links everything anyway).
// ARCHITECTURE.md explains the table.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

namespace {

// A folder (a library of the build) and the folders it may include besides itself.
const QHash<QString, QSet<QString>> &izinliKatmanlar()
{
    static const QSet<QString> veritabani{"common", "data", "settings", "appdb"};
    static const QSet<QString> oturum = veritabani + QSet<QString>{"session"};
    static const QSet<QString> araclar = oturum + QSet<QString>{"ui"};
    static const QHash<QString, QSet<QString>> tablo{
        {"common", {}},
        {"data", {"common"}},
        {"settings", {"common", "data"}},
        {"appdb", {"common", "data"}},
        {"session", veritabani},
        {"demo", oturum},
        {"ui", oturum},
        // The areas of the program use the shared widgets, never each other: they talk
        // through signals the shell connects.
        {"login", araclar},
        {"catalogue", araclar},
        {"orders", araclar},
        {"finance", araclar},
        {"app", araclar + QSet<QString>{"login", "catalogue", "orders", "finance"}},
        {"tools/dorvexdb", oturum + QSet<QString>{"demo"}},
        {"tools/tour", araclar + QSet<QString>{"login", "catalogue", "orders", "finance", "app", "demo"}},
    };
    return tablo;
}

// The folder of the table a path under the source root belongs to ("src/ui/izgara/X.h" is
// "ui", "tools/tour/X.cpp" is "tools/tour"); empty for paths outside the table.
QString katmani(const QString &yol)
{
    const QStringList parca = yol.split(QLatin1Char('/'));
    if (parca.size() < 3)
        return {};
    if (parca[0] == QLatin1String("src"))
        return parca[1];
    if (parca[0] == QLatin1String("tools"))
        return parca[0] + QLatin1Char('/') + parca[1];
    return {};
}

// Every include that crosses the table the wrong way: "file: include".
QStringList katmanIhlalleri(const QString &kok)
{
    static const QRegularExpression ekleme(QStringLiteral(R"re(^\s*#\s*include\s+"([^"]+)")re"));
    QStringList ihlaller;
    const QDir kokKlasor(kok);
    for (const QString &ust : {QStringLiteral("src"), QStringLiteral("tools")}) {
        QDirIterator it(kokKlasor.filePath(ust), {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString dosya = it.next();
            const QString yol = kokKlasor.relativeFilePath(dosya);
            const QString katman = katmani(yol);
            if (!izinliKatmanlar().contains(katman)) {
                ihlaller << yol + QStringLiteral(": a folder the layer table does not know");
                continue;
            }
            QFile f(dosya);
            if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
                continue;
            QTextStream akis(&f);
            while (!akis.atEnd()) {
                const QRegularExpressionMatch m = ekleme.match(akis.readLine());
                if (!m.hasMatch())
                    continue;
                const QString eklenen = m.captured(1);
                if (eklenen.startsWith(QLatin1String(".."))) {
                    ihlaller << yol + QStringLiteral(": ") + eklenen;
                    continue;
                }
                if (!eklenen.contains(QLatin1Char('/')) || eklenen.startsWith(QLatin1String("moc_")))
                    continue; // beside the file
                const QString hedef = eklenen.section(QLatin1Char('/'), 0, 0);
                if (hedef != katman.section(QLatin1Char('/'), -1) && !izinliKatmanlar()[katman].contains(hedef))
                    ihlaller << yol + QStringLiteral(": ") + eklenen;
            }
        }
    }
    ihlaller.sort();
    return ihlaller;
}

void yaz(const QString &yol, const QByteArray &icerik)
{
    QDir().mkpath(QFileInfo(yol).path());
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(icerik);
}

} // namespace

TEST(KatmanlarTest, NoFolderIncludesALayerAboveIt)
{
    const QStringList ihlaller = katmanIhlalleri(QStringLiteral(DORVEX_SOURCE_DIR));
    EXPECT_TRUE(ihlaller.isEmpty()) << ihlaller.join(QLatin1Char('\n')).toStdString();
}

TEST(KatmanlarTest, TheCheckCatchesUpwardSidewaysAndUnknownIncludes)
{
    QTemporaryDir kok;
    ASSERT_TRUE(kok.isValid());
    const QString k = kok.path();
    // Allowed: its own folder, a layer below, a file beside it, a system header.
    yaz(k + "/src/ui/izgara/Izgara.cpp",
        "#include \"ui/rehber/TRehber.h\"\n#include \"session/Oturum.h\"\n#include \"Izgara.h\"\n#include <QWidget>\n");
    yaz(k + "/tools/dorvexdb/main.cpp", "#include \"demo/DemoDunyasi.h\"\n");
    // Not allowed: the data layer reaching up, one area reaching into another, a widget in
    // the database tool, a path that climbs out, a folder nobody placed.
    yaz(k + "/src/data/Sorgu.cpp", "#include \"data/Sorgu.h\"\n  #  include \"ui/izgara/Izgara.h\"\n");
    yaz(k + "/src/orders/CariPaneli.cpp", "#include \"catalogue/AramaSayfasi.h\"\n");
    yaz(k + "/tools/dorvexdb/ExecKomutu.cpp", "#include \"ui/MesajPenceresi.h\"\n");
    yaz(k + "/src/login/X.cpp", "#include \"../app/TfrmListeMain.h\"\n");
    yaz(k + "/src/yeni/Y.cpp", "#include \"common/Metin.h\"\n");

    EXPECT_EQ(katmanIhlalleri(k), QStringList({
                                      "src/data/Sorgu.cpp: ui/izgara/Izgara.h",
                                      "src/login/X.cpp: ../app/TfrmListeMain.h",
                                      "src/orders/CariPaneli.cpp: catalogue/AramaSayfasi.h",
                                      "src/yeni/Y.cpp: a folder the layer table does not know",
                                      "tools/dorvexdb/ExecKomutu.cpp: ui/MesajPenceresi.h",
                                  }));
}
