/*
 * Qt test of the main form's export command, run by clicking the export button in a freshly shown
 * form. A ModalWindowAnswerer polls on a timer and fills in or cancels the export dialog and
 * answers each message box, recording its text. The three save dialogs get choosers that return a
 * path in a per-test temporary folder, so no real window opens. Settings go to a test-only folder
 * and are cleared before each test. The tests cover the button's placement, each format's written
 * file, disabled paper and scale for DXF, failure messages, cancelling, the replace question, the
 * proposed file name and opening the file's folder.
 */
#include "app/mainunit.h"
#include "controls/file_dialog.h"
#include "controls/numeric_spin_edit.h"
#include "export_dialog/export_dialog.h"
#include "support/main_form_fixture.h"
#include "support/shown_main_form.h"

#include <QApplication>
#include <QComboBox>
#include <QDataStream>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include <memory>
#include <optional>

// Answers the modal windows that come up while it lives: the export dialog
// with the choices it is given (or Cancel), and any message box with OK,
// recording what the box said. A test thus never hangs on a window.
class ModalWindowAnswerer : public QObject {
public:
    // Tests fill this positionally as {format, paper, orientation, scale, accept, replace,
    // openFolder}, so the field order matters; e.g. {2, 0, 0, 0, true, QMessageBox::No, true}
    // picks the third format, accepts and asks to open the folder.
    struct Choices {
        int format = 0; // the rows of the boxes, as a user picks them
        int paper = 0;
        int orientation = 0;
        int scale = 0;
        bool accept = true;
        // The answer to the question whether to replace a file.
        QMessageBox::StandardButton replace = QMessageBox::No;
        // Whether to open the folder from the box that says where the file
        // went.
        bool openFolder = false;
    };

    // The timer ticks from whatever event loop runs, including a modal window's own, so answers
    // arrive while the command waits on a window; it stops when the answerer is destroyed.
    explicit ModalWindowAnswerer(Choices choices) : choices_(choices)
    {
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, &ModalWindowAnswerer::answer);
        timer_.start();
    }

    // Each message box as "title: text", and for an export dialog that stayed open after accept,
    // "Dialog: " and its fit label; tests compare the whole list.
    QStringList boxes;
    int dialogsSeen = 0;
    // Whether the boxes for paper and scale could be used in the dialog.
    bool paperAndScaleEnabled = false;

private:
    // Handles only the active modal widget on each tick, so a window that a window opens is
    // answered on a later tick.
    void answer()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            boxes.append(box->windowTitle() + QStringLiteral(": ") + box->text());
            // A box with a Yes button is taken as the replace question and answered with
            // choices_.replace; a two-button box with openFolder set gets its last button; any
            // other box ends as OK.
            if (box->standardButtons().testFlag(QMessageBox::Yes))
                box->button(choices_.replace)->click();
            else if (choices_.openFolder && box->buttons().size() == 2)
                box->buttons().constLast()->click();
            else
                box->done(QMessageBox::Ok);
        } else if (auto* dialog = qobject_cast<export_dialog::ExportDialog*>(modal)) {
            ++dialogsSeen;
            ChildOf<QComboBox>(*dialog, "FormatBox")->setCurrentIndex(choices_.format);
            ChildOf<QComboBox>(*dialog, "PaperBox")->setCurrentIndex(choices_.paper);
            ChildOf<QComboBox>(*dialog, "OrientationBox")->setCurrentIndex(choices_.orientation);
            ChildOf<QComboBox>(*dialog, "ScaleBox")->setCurrentIndex(choices_.scale);
            // Read after the format row is set, so it shows the enabling for the chosen format.
            paperAndScaleEnabled = ChildOf<QComboBox>(*dialog, "PaperBox")->isEnabled() &&
                                   ChildOf<QComboBox>(*dialog, "ScaleBox")->isEnabled();
            if (!choices_.accept) {
                dialog->reject();
                return;
            }
            dialog->accept();
            // A plan that does not fit keeps the dialog open, saying why.
            if (dialog->isVisible()) {
                boxes.append(QStringLiteral("Dialog: ") +
                             ChildOf<QLabel>(*dialog, "FitLabel")->text());
                dialog->reject();
            }
        } else if (modal) {
            // Any other modal window is closed, so nothing blocks a test.
            modal->close();
        }
    }

    Choices choices_;
    QTimer timer_;
};

class ExportCommandTest : public MainFormFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void buttonStandsBesideSaveAs();
    void exportsEachFormatAndLeavesTheWindowAsItWas_data();
    void exportsEachFormatAndLeavesTheWindowAsItWas();
    void dxfNeedsNoPaperOrScale();
    void failuresSayWhyAndWriteNothing_data();
    void failuresSayWhyAndWriteNothing();
    void cancellingWritesNothing();
    void replacingAFileIsAskedFirst_data();
    void replacingAFileIsAskedFirst();
    void proposesTheMeasurementFilesName();
    void theBoxOpensTheFilesFolder();

private:
    // Runs the command, whose dialog an answerer fills in; the save dialog
    // of the format gives this name. Whether a save dialog was asked at all.
    bool exportWith(const char* saveDialog, const QString& name);
    QString path(const QString& name) const { return dir_->filePath(name); }
    QStringList files() const { return QDir(dir_->path()).entryList(QDir::Files); }

    std::unique_ptr<QTemporaryDir> dir_;
    QTemporaryDir settingsFolder_;
};

// What the dialog remembers goes to a folder of the test's own.
void ExportCommandTest::initTestCase()
{
    QVERIFY(settingsFolder_.isValid());
    // Points native user-scope settings at the temporary folder for the whole run, so the user's
    // own settings are neither read nor changed.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder_.path());
}

void ExportCommandTest::init()
{
    // Removes what an earlier test stored, so every test starts from the dialog's defaults.
    QSettings(QStringLiteral("Parzello"), QStringLiteral("Parzello")).clear();
    // A new folder per test, so files() lists only what this test wrote.
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    form_ = ShowMainForm();
}

void ExportCommandTest::cleanup()
{
    form_.reset();
    dir_.reset();
}

// Sets the chooser on all three save dialogs, so asking the wrong one still sets asked and fails
// the comparison instead of opening a real window.
bool ExportCommandTest::exportWith(const char* saveDialog, const QString& name)
{
    bool asked = false;
    for (const char* dialog : {"ExportPdfDialog", "ExportSvgDialog", "ExportDxfDialog"})
        child<controls::FileDialog>(dialog)->setChooser(
            [&asked, dialog, saveDialog, name](const QString&) {
                asked = true;
                // QCOMPARE returns from its enclosing function on failure, so it runs inside a
                // void lambda and the chooser can still return the name.
                [&] { QCOMPARE(QString::fromLatin1(dialog), QString::fromLatin1(saveDialog)); }();
                return std::optional<QString>(name);
            });
    // The click returns after the command's modal windows are done, which the answerer's timer
    // brings about.
    child<QToolButton>("exportButton")->click();
    return asked;
}

void ExportCommandTest::buttonStandsBesideSaveAs()
{
    auto* button = child<QToolButton>("exportButton");
    QCOMPARE(button->parentWidget()->objectName(), QStringLiteral("Panel3"));
    // Starts where SpeedButton2 ends: 130 + 121 = 251.
    QCOMPARE(button->geometry(), QRect(251, 8, 121, 25));
    QCOMPARE(button->text(), QStringLiteral("&Exportieren..."));
    QVERIFY(button->autoRaise());
    QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    // A glyph of its own; sharp_pictures_test checks its picture at 200 %.
    QVERIFY(button->icon().pixmap(16).toImage() !=
            child<QToolButton>("SpeedButton2")->icon().pixmap(16).toImage());
    // The buttons before it stay where they were.
    QCOMPARE(child<QToolButton>("SpeedButton2")->geometry(), QRect(130, 8, 121, 25));
}

void ExportCommandTest::exportsEachFormatAndLeavesTheWindowAsItWas_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("saveDialog");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("begins");
    // Each row pairs a format row of the dialog with the save dialog that format must ask and the
    // first bytes its file begins with.
    QTest::newRow("PDF, A3 upright at 1:100") << 0 << "ExportPdfDialog"
                                              << "plan.pdf" << QByteArray("%PDF-");
    QTest::newRow("SVG, A3 upright at 1:100") << 1 << "ExportSvgDialog"
                                              << "plan.svg" << QByteArray("<?xml");
    QTest::newRow("DXF") << 2 << "ExportDxfDialog"
                         << "plan.dxf" << QByteArray("999\ndxflib");
}

void ExportCommandTest::exportsEachFormatAndLeavesTheWindowAsItWas()
{
    QFETCH(int, format);
    QFETCH(QString, saveDialog);
    QFETCH(QString, name);
    QFETCH(QByteArray, begins);
    // Paper row 1, orientation row 0 and scale row 2, accepted; the row names give these picks as
    // A3 upright at 1:100.
    ModalWindowAnswerer answerer({format, 1, 0, 2, true});
    QVERIFY(exportWith(saveDialog.toLatin1().constData(), path(name)));

    // Afterwards a box says where the file went.
    QCOMPARE(answerer.boxes, QStringList{QStringLiteral("Plan exportieren: Der Plan ist "
                                                        "gespeichert unter „%1“.")
                                             .arg(path(name))});
    QCOMPARE(files(), QStringList{name});
    QFile file(path(name));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Only the leading bytes are compared, enough to tell the three formats apart.
    QVERIFY(file.read(begins.size()) == begins);
    // Nothing was stored and no tab changed.
    QCOMPARE(child<QTabWidget>("PageControl1")->currentIndex(), 0);
    QCOMPARE(child<QLabel>("flachlabel")->text(), QStringLiteral("flachlabel"));
    QCOMPARE(form_->Area(), 0.0);
}

void ExportCommandTest::dxfNeedsNoPaperOrScale()
{
    {
        // Scoped so its timer is gone before the DXF answerer starts; two answerers would both act
        // on the same dialog.
        ModalWindowAnswerer pdf({0, 0, 0, 0, false});
        child<QToolButton>("exportButton")->click();
        QCOMPARE(pdf.dialogsSeen, 1);
        QVERIFY(pdf.paperAndScaleEnabled);
    }
    ModalWindowAnswerer dxf({2, 0, 0, 0, false});
    child<QToolButton>("exportButton")->click();
    QCOMPARE(dxf.dialogsSeen, 1);
    QVERIFY(!dxf.paperAndScaleEnabled);
}

void ExportCommandTest::failuresSayWhyAndWriteNothing_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("asksForName");
    QTest::addColumn<QString>("box");
    // The calculation's own error box, as "Berechnen" shows it.
    QTest::newRow("impossible set") << "QuerEd" << 25.0 << 0 << "plan.pdf" << false
                                    << "Parzello: Invalid floating point operation.";
    // Said in the dialog, which stays open.
    QTest::newRow("too large for any scale")
        << "linksed" << 2000.0 << 0 << "plan.pdf" << false
        << "Dialog: Der Plan passt selbst im Maßstab 1:5000 nicht auf dieses Papier. Bitte ein "
           "größeres Papier oder die andere Ausrichtung wählen.";
    QTest::newRow("too large at 1:50")
        << "QuerEd" << 14.14 << 1 << "plan.pdf" << false
        << "Dialog: Im Maßstab 1:50 passt der Plan nicht auf dieses Papier; der größte Maßstab, "
           "in dem er passt, ist 1:200.";
    // The only row that reaches the save dialog: the plan fits, and writing then fails because the
    // subfolder does not exist.
    QTest::newRow("folder that does not exist") << "QuerEd" << 14.14 << 0 << "nowhere/plan.pdf"
                                                << true << "Fehler: Konnte Datei nicht anlegen!";
}

void ExportCommandTest::failuresSayWhyAndWriteNothing()
{
    QFETCH(QString, input);
    QFETCH(double, value);
    QFETCH(int, scale);
    QFETCH(QString, target);
    QFETCH(bool, asksForName);
    QFETCH(QString, box);
    child<controls::NumericSpinEdit>(input.toLatin1().constData())->setValue(value);
    // Setting only the left side would give a shape the calculation rejects.
    if (input == QStringLiteral("linksed")) {
        // A square of 2 km that the calculation accepts.
        for (const char* side : {"rechtsed", "obened", "untened"})
            child<controls::NumericSpinEdit>(side)->setValue(value);
    }
    ModalWindowAnswerer answerer({0, 0, 0, scale, true});
    QCOMPARE(exportWith("ExportPdfDialog", path(target)), asksForName);
    // Waits while events are processed, in case the box comes up only after the click returns.
    QTRY_COMPARE(answerer.boxes, QStringList{box});
    QCOMPARE(files(), QStringList());
    // AllEntries also catches a folder or partial file a failed write could leave behind.
    QCOMPARE(QDir(dir_->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void ExportCommandTest::cancellingWritesNothing()
{
    ModalWindowAnswerer answerer({0, 0, 0, 0, false});
    // Cancelling the dialog means no save dialog is asked.
    QVERIFY(!exportWith("ExportPdfDialog", path(QStringLiteral("plan.pdf"))));
    QCOMPARE(answerer.dialogsSeen, 1);
    QCOMPARE(files(), QStringList());
}

void ExportCommandTest::replacingAFileIsAskedFirst_data()
{
    QTest::addColumn<bool>("replace");
    QTest::newRow("kept") << false;
    QTest::newRow("replaced") << true;
}

void ExportCommandTest::replacingAFileIsAskedFirst()
{
    QFETCH(bool, replace);
    const QString target = path(QStringLiteral("plan.pdf"));
    {
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // Three bytes that no PDF starts with, so the first five bytes read back show whether the
        // file was replaced.
        old.write("old");
    }
    ModalWindowAnswerer answerer({0, 0, 0, 0, true, replace ? QMessageBox::Yes : QMessageBox::No});
    QVERIFY(exportWith("ExportPdfDialog", target));
    QVERIFY(!answerer.boxes.isEmpty());
    QCOMPARE(answerer.boxes.front(),
             QStringLiteral("Plan exportieren: Die Datei „%1“ gibt es schon. Soll sie ersetzt "
                            "werden?")
                 .arg(target));
    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.read(5), replace ? QByteArray("%PDF-") : QByteArray("old"));
    // Replaced: the question, then the box saying where the file went; kept: only the question.
    QCOMPARE(answerer.boxes.size(), replace ? 2 : 1);
}

void ExportCommandTest::proposesTheMeasurementFilesName()
{
    const QString measurements = path(QStringLiteral("Garten Nord.ber"));
    {
        // The start values without a heading: seven lengths, the switch and
        // a heading of no bytes, little-endian.
        QFile file(measurements);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QDataStream out(&file);
        out.setByteOrder(QDataStream::LittleEndian);
        for (const double length : {20.0, 20.0, 20.0, 20.0, 10.0, 10.0, 14.14})
            out << length;
        out << quint8{1} << qint32{0};
    }
    {
        // Default choices close any box that opening the file shows; an empty list means the file
        // loaded without complaint.
        ModalWindowAnswerer answerer({});
        form_->OpenCalculationFile(measurements);
        QCOMPARE(answerer.boxes, QStringList());
    }
    QString proposed;
    // Returns no name, so the export ends without writing and only the proposed path is kept.
    child<controls::FileDialog>("ExportSvgDialog")->setChooser([&proposed](const QString& name) {
        proposed = name;
        return std::optional<QString>();
    });
    ModalWindowAnswerer answerer({1, 0, 0, 0, true});
    child<QToolButton>("exportButton")->click();
    // The proposal keeps the measurement file's folder and base name with the ending of the chosen
    // format.
    QCOMPARE(proposed, path(QStringLiteral("Garten Nord.svg")));
}

// Takes the links the program asks the desktop to open.
class DesktopStandIn : public QObject {
    Q_OBJECT

public:
    // Takes file URLs handed to QDesktopServices::openUrl so no folder opens on the desktop; the
    // handler is removed again in the destructor.
    DesktopStandIn() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~DesktopStandIn() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }
};

void ExportCommandTest::theBoxOpensTheFilesFolder()
{
    DesktopStandIn desktop;
    // openFolder makes the answerer click the last button of the two-button box that says where
    // the file went.
    ModalWindowAnswerer answerer({2, 0, 0, 0, true, QMessageBox::No, true});
    QVERIFY(exportWith("ExportDxfDialog", path(QStringLiteral("plan.dxf"))));
    QCOMPARE(files(), QStringList{QStringLiteral("plan.dxf")});
    QCOMPARE(desktop.opened, QList<QUrl>{QUrl::fromLocalFile(dir_->path())});
}

QTEST_MAIN(ExportCommandTest)
#include "export_command_test.moc"
