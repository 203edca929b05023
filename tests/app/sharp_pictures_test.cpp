#include "app/mainunit.h"
#include "support/main_form_fixture.h"
#include "support/shown_main_form.h"

#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QTest>
#include <QToolButton>


// Run twice: at 100 % and with the screen scaled to 200 % (QT_SCALE_FACTOR=2),
// where every picture of the window must come from its drawing at twice the
// size instead of being blown up.
class SharpPicturesTest : public MainFormFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void illustrationIsSharp();
    void iconsAreSharp_data();
    void iconsAreSharp();
};

namespace {

qreal Scale()
{
    return qGuiApp->devicePixelRatio();
}

} // namespace

void SharpPicturesTest::init()
{
    form_ = ShowMainForm();
}

void SharpPicturesTest::cleanup()
{
    form_.reset();
}

// The form's picture keeps its 339 x 283 place at any scale.
void SharpPicturesTest::illustrationIsSharp()
{
    const QPixmap picture = child<QLabel>("Image1")->pixmap();
    QCOMPARE(picture.deviceIndependentSize(), QSizeF(339, 283));
    QCOMPARE(picture.size(), (QSize(339, 283) * Scale()));
}

void SharpPicturesTest::iconsAreSharp_data()
{
    QTest::addColumn<QString>("owner");
    QTest::addColumn<int>("size");
    QTest::newRow("window icon") << QString() << 32;
    QTest::newRow("Öffnen glyph") << "SpeedButton1" << 16;
    QTest::newRow("Speichern glyph") << "SpeedButton2" << 16;
    QTest::newRow("Exportieren glyph") << "exportButton" << 16;
    QTest::newRow("Vieleck glyph") << "polygonButton" << 16;
}

void SharpPicturesTest::iconsAreSharp()
{
    QFETCH(QString, owner);
    QFETCH(int, size);
    const QIcon icon = owner.isEmpty()
                           ? form_->windowIcon()
                           : child<QToolButton>(owner.toLatin1().constData())->icon();
    QVERIFY(icon.availableSizes().contains(QSize(size, size) * Scale()));
    const QPixmap drawn = icon.pixmap(QSize(size, size), Scale());
    QCOMPARE(drawn.size(), QSize(size, size) * Scale());
}

QTEST_MAIN(SharpPicturesTest)
#include "sharp_pictures_test.moc"
