/*
 * Drives the main form's Open and Save as commands end to end. A test-set chooser on the
 * FileDialog children OpenDialog1 and SaveDialog1 picks a path in a temporary directory, and the
 * tool buttons SpeedButton1 and SpeedButton2 run the commands. Saved bytes are compared with the
 * worked example, with a hand-built file or with files from SaveCalculationFile, and opened files
 * are checked against the inputs, switch, heading and accuracy window. A ModalBoxWatcher records
 * message boxes so that errors can be asserted without blocking, and the last two tests answer the
 * real QFileDialog through a timer-driven helper.
 */
#include "app/accuracy_window.h"
#include "app/mainunit.h"
#include "controls/file_dialog.h"
#include "controls/numeric_spin_edit.h"
#include "corners/corner_search.h"
#include "files/calculation_file_layout.h"
#include "files/save_calculation_file.h"
#include "support/main_form_fixture.h"
#include "support/modal_box_watcher.h"
#include "support/shown_main_form.h"
#include "support/start_values.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QtEndian>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>

// form_ is inherited from MainFormFixture, and every test works on the form held there.
class FileCommandsTest : public MainFormFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void saveAsWritesTheWorkedExample_data();
    void saveAsWritesTheWorkedExample();
    void saveAsWritesEveryFieldToItsPlace();
    void fileSavedInEnglishOpensInGerman();
    void openSetsTwoDecimalsAndLaterSavesThem();
    void openingWhatWasSavedChangesNothingToRedraw();
    void headingOfAnyLengthComesBackWhole();
    void damagedFileChangesNothing_data();
    void damagedFileChangesNothing();
    void saveAsKeepsTheAccuracyInputsAfterTheHeading();
    void openingAFileWithoutBlockEmptiesTheChecks();
    void damagedBlockIsSaidAndLeftOut();
    void blockOfAFileOpenedFirstReachesTheWindowMadeLater();
    void fileThatCannotBeOpenedChangesNothing_data();
    void fileThatCannotBeOpenedChangesNothing();
    void saveAsOntoAReadOnlyFileLeavesItUntouched();
    void cancellingTouchesNothing();
    void eachDialogProposesItsOwnLastName();
    void openingOnTheResultTabKeepsTheResults();
    void realSaveDialogAddsTheSuffixAndReplacesWithoutAsking();
    void realOpenDialogAcceptsANameThatDoesNotExist();

private:
    void makeForm(const QLocale& locale);
    // The next run of the dialog chooses this name, or cancels for nothing.
    void choose(const char* dialog, const std::optional<QString>& name) const;
    void open(const QString& name) const;
    void saveAs(const QString& name) const;
    // Absolute path of a name inside the current test's temporary directory.
    QString path(const QString& name) const { return dir_->filePath(name); }
    QByteArray contentOf(const QString& name) const;
    void write(const QString& name, const QByteArray& bytes) const;
    app::AccuracyWindow* accuracyWindow() const;
    template <typename T>
    T* accuracyChild(const char* name) const;

    // Made anew in init for each test, so files of one test do not reach the next.
    std::unique_ptr<QTemporaryDir> dir_;
};

namespace {

// The bytes that the start values save to; tests compare whole saved files with it.
const QByteArray workedExample = QByteArray::fromStdString(WorkedExample());

// A file whose every field differs from the window's start values.
QByteArray OtherFile()
{
    // Tests write it as a plain file, use its prefixes as damaged files and compare saved output
    // with it.
    return QByteArray::fromHex("000000000000F03F 0000000000000840 0000000000001040 "
                               "0000000000000040 0000000000001440 0000000000001840 "
                               "0000000000001C40 00 03000000 4E6575");
}
// Its lengths in the order of the input tab, and its heading.
const QStringList otherTexts = {"1,00", "2,00", "3,00", "4,00", "5,00", "6,00", "7,00"};
const QString otherHeading = QStringLiteral("Neu");

} // namespace

// Each test starts from a German form and an empty directory of its own.
void FileCommandsTest::init()
{
    QCoreApplication::setApplicationName(QStringLiteral("Parzello"));
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    makeForm(QLocale(QLocale::German, QLocale::Germany));
}

void FileCommandsTest::cleanup()
{
    // The form goes first, then the directory, which QTemporaryDir deletes with its contents.
    form_.reset();
    dir_.reset();
}

void FileCommandsTest::makeForm(const QLocale& locale)
{
    // The old form is destroyed before ShowMainForm builds the new one, so two main forms never
    // exist at once; tests call this again to switch locale.
    form_.reset();
    form_ = ShowMainForm(locale);
}

void FileCommandsTest::choose(const char* dialog, const std::optional<QString>& name) const
{
    // The lambda ignores the proposed name and copies name by value, so the temporary path passed
    // by open or saveAs stays valid; std::nullopt plays a cancelled dialog.
    child<controls::FileDialog>(dialog)->setChooser([name](const QString&) { return name; });
}

// SpeedButton1 runs the open command through OpenDialog1, and SpeedButton2 runs Save as through
// SaveDialog1.
void FileCommandsTest::open(const QString& name) const
{
    choose("OpenDialog1", path(name));
    child<QToolButton>("SpeedButton1")->click();
}

void FileCommandsTest::saveAs(const QString& name) const
{
    choose("SaveDialog1", path(name));
    child<QToolButton>("SpeedButton2")->click();
}

QByteArray FileCommandsTest::contentOf(const QString& name) const
{
    QFile file(path(name));
    // A file that cannot be opened reads as an empty array, which differs from any non-empty
    // expectation.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void FileCommandsTest::write(const QString& name, const QByteArray& bytes) const
{
    QFile file(path(name));
    // A failed QVERIFY returns only from this helper; the test has already been marked failed but
    // goes on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

void FileCommandsTest::saveAsWritesTheWorkedExample_data()
{
    // Both locales must save identical bytes, so the file does not depend on the decimal separator
    // shown.
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany);
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates);
}

void FileCommandsTest::saveAsWritesTheWorkedExample()
{
    QFETCH(QLocale, locale);
    ModalBoxWatcher watcher;
    makeForm(locale);
    saveAs(QStringLiteral("start.ber"));
    QCOMPARE(contentOf(QStringLiteral("start.ber")), workedExample);
    QVERIFY(watcher.boxes().isEmpty());
}

// Seven lengths, the unchecked switch and the heading Neu together set every field that OtherFile
// holds, so a skipped or misplaced field shows as a byte mismatch.
void FileCommandsTest::saveAsWritesEveryFieldToItsPlace()
{
    setInputs(otherTexts);
    child<QCheckBox>("ShowDiagonal")->setChecked(false);
    child<QLineEdit>("captionEd")->setText(otherHeading);
    saveAs(QStringLiteral("other.ber"));
    QCOMPARE(contentOf(QStringLiteral("other.ber")), OtherFile());
}

void FileCommandsTest::fileSavedInEnglishOpensInGerman()
{
    makeForm(QLocale(QLocale::English, QLocale::UnitedStates));
    setInput("linksed", QStringLiteral("12.5"));
    saveAs(QStringLiteral("english.ber"));

    makeForm(QLocale(QLocale::German, QLocale::Germany));
    open(QStringLiteral("english.ber"));
    // The English 12.5 reappears as 12,50 in the German form, and QuerEd is checked too, so a
    // field other than the edited one also survives the change.
    QCOMPARE(child<controls::NumericSpinEdit>("linksed")->text(), QStringLiteral("12,50"));
    QCOMPARE(child<controls::NumericSpinEdit>("QuerEd")->text(), QStringLiteral("14,14"));
    saveAs(QStringLiteral("german.ber"));
    // Saving again from German gives the English file's bytes, so reading and writing lose nothing
    // across locales for these values.
    QCOMPARE(contentOf(QStringLiteral("german.ber")), contentOf(QStringLiteral("english.ber")));
}

void FileCommandsTest::openSetsTwoDecimalsAndLaterSavesThem()
{
    ModalBoxWatcher watcher;
    // Written through SaveCalculationFile and not through the form, so the unrounded 20.004 and
    // the square root of 200 reach the file as they are.
    files::CalculationSet set;
    set.lengths = {.left = 20,
                   .right = -3.5,
                   .top = 0,
                   .bottom = 20.004,
                   .partLeft = 10,
                   .partBottom = 10,
                   .crossPiece = std::sqrt(200.0)};
    set.heading = "Grundflächenberechnung";
    QVERIFY(files::SaveCalculationFile(path(QStringLiteral("root.ber")).toStdString(), set));

    open(QStringLiteral("root.ber"));
    // Opening rounds to two decimals: 20.004 shows as 20,00 and the square root of 200, about
    // 14.142, as 14,14.
    QCOMPARE(inputTexts(),
             QStringList({"20,00", "-3,50", "0,00", "20,00", "10,00", "10,00", "14,14"}));

    // A text that is no number is saved as 0, as every reading takes it.
    setInput("obened", QStringLiteral("zwanzig"));
    saveAs(QStringLiteral("again.ber"));
    // The reference takes the two-decimal forms 20 and 14.14 for the two unrounded values; the
    // other values are already what the window shows.
    set.lengths.bottom = 20;
    set.lengths.crossPiece = 14.14;
    QVERIFY(files::SaveCalculationFile(path(QStringLiteral("rounded.ber")).toStdString(), set));
    QCOMPARE(contentOf(QStringLiteral("again.ber")), contentOf(QStringLiteral("rounded.ber")));
    QVERIFY(watcher.boxes().isEmpty());
}

void FileCommandsTest::openingWhatWasSavedChangesNothingToRedraw()
{
    ModalBoxWatcher watcher;
    setInput("linksed", QStringLiteral("20"));
    saveAs(QStringLiteral("start.ber"));
    // The spies start after the save, so they count only what opening changes; a file equal to the
    // window must not toggle the switch or rewrite the heading.
    QSignalSpy switchChanges(child<QCheckBox>("ShowDiagonal"), &QCheckBox::toggled);
    QSignalSpy headingChanges(child<QLineEdit>("captionEd"), &QLineEdit::textChanged);
    open(QStringLiteral("start.ber"));
    // Equal to startInputTexts although a bare 20 was typed: opening replaces the typed text with
    // the saved value in two-decimal form.
    QCOMPARE(inputTexts(), startInputTexts);
    QCOMPARE(switchChanges.count(), 0);
    QCOMPARE(headingChanges.count(), 0);
    QVERIFY(watcher.boxes().isEmpty());
}

// Far beyond the 32,767 characters at which a text field cuts by default.
void FileCommandsTest::headingOfAnyLengthComesBackWhole()
{
    ModalBoxWatcher watcher;
    QByteArray heading;
    // A fixed prefix and the current size are appended until there are at least 100,000 bytes, so
    // every chunk differs; truncate then cuts to exactly 100,000.
    while (heading.size() < 100000)
        heading +=
            QByteArray::fromHex("466C7572737475 FC 636B20") + QByteArray::number(heading.size());
    heading.truncate(100000);
    // Built by hand from the first 57 bytes of OtherFile, a little-endian qint32 length of 100,000
    // and the heading bytes.
    QByteArray file = OtherFile().first(57);
    const qint32 length = qToLittleEndian(qint32(heading.size()));
    file += QByteArray(reinterpret_cast<const char*>(&length), sizeof length) + heading;
    write(QStringLiteral("long.ber"), file);

    open(QStringLiteral("long.ber"));
    // All 100,000 characters reach the field.
    QCOMPARE(child<QLineEdit>("captionEd")->text().size(), 100000);
    saveAs(QStringLiteral("again.ber"));
    // Byte-identical output shows that the heading and its length field come back unchanged.
    QCOMPARE(contentOf(QStringLiteral("again.ber")), file);

    // Typed to the end of such a heading, a letter is kept too.
    QLineEdit* headingField = child<QLineEdit>("captionEd");
    headingField->setFocus();
    // end(false) moves the cursor without selecting, so the X is appended instead of replacing a
    // selection; 100,001 shows that the field's limit does not stop the key.
    headingField->end(false);
    QTest::keyClick(headingField, Qt::Key_X);
    QCOMPARE(headingField->text().size(), 100001);
    QVERIFY(watcher.boxes().isEmpty());
}

// Every cut of a file before its heading ends, and the heading lengths that
// do not fit.
void FileCommandsTest::damagedFileChangesNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray other = OtherFile();
    // Sizes run from 0 up to one byte short of the whole file, which would read without error.
    for (qsizetype size = 0; size < other.size(); ++size)
        QTest::addRow("%lld bytes", static_cast<long long>(size)) << other.left(size);
    // Only three heading bytes follow the replaced length at files::headingLengthOffset, so each
    // length leaves the reader short of data.
    QTest::newRow("heading length 1,000,000,000")
        << other.left(files::headingLengthOffset) + QByteArray::fromHex("00CA9A3B") + "Neu";
    QTest::newRow("negative heading length")
        << other.left(files::headingLengthOffset) + QByteArray::fromHex("FDFFFFFF") + "Neu";
}

void FileCommandsTest::damagedFileChangesNothing()
{
    QFETCH(QByteArray, bytes);
    ModalBoxWatcher watcher;
    // A typed text must keep its form.
    setInput("rechtsed", QStringLiteral("20"));
    // The expectation is the start texts with entry 1, the place of rechtsed in inputTexts, as the
    // raw typed 20.
    QStringList typed = startInputTexts;
    typed[1] = QStringLiteral("20");
    QSignalSpy switchChanges(child<QCheckBox>("ShowDiagonal"), &QCheckBox::toggled);
    QSignalSpy headingChanges(child<QLineEdit>("captionEd"), &QLineEdit::textChanged);
    write(QStringLiteral("damaged.ber"), bytes);
    open(QStringLiteral("damaged.ber"));

    const ModalBoxWatcher::SeenBox box = watcher.takeOnlyBox();
    QCOMPARE(box.title, QStringLiteral("Parzello"));
    QCOMPARE(box.text, QStringLiteral("Read beyond end of file."));
    QCOMPARE(box.icon, QMessageBox::Critical);
    // After the error the inputs keep their texts, the switch does not toggle and the heading
    // keeps its start value, so a failed read changes no part of the window.
    QCOMPARE(inputTexts(), typed);
    QCOMPARE(switchChanges.count(), 0);
    QCOMPARE(headingChanges.count(), 0);
    QCOMPARE(child<QLineEdit>("captionEd")->text(), QStringLiteral("Grundflächenberechnung"));
}

void FileCommandsTest::blockOfAFileOpenedFirstReachesTheWindowMadeLater()
{
    ModalBoxWatcher watcher;
    files::CalculationSet set = StartValues();
    set.supplement.emplace();
    set.supplement->officialArea = 401.5;
    set.supplement->place = "Flurstück 12/3";
    set.supplement->measuredOn = "2026-05-12";
    QVERIFY(files::SaveCalculationFile(path(QStringLiteral("kept.ber")).toStdString(), set));
    open(QStringLiteral("kept.ber"));
    // After opening, an AccuracyWindow child exists but is hidden; accuracyChild below clicks
    // accuracyButton before looking inside it.
    QVERIFY(form_->findChild<app::AccuracyWindow*>() != nullptr);
    QVERIFY(!form_->findChild<app::AccuracyWindow*>()->isVisible());

    // The official area 401.5 is shown with a German decimal comma.
    QCOMPARE(accuracyChild<QLineEdit>("officialAreaEdit")->text(), QStringLiteral("401,5"));
    // Place and date are typed in the export dialog; a later Save as keeps
    // them as they were.
    saveAs(QStringLiteral("again.ber"));
    QCOMPARE(contentOf(QStringLiteral("again.ber")), contentOf(QStringLiteral("kept.ber")));
    QVERIFY(watcher.boxes().isEmpty());
}

app::AccuracyWindow* FileCommandsTest::accuracyWindow() const
{
    child<QToolButton>("accuracyButton")->click();
    return form_->findChild<app::AccuracyWindow*>();
}

template <typename T>
T* FileCommandsTest::accuracyChild(const char* name) const
{
    T* found = accuracyWindow()->findChild<T*>(QString::fromLatin1(name));
    // qFatal ends the whole test program instead of failing one test, so a missing name never
    // returns null to a caller.
    if (found == nullptr)
        qFatal("no %s in the accuracy window", name);
    return found;
}

void FileCommandsTest::saveAsKeepsTheAccuracyInputsAfterTheHeading()
{
    ModalBoxWatcher watcher;
    auto* tapeClass = accuracyChild<QComboBox>("tapeClassBox");
    tapeClass->setCurrentIndex(1);
    const QString chosenClass = tapeClass->currentText();
    accuracyChild<QLineEdit>("handlingEdit")->setText(QStringLiteral("0,02"));
    accuracyChild<QLineEdit>("checkTopLeftEdit")->setText(QStringLiteral("28,28"));
    accuracyChild<QLineEdit>("checkBottomLeftEdit")->setText(QStringLiteral("28,3"));
    accuracyChild<QLineEdit>("officialAreaEdit")->setText(QStringLiteral("401"));
    // Two clicks give two repeat rows, whose combo boxes and reading fields are then taken in the
    // order findChildren returns them.
    accuracyChild<QPushButton>("addRepeatButton")->click();
    accuracyChild<QPushButton>("addRepeatButton")->click();
    auto* repeatGroup = accuracyChild<QWidget>("repeatGroup");
    const QList<QComboBox*> repeatLengths = repeatGroup->findChildren<QComboBox*>();
    QList<QLineEdit*> repeatReadings = repeatGroup->findChildren<QLineEdit*>();
    QCOMPARE(repeatReadings.size(), 2);
    repeatLengths[0]->setCurrentIndex(1);
    repeatReadings[0]->setText(QStringLiteral("20,01"));
    repeatLengths[1]->setCurrentIndex(8);
    repeatReadings[1]->setText(QStringLiteral("28,29"));
    saveAs(QStringLiteral("kept.ber"));

    const QByteArray saved = contentOf(QStringLiteral("kept.ber"));
    // The file starts with the worked example byte for byte, and the block that follows the
    // heading starts with the signature Parzello.
    QCOMPARE(saved.first(workedExample.size()), workedExample);
    QCOMPARE(saved.mid(workedExample.size(), 8), QByteArray("Parzello"));

    // Another set of inputs, then the file brings them back.
    tapeClass->setCurrentIndex(0);
    accuracyChild<QLineEdit>("handlingEdit")->setText(QStringLiteral("0,01"));
    accuracyChild<QLineEdit>("checkTopLeftEdit")->clear();
    accuracyChild<QLineEdit>("officialAreaEdit")->setText(QStringLiteral("1"));
    open(QStringLiteral("kept.ber"));
    // Pending events are processed before the fields are read.
    QTest::qWait(0);
    QCOMPARE(tapeClass->currentText(), chosenClass);
    QCOMPARE(accuracyChild<QLineEdit>("handlingEdit")->text(), QStringLiteral("0,02"));
    QCOMPARE(accuracyChild<QLineEdit>("checkTopLeftEdit")->text(), QStringLiteral("28,28"));
    QCOMPARE(accuracyChild<QLineEdit>("checkBottomLeftEdit")->text(), QStringLiteral("28,3"));
    QCOMPARE(accuracyChild<QLineEdit>("officialAreaEdit")->text(), QStringLiteral("401"));
    repeatReadings = repeatGroup->findChildren<QLineEdit*>();
    QCOMPARE(repeatReadings.size(), 2);
    QCOMPARE(repeatReadings[0]->text(), QStringLiteral("20,01"));
    QCOMPARE(repeatReadings[1]->text(), QStringLiteral("28,29"));
    // A good block leaves the damage note hidden.
    QVERIFY(!accuracyChild<QLabel>("damagedNote")->isVisibleTo(accuracyWindow()));
    QVERIFY(watcher.boxes().isEmpty());
}

void FileCommandsTest::openingAFileWithoutBlockEmptiesTheChecks()
{
    ModalBoxWatcher watcher;
    auto* tapeClass = accuracyChild<QComboBox>("tapeClassBox");
    tapeClass->setCurrentIndex(2);
    accuracyChild<QLineEdit>("handlingEdit")->setText(QStringLiteral("0,03"));
    accuracyChild<QLineEdit>("checkTopLeftEdit")->setText(QStringLiteral("28,28"));
    accuracyChild<QLineEdit>("officialAreaEdit")->setText(QStringLiteral("401"));
    accuracyChild<QPushButton>("addRepeatButton")->click();
    write(QStringLiteral("plain.ber"), OtherFile());
    open(QStringLiteral("plain.ber"));
    QTest::qWait(0);

    // Tape class and handling error keep what was set before opening, while the checks, official
    // area and repeat rows are emptied.
    QCOMPARE(tapeClass->currentIndex(), 2);
    QCOMPARE(accuracyChild<QLineEdit>("handlingEdit")->text(), QStringLiteral("0,03"));
    QVERIFY(accuracyChild<QLineEdit>("checkTopLeftEdit")->text().isEmpty());
    QVERIFY(accuracyChild<QLineEdit>("officialAreaEdit")->text().isEmpty());
    QVERIFY(accuracyChild<QWidget>("repeatGroup")->findChildren<QLineEdit*>().isEmpty());
    QVERIFY(watcher.boxes().isEmpty());

    // Nothing set but the tape class and handling error as usual: no block.
    tapeClass->setCurrentIndex(tapeClass->count() - 1);
    accuracyChild<QLineEdit>("handlingEdit")->setText(QStringLiteral("0,01"));
    saveAs(QStringLiteral("again.ber"));
    QCOMPARE(contentOf(QStringLiteral("again.ber")), OtherFile());
}

void FileCommandsTest::damagedBlockIsSaidAndLeftOut()
{
    ModalBoxWatcher watcher;
    // A check is filled first, so the test can see that the damaged block clears it instead of
    // leaving old input.
    accuracyChild<QLineEdit>("checkTopLeftEdit")->setText(QStringLiteral("28,28"));
    // Our signature, version 1, a length of 4 and a checksum that cannot fit.
    write(QStringLiteral("damaged.ber"),
          OtherFile() + "Parzello" + QByteArray::fromHex("01000000 04000000 00000000 01020304"));
    open(QStringLiteral("damaged.ber"));

    // The main inputs still come from the file; only the block is dropped.
    QCOMPARE(inputTexts(), otherTexts);
    QVERIFY(accuracyChild<QLineEdit>("checkTopLeftEdit")->text().isEmpty());
    auto* note = accuracyChild<QLabel>("damagedNote");
    QVERIFY(note->isVisibleTo(accuracyWindow()));
    QCOMPARE(note->text(), QStringLiteral("Die Zusatzangaben der Datei sind beschädigt und werden "
                                          "nicht verwendet."));
    QVERIFY(watcher.boxes().isEmpty());

    // Until the next file comes.
    write(QStringLiteral("plain.ber"), OtherFile());
    open(QStringLiteral("plain.ber"));
    // Opening a file without a block hides the note again.
    QVERIFY(!note->isVisibleTo(accuracyWindow()));
}

void FileCommandsTest::fileThatCannotBeOpenedChangesNothing_data()
{
    QTest::addColumn<bool>("exists");
    QTest::newRow("missing") << false;
    QTest::newRow("read-only") << true;
}

void FileCommandsTest::fileThatCannotBeOpenedChangesNothing()
{
    QFETCH(bool, exists);
    ModalBoxWatcher watcher;
    const QString name = QStringLiteral("plot.ber");
    if (exists) {
        // No write bit counts as read-only even for root, who could write anyway.
        write(name, OtherFile());
        QVERIFY(QFile::setPermissions(path(name), QFile::ReadOwner | QFile::ReadGroup));
    }
    open(name);

    const ModalBoxWatcher::SeenBox box = watcher.takeOnlyBox();
    // An unopenable file gives the box title Fehler, while the damaged-file box is titled
    // Parzello.
    QCOMPARE(box.title, QStringLiteral("Fehler"));
    QCOMPARE(box.text, QStringLiteral("Konnte Datei nicht öffnen!"));
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(inputTexts(), startInputTexts);
    QVERIFY(child<QCheckBox>("ShowDiagonal")->isChecked());
    QCOMPARE(child<QLineEdit>("captionEd")->text(), QStringLiteral("Grundflächenberechnung"));
}

void FileCommandsTest::saveAsOntoAReadOnlyFileLeavesItUntouched()
{
    ModalBoxWatcher watcher;
    write(QStringLiteral("read-only.ber"), OtherFile());
    // With only ReadOwner set, the save cannot open the file for writing, and the file must keep
    // its old bytes.
    QVERIFY(QFile::setPermissions(path(QStringLiteral("read-only.ber")), QFile::ReadOwner));
    saveAs(QStringLiteral("read-only.ber"));

    const ModalBoxWatcher::SeenBox box = watcher.takeOnlyBox();
    QCOMPARE(box.title, QStringLiteral("Fehler"));
    QCOMPARE(box.text, QStringLiteral("Konnte Datei nicht anlegen!"));
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(contentOf(QStringLiteral("read-only.ber")), OtherFile());
    // Hidden files are listed too, so no temporary or backup file may remain beside it.
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{"read-only.ber"});
}

void FileCommandsTest::cancellingTouchesNothing()
{
    ModalBoxWatcher watcher;
    // std::nullopt in both choosers plays a cancelled dialog: nothing may be written, read or
    // remembered as a last name.
    choose("SaveDialog1", std::nullopt);
    child<QToolButton>("SpeedButton2")->click();
    choose("OpenDialog1", std::nullopt);
    child<QToolButton>("SpeedButton1")->click();
    QVERIFY(QDir(dir_->path()).isEmpty());
    QCOMPARE(inputTexts(), startInputTexts);
    QCOMPARE(child<controls::FileDialog>("SaveDialog1")->fileName(), QString());
    QVERIFY(watcher.boxes().isEmpty());
}

void FileCommandsTest::eachDialogProposesItsOwnLastName()
{
    QStringList proposed;
    // choosing(name) returns a chooser that records what the dialog proposes and then picks name.
    const auto choosing = [&proposed](const QString& name) {
        return [&proposed, name](const QString& proposal) {
            proposed << proposal;
            return std::optional<QString>(name);
        };
    };
    write(QStringLiteral("other.ber"), OtherFile());
    auto* openDialog = child<controls::FileDialog>("OpenDialog1");
    auto* saveDialog = child<controls::FileDialog>("SaveDialog1");

    saveDialog->setChooser(choosing(path(QStringLiteral("saved.ber"))));
    child<QToolButton>("SpeedButton2")->click();
    openDialog->setChooser(choosing(path(QStringLiteral("other.ber"))));
    child<QToolButton>("SpeedButton1")->click();
    // The choosers set above stay in place for these second clicks.
    child<QToolButton>("SpeedButton2")->click();
    child<QToolButton>("SpeedButton1")->click();

    // Trace: the first save and first open each propose nothing, then save proposes saved.ber and
    // open proposes other.ber, so each dialog remembers only its own last choice.
    QCOMPARE(proposed, QStringList({QString(), QString(), path(QStringLiteral("saved.ber")),
                                    path(QStringLiteral("other.ber"))}));
}

void FileCommandsTest::openingOnTheResultTabKeepsTheResults()
{
    ModalBoxWatcher watcher;
    child<QPushButton>("RenderBtn")->click();
    QCOMPARE(labels(), QStringList({"400 m²", "90 °", "28,28 m"}));
    const double angle = form_->Angle();
    const geometry::TPlanPoint cornerBefore{form_->CornerX(), form_->CornerY()};
    QSignalSpy switchChanges(child<QCheckBox>("ShowDiagonal"), &QCheckBox::toggled);
    QSignalSpy headingChanges(child<QLineEdit>("captionEd"), &QLineEdit::textChanged);

    write(QStringLiteral("other.ber"), OtherFile());
    open(QStringLiteral("other.ber"));
    QCOMPARE(inputTexts(), otherTexts);
    // Labels and the form's Area, Diagonal and Angle still hold the last calculation; opening does
    // not recalculate.
    QCOMPARE(labels(), QStringList({"400 m²", "90 °", "28,28 m"}));
    QCOMPARE(form_->Area(), 400.0);
    QCOMPARE(form_->Diagonal(), 28.28);
    QCOMPARE(form_->Angle(), angle);
    // Both controls changed, so both of their handlers redrew the plan, from
    // the file's sides and the last calculation's angle.
    QCOMPARE(switchChanges.count(), 1);
    QCOMPARE(headingChanges.count(), 1);
    const geometry::Measurements fileSides{.left = 1, .right = 2, .top = 3, .bottom = 4};
    // The expected corner is searched from the file's first four sides with the old angle; it must
    // differ from the earlier corner, so the check proves that a redraw happened.
    const geometry::TPlanPoint corner =
        corners::SearchCorners(fileSides, angle, geometry::MakeWholeDegreeTables())
            .corners.TopRight;
    QVERIFY(corner.X != cornerBefore.X || corner.Y != cornerBefore.Y);
    QCOMPARE(form_->CornerX(), corner.X);
    QCOMPARE(form_->CornerY(), corner.Y);
    QVERIFY(watcher.boxes().isEmpty());
}

namespace {

// Types a name into the real file dialog once it shows and accepts it, and
// records and closes any message box that follows instead of hanging on it.
class FileDialogAnswer : public QObject {
public:
    // Polls every 10 ms from construction, so it must exist before the click that opens the modal
    // dialog; the timer also fires inside the dialog's own event loop.
    FileDialogAnswer(QString typedName, std::function<void(const QFileDialog&)> check)
        : typedName_(std::move(typedName)), check_(std::move(check))
    {
        connect(&timer_, &QTimer::timeout, this, &FileDialogAnswer::look);
        timer_.start(10);
    }

    bool answered() const { return answered_; }
    const QStringList& boxTexts() const { return boxTexts_; }

private:
    void look()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<QFileDialog*>(modal); dialog && !answered_) {
            answered_ = true;
            // A failed QCOMPARE inside check_ returns only from the lambda, so the dialog is still
            // answered and the test does not hang.
            check_(*dialog);
            // Typed as the user would: selectFile() leaves a focused name field alone.
            auto* nameField = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (nameField == nullptr) {
                // The dialog is rejected before QFAIL so that its event loop ends.
                dialog->reject();
                QFAIL("the file dialog has no name field");
            }
            nameField->setText(typedName_);
            static_cast<QDialog*>(dialog)->accept();
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            boxTexts_ << box->text();
            box->done(QMessageBox::Ok);
        }
    }

    QString typedName_;
    std::function<void(const QFileDialog&)> check_;
    QTimer timer_;
    // Set before any other step, so no later file dialog is answered.
    bool answered_ = false;
    QStringList boxTexts_;
};

} // namespace

void FileCommandsTest::realSaveDialogAddsTheSuffixAndReplacesWithoutAsking()
{
    // The old content differs from the worked example, so an overwrite shows.
    write(QStringLiteral("plot.ber"), "the old file");
    // Typed without suffix; the default suffix ber turns it into plot.ber, which already exists.
    FileDialogAnswer answer(path(QStringLiteral("plot")), [](const QFileDialog& dialog) {
        QCOMPARE(dialog.nameFilters(), QStringList{"Berechnungsdateien (*.ber)"});
        QCOMPARE(dialog.defaultSuffix(), QStringLiteral("ber"));
        QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptSave);
    });
    child<QToolButton>("SpeedButton2")->click();

    QVERIFY(answer.answered());
    // No box appeared, so replacing the file was not asked about.
    QCOMPARE(answer.boxTexts(), QStringList());
    QCOMPARE(contentOf(QStringLiteral("plot.ber")), workedExample);
    // The dialog stores the name with the added suffix.
    QCOMPARE(child<controls::FileDialog>("SaveDialog1")->fileName(),
             path(QStringLiteral("plot.ber")));
}

void FileCommandsTest::realOpenDialogAcceptsANameThatDoesNotExist()
{
    FileDialogAnswer answer(path(QStringLiteral("missing")), [](const QFileDialog& dialog) {
        QCOMPARE(dialog.nameFilters(), QStringList{"Berechnungsdateien (*.ber)"});
        QCOMPARE(dialog.defaultSuffix(), QStringLiteral("ber"));
        QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptOpen);
    });
    child<QToolButton>("SpeedButton1")->click();

    QVERIFY(answer.answered());
    // The dialog accepts a name that does not exist; the open command then shows its error box,
    // which the helper records.
    QCOMPARE(answer.boxTexts(), QStringList{"Konnte Datei nicht öffnen!"});
    // fileName keeps missing.ber with its suffix although opening failed.
    QCOMPARE(child<controls::FileDialog>("OpenDialog1")->fileName(),
             path(QStringLiteral("missing.ber")));
}

QTEST_MAIN(FileCommandsTest)
#include "file_commands_test.moc"
