#include "controls/built_in_picture.h"

#include <QDirIterator>
#include <QImage>
#include <QTest>

// Every picture compiled into the program must decode as the format its name
// gives to what Qt's guessing makes of it: a picture stored under a suffix
// that is not its format would otherwise show as nothing.
class BuiltInPictureTest : public QObject {
    Q_OBJECT

private slots:
    void readsWhatGuessingReads_data();
    void readsWhatGuessingReads();
    void iconHoldsOnlyTheSizeTheScreenUses();
};

void BuiltInPictureTest::readsWhatGuessingReads_data()
{
    QTest::addColumn<QString>("resource");
    for (const QString& folder : {QStringLiteral(":/images"), QStringLiteral(":/glyphs")}) {
        QDirIterator pictures(folder, QDir::Files);
        while (pictures.hasNext()) {
            const QString resource = pictures.next();
            QTest::newRow(qPrintable(resource)) << resource;
        }
    }
}

void BuiltInPictureTest::readsWhatGuessingReads()
{
    QFETCH(QString, resource);
    const QImage read = controls::ReadBuiltInPicture(resource);
    const QImage guessed(resource);
    QVERIFY(!read.isNull());
    QCOMPARE(read.devicePixelRatio(), guessed.devicePixelRatio());
    QCOMPARE(read.convertToFormat(QImage::Format_ARGB32),
             guessed.convertToFormat(QImage::Format_ARGB32));
}

// At 100 % the drawing at twice the size stays unread, as QIcon leaves it.
void BuiltInPictureTest::iconHoldsOnlyTheSizeTheScreenUses()
{
    const QIcon icon = controls::BuiltInIcon(QStringLiteral(":/images/open.png"));
    const QList<QSize> expected = qGuiApp->devicePixelRatio() > 1
                                      ? QList<QSize>{QSize(16, 16), QSize(32, 32)}
                                      : QList<QSize>{QSize(16, 16)};
    QCOMPARE(icon.availableSizes(), expected);
}

QTEST_MAIN(BuiltInPictureTest)
#include "built_in_picture_test.moc"
