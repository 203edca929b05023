// Preloaded into a Qt program (LD_PRELOAD), ends it as soon as its first
// window has painted, so that the time from the start of the process to its
// end is the start-up time, and its peak memory that of a started program.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include <unistd.h>

namespace {

class FirstPaintExit : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The window's children paint in the same pass as the window; the
        // exit waits until that pass and its flush to the screen are over.
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow())
            QMetaObject::invokeMethod(this, [] { ::_exit(0); }, Qt::QueuedConnection);
        return false;
    }
};

void WatchForTheFirstPaint()
{
    QCoreApplication::instance()->installEventFilter(
        new FirstPaintExit(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchForTheFirstPaint)
