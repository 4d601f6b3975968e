#include "ui/EnterIleIlerle.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

class EnterFiltresi : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override
    {
        if (olay->type() != QEvent::KeyPress)
            return false;
        const int tus = static_cast<QKeyEvent *>(olay)->key();
        if (tus != Qt::Key_Return && tus != Qt::Key_Enter)
            return false;
        // A Tab key event takes the widget's own way to the next control.
        QKeyEvent sekme(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(nesne, &sekme);
        return true;
    }
};

} // namespace

void EnterIleIlerle(std::initializer_list<QWidget *> kontroller)
{
    for (QWidget *kontrol : kontroller) {
        // The filter lives as long as its control.
        auto *filtre = new EnterFiltresi(kontrol);
        kontrol->installEventFilter(filtre);
    }
}
