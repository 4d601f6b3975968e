#pragma once
#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;
class QLockFile;

// One running instance per program folder. The first start holds a lock named after the
// folder and listens on a local socket of the same name; a later start in the same folder
// asks the running one to come to the front and learns that it must end. Copies in other
// folders use other names and run side by side.
class TekKopya : public QObject
{
    Q_OBJECT
public:
    explicit TekKopya(const QString &programKlasoru, QObject *parent = nullptr);
    ~TekKopya() override;

    // True when no other instance runs in this folder (this one now holds the folder);
    // false after the running instance was asked to come to the front.
    bool baslat();

    // The name both the lock and the local socket are derived from.
    static QString ad(const QString &programKlasoru);

signals:
    // Another start in the same folder asks this instance to show itself.
    void oneGetirIstendi();

private:
    QString m_ad;
    std::unique_ptr<QLockFile> m_kilit;
    QLocalServer *m_sunucu = nullptr;
};
