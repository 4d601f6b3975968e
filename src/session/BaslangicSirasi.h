#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <map>

// The start sequence of the main window: numbered steps run in ascending order once the
// window is first shown. A step returns false to end the sequence (for example when the
// login was cancelled). Each subsystem adds its steps under their fixed numbers.
class BaslangicSirasi
{
public:
    using Adim = std::function<bool()>;

    void ekle(int no, const QString &ad, Adim adim);
    bool varMi(int no) const { return m_adimlar.count(no) > 0; }
    QStringList adlar() const;
    // Runs every step in order; false when a step ended the sequence.
    bool calistir();

private:
    struct Kayit { QString ad; Adim adim; };
    std::multimap<int, Kayit> m_adimlar;
};
