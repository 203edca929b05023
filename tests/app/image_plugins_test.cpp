#include "app/mainunit.h"
#include "support/child_of.h"
#include "support/loaded_library.h"
#include "support/shown_main_form.h"

#include <QTabWidget>
#include <QTest>

namespace {

// Plugins for formats the window never reads. Qt loads them all, with
// Qt SVG and libjpeg behind them, whenever it has to guess a picture's
// format; the GIF plugin is the one the print glyph is read with.
const char* const unusedImagePlugins[] = {"libqsvg", "libqjpeg", "libqico"};

} // namespace

// Run at 100 % and at 200 %, where the window also reads the pictures drawn
// at twice the size.
class ImagePluginsTest : public QObject {
    Q_OBJECT

private slots:
    void bothTabsPaintWithoutUnusedImagePlugins();
};

void ImagePluginsTest::bothTabsPaintWithoutUnusedImagePlugins()
{
    const auto form = ShowMainForm();
    QTest::qWait(50);
    ChildOf<QTabWidget>(*form, "PageControl1")->setCurrentIndex(1);
    QTest::qWait(50);
    for (const char* plugin : unusedImagePlugins)
        QVERIFY2(!IsLoaded(plugin), plugin);
}

QTEST_MAIN(ImagePluginsTest)
#include "image_plugins_test.moc"
