/*
 * Saves a known calculation into a temporary folder before each test, shows the main form, and
 * opens that file through OpenCalculationFile or through drag-enter and drop events it builds
 * itself. Afterwards the seven input texts, the diagonal switch and the heading are compared with
 * the saved set. Damaged or missing files must leave the start values untouched and be reported in
 * a box caught by ModalBoxWatcher. The drop tests vary the URL list and the data format to see
 * that only a single local .ber file is taken; cleanup destroys the form before the folder.
 */
#include "app/mainunit.h"
#include "controls/file_dialog.h"
#include "controls/numeric_spin_edit.h"
#include "files/save_calculation_file.h"
#include "support/main_form_fixture.h"
#include "support/modal_box_watcher.h"
#include "support/shown_main_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUrl>

#include <memory>
#include <utility>

// A calculation file that comes from outside the open dialog: named on the
// command line or dropped on the window. It opens as "Öffnen..." opens.
class OpenFromOutsideTest : public MainFormFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void openSetsEveryField();
    void openDialogAfterwardsProposesThatFile();
    void damagedFileChangesNothingAndReportsTheBreak();
    void missingFileChangesNothing();
    void dropOpensOneCalculationFile_data();
    void dropOpensOneCalculationFile();
    void droppedDamagedFileShowsTheMessageAfterTheDrop();
    void textDroppedOnTheEditsIsLeftToTheWindow();

private:
    // Drags the data onto the middle of the window and drops it there, as a
    // file manager does: whether the window took the drag and the drop.
    std::pair<bool, bool> drop(const QMimeData& data) const;
    // Valid only after init has created dir_.
    QString path(const QString& name) const { return dir_->filePath(name); }

    std::unique_ptr<QTemporaryDir> dir_;
};

namespace {

// Every field differs from the window's start values.
files::CalculationSet PlotSet()
{
    files::CalculationSet set;
    // Designated initializers name each length; plotTexts is how the same seven values read in the
    // inputs, in that order, with two decimals and a decimal comma.
    set.lengths = {.left = 31.25,
                   .right = 28,
                   .top = 19.5,
                   .bottom = 22,
                   .partLeft = 5,
                   .partBottom = 4,
                   .crossPiece = 6.4};
    set.showDiagonal = false;
    set.heading = "Garten Süd";
    return set;
}
const QStringList plotTexts = {"31,25", "28,00", "19,50", "22,00", "5,00", "4,00", "6,40"};

} // namespace

void OpenFromOutsideTest::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    // QFile::encodeName turns the path into the local file name bytes that the std::string
    // overload takes.
    QVERIFY(
        files::SaveCalculationFile(QFile::encodeName(path("plot.ber")).toStdString(), PlotSet()));
    form_ = ShowMainForm();
}

void OpenFromOutsideTest::cleanup()
{
    // The form goes first; resetting dir_ then deletes the folder and its files.
    form_.reset();
    dir_.reset();
}

void OpenFromOutsideTest::openSetsEveryField()
{
    ModalBoxWatcher watcher;
    form_->OpenCalculationFile(path("plot.ber"));
    QCOMPARE(inputTexts(), plotTexts);
    QVERIFY(!child<QCheckBox>("ShowDiagonal")->isChecked());
    QCOMPARE(child<QLineEdit>("captionEd")->text(), QStringLiteral("Garten Süd"));
    QVERIFY(watcher.boxes().isEmpty());
}

// Named relative to the working folder, as on a command line.
void OpenFromOutsideTest::openDialogAfterwardsProposesThatFile()
{
    const QString workingFolder = QDir::currentPath();
    // The working folder is changed only for the call and set back before any check, so an early
    // return cannot leave it changed.
    QVERIFY(QDir::setCurrent(dir_->path()));
    form_->OpenCalculationFile(QStringLiteral("plot.ber"));
    QVERIFY(QDir::setCurrent(workingFolder));

    QString proposed;
    child<controls::FileDialog>("OpenDialog1")->setChooser([&proposed](const QString& name) {
        proposed = name;
        return std::nullopt;
    });
    child<QToolButton>("SpeedButton1")->click();
    // The dialog proposes the absolute path, so the relative name was resolved when the file was
    // opened.
    QCOMPARE(proposed, QDir(dir_->path()).absoluteFilePath("plot.ber"));
}

// 30 bytes: left, top and bottom, then the right side breaks off.
void OpenFromOutsideTest::damagedFileChangesNothingAndReportsTheBreak()
{
    QFile whole(path("plot.ber"));
    QVERIFY(whole.open(QIODevice::ReadOnly));
    QFile damaged(path("damaged.ber"));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write(whole.read(30));
    damaged.close();

    ModalBoxWatcher watcher;
    form_->OpenCalculationFile(path("damaged.ber"));
    const ModalBoxWatcher::SeenBox box = watcher.takeOnlyBox();
    QCOMPARE(box.title, QStringLiteral("Parzello"));
    QCOMPARE(box.text, QStringLiteral("Read beyond end of file."));
    QCOMPARE(box.icon, QMessageBox::Critical);
    // Nothing read before the break reaches the fields: all inputs and the heading keep their
    // start texts.
    QCOMPARE(inputTexts(), startInputTexts);
    QCOMPARE(child<QLineEdit>("captionEd")->text(), QStringLiteral("Grundflächenberechnung"));
}

void OpenFromOutsideTest::missingFileChangesNothing()
{
    ModalBoxWatcher watcher;
    form_->OpenCalculationFile(path("nowhere.ber"));
    const ModalBoxWatcher::SeenBox box = watcher.takeOnlyBox();
    QCOMPARE(box.title, QStringLiteral("Fehler"));
    QCOMPARE(box.text, QStringLiteral("Konnte Datei nicht öffnen!"));
    QCOMPARE(inputTexts(), startInputTexts);
    // A missing file gets its own title and text, and the switch stays checked as at start.
    QVERIFY(child<QCheckBox>("ShowDiagonal")->isChecked());
}

std::pair<bool, bool> OpenFromOutsideTest::drop(const QMimeData& data) const
{
    const QPoint middle = form_->rect().center();
    QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form_.get(), &enter);
    QDropEvent dropped(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // As in a real drag, the drop is only sent once the enter was accepted; the second value is
    // true only when both were accepted.
    if (enter.isAccepted())
        QApplication::sendEvent(form_.get(), &dropped);
    return {enter.isAccepted(), enter.isAccepted() && dropped.isAccepted()};
}

// Local files are copies of the plot's file under the names given.
void OpenFromOutsideTest::dropOpensOneCalculationFile_data()
{
    QTest::addColumn<QStringList>("localFiles");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("asText");
    QTest::addColumn<bool>("opens");

    // The extension is matched without regard to case; another extension, two .ber files at once,
    // a web URL, or the path given as plain text are all refused, at the enter and at the drop
    // alike.
    QTest::newRow("a .ber file") << QStringList{"plot.ber"} << QString() << false << true;
    QTest::newRow("upper-case .BER") << QStringList{"PLOT.BER"} << QString() << false << true;
    QTest::newRow("another file") << QStringList{"plot.txt"} << QString() << false << false;
    QTest::newRow("two .ber files")
        << QStringList{"plot.ber", "other.ber"} << QString() << false << false;
    QTest::newRow("a web address")
        << QStringList() << "https://example.org/plot.ber" << false << false;
    QTest::newRow("text naming a file") << QStringList{"plot.ber"} << QString() << true << false;
}

void OpenFromOutsideTest::dropOpensOneCalculationFile()
{
    QFETCH(QStringList, localFiles);
    QFETCH(QString, address);
    QFETCH(bool, asText);
    QFETCH(bool, opens);

    QList<QUrl> urls;
    for (const QString& name : localFiles) {
        // plot.ber was written in init; every other name is a copy of it.
        if (name != QStringLiteral("plot.ber"))
            QVERIFY(QFile::copy(path("plot.ber"), path(name)));
        urls << QUrl::fromLocalFile(path(name));
    }
    if (!address.isEmpty())
        urls << QUrl(address);

    ModalBoxWatcher watcher;
    QMimeData data;
    if (asText)
        data.setText(urls.front().toLocalFile());
    else
        data.setUrls(urls);
    const auto [entered, dropped] = drop(data);
    QCOMPARE(entered, opens);
    QCOMPARE(dropped, opens);
    // Lets any work the drop left queued run before the fields are read.
    QTest::qWait(50);
    QCOMPARE(inputTexts(), opens ? plotTexts : startInputTexts);
    QVERIFY(watcher.boxes().isEmpty());
}

// The box would otherwise keep the file manager waiting for the drop to end.
void OpenFromOutsideTest::droppedDamagedFileShowsTheMessageAfterTheDrop()
{
    QFile damaged(path("damaged.ber"));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    // Thirty zero bytes, which end before a whole calculation has been read.
    damaged.write(QByteArray(30, '\0'));
    damaged.close();

    ModalBoxWatcher watcher;
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path("damaged.ber"))});
    QCOMPARE(drop(data), std::make_pair(true, true));
    // Both steps are accepted even though the file is damaged, yet no box exists when the drop
    // returns; QTRY_COMPARE then waits for exactly one.
    QVERIFY(watcher.boxes().isEmpty());
    QTRY_COMPARE(watcher.boxes().size(), 1);
    QCOMPARE(watcher.takeOnlyBox().text, QStringLiteral("Read beyond end of file."));
    QCOMPARE(inputTexts(), startInputTexts);
}

// Dropped on the heading or a length, a file or a text reaches the window
// instead of becoming part of what was typed there.
void OpenFromOutsideTest::textDroppedOnTheEditsIsLeftToTheWindow()
{
    // findChildren searches every level below the form, so the line edits inside the spin edits
    // are covered as well.
    for (QLineEdit* edit : form_->findChildren<QLineEdit*>())
        QVERIFY2(!edit->acceptDrops(), qPrintable(edit->objectName()));
    QVERIFY(form_->acceptDrops());
}

QTEST_MAIN(OpenFromOutsideTest)
#include "open_from_outside_test.moc"
