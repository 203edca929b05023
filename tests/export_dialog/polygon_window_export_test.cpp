/*
 * Exercises exporting from the polygon window end to end. The window's export button opens the
 * export dialog modally, and ExportAnswerer, polling every 5 ms, fills in or cancels that dialog
 * and confirms each message box while recording its text. saveAs and the file-name test replace
 * the chooser of the window's three file dialogs, so no real save dialog appears. GardenSet builds
 * an exact L-shaped set from the garden's places, and theFileMeasuresTrue compares it with the
 * lengths an external Python script measures in the written file. init gives every test cleared
 * settings, no recovery copy, an empty temporary folder and a fresh shown window.
 */
#include "controls/file_dialog.h"
#include "export_dialog/export_dialog.h"
#include "export_dialog/sheet_preview.h"
#include "files/calculation_set.h"
#include "files/polygon_file.h"
#include "files/save_calculation_file.h"
#include "polygon/polygon_set.h"
#include "polygon_window/polygon_window.h"
#include "polygon_window/recovery_text.h"
#include "support/child_of.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

using polygon_window::PolygonWindow;

namespace {

// An L-shaped garden of six corners, in metres: 20 m by 10 m, and 10 m by
// 10 m more on its left half.
struct Place {
    double x;
    double y;
};
// Corner places in the order A to F; side i runs from corner i to corner i+1, and the last side
// runs back to A.
const std::vector<Place> garden = {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}};
// The sides fix nothing; a fan of ties from A fixes the shape, B–D checks it.
const std::vector<std::pair<std::size_t, std::size_t>> gardenTies = {
    {0, 2}, {0, 3}, {0, 4}, {1, 3}};

double Distance(const Place& p, const Place& q)
{
    // Straight-line distance; from A to C it is √(20² + 10²), about 22.36 m.
    return std::hypot(q.x - p.x, q.y - p.y);
}

// The garden as taped, exactly, every place scaled by the factor; with or
// without its ties.
polygon::PolygonSet GardenSet(double factor, bool withTies)
{
    polygon::PolygonSet set;
    set.corners = {"A", "B", "C", "D", "E", "F"};
    for (std::size_t i = 0; i < garden.size(); ++i) {
        // Wraps the last corner back to the first, so six sides close the ring.
        const std::size_t next = (i + 1) % garden.size();
        // Each length names its two corner indices and the distance between them, times the
        // factor.
        set.lengths.push_back({i, next, factor * Distance(garden[i], garden[next])});
    }
    if (withTies)
        for (const auto& [from, to] : gardenTies)
            set.lengths.push_back({from, to, factor * Distance(garden[from], garden[to])});
    return set;
}

std::vector<double> Sorted(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values;
}

// The drawn lengths as the reader gives them, sorted.
std::vector<double> Lengths(const QJsonArray& values)
{
    std::vector<double> lengths;
    for (const QJsonValue& value : values)
        lengths.push_back(value.toDouble());
    // Sorted so that drawn and expected lengths can be paired by rank, whatever order the file
    // gives them in.
    return Sorted(lengths);
}

// Answers the modal windows of an export while it lives: the dialog "Plan
// exportieren" through the test's own hands, every message box with OK,
// recording what it said.
class ExportAnswerer : public QObject {
public:
    explicit ExportAnswerer(std::function<void(export_dialog::ExportDialog&)> fillIn)
        : fillIn_(std::move(fillIn))
    {
        // A modal dialog runs its own event loop, which fires this timer too, so answer() sees
        // each modal window within a few milliseconds of its opening.
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, &ExportAnswerer::answer);
        timer_.start();
    }

    // The text of every message box answered, in order.
    QStringList boxes;
    // Counts the export dialogs met, so a test can check that the button opened exactly one.
    int dialogsSeen = 0;

private:
    void answer()
    {
        // Only the topmost modal widget is handled, one per timer tick.
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            boxes.append(box->text());
            box->done(QMessageBox::Ok);
        } else if (auto* dialog = qobject_cast<export_dialog::ExportDialog*>(modal)) {
            ++dialogsSeen;
            // fillIn_ may accept or reject the dialog, or leave it open.
            fillIn_(*dialog);
            // A dialog still open after the fill-in, for example after an accept it refused, is
            // rejected so the export cannot hang.
            if (dialog->isVisible())
                dialog->reject();
        } else if (modal) {
            // Any other modal window is closed, so an unexpected one does not block the test.
            modal->close();
        }
    }

    std::function<void(export_dialog::ExportDialog&)> fillIn_;
    // A member, so the timer stops when the answerer goes out of scope and answering ends.
    QTimer timer_;
};

void Choose(export_dialog::ExportDialog& dialog, const char* boxName, const QString& text)
{
    auto* box = ChildOf<QComboBox>(dialog, boxName);
    // Selects by visible text; a text not in the box makes findText return -1, which leaves no
    // item selected.
    box->setCurrentIndex(box->findText(text));
}

} // namespace

// "Exportieren..." in the window "Vieleck vermessen": the main window's
// dialog and command with the polygon's own sheet, offscreen.
class PolygonWindowExportTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void onlyASolvedSetCanBeExported();
    void itsAcceleratorIsTheWindowsOwn();
    void theFileMeasuresTrue_data();
    void theFileMeasuresTrue();
    void thePreviewFollowsThePolygon();
    void placeAndDateStayWithTheSet();
    void theSaveDialogProposesTheSetsFileName_data();
    void theSaveDialogProposesTheSetsFileName();

private:
    // The answers of the save dialogs: every format's gives this name.
    void saveAs(const QString& name) const;

    QTemporaryDir settingsFolder_;
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<PolygonWindow> window_;
};

void PolygonWindowExportTest::initTestCase()
{
    QVERIFY(settingsFolder_.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder_.path());
    // Texts such as the date forms checked below expect German formatting.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The window's recovery copy goes to a folder of the tests' own.
    QStandardPaths::setTestModeEnabled(true);
}

void PolygonWindowExportTest::init()
{
    // Clears the choices an earlier test stored.
    QSettings(QStringLiteral("Parzello"), QStringLiteral("Parzello")).clear();
    // Removed, so any recovery copy read later is this test's own.
    QFile::remove(PolygonWindow::RecoveryPath());
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    // A new window for each test, so no set or undo history carries over.
    window_ = std::make_unique<PolygonWindow>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void PolygonWindowExportTest::cleanup()
{
    window_.reset();
    QFile::remove(PolygonWindow::RecoveryPath());
}

void PolygonWindowExportTest::saveAs(const QString& name) const
{
    // All three choosers are set, because the chosen format decides which file dialog is asked.
    for (const char* dialog : {"ExportPdfDialog", "ExportSvgDialog", "ExportDxfDialog"})
        ChildOf<controls::FileDialog>(*window_, dialog)->setChooser([name](const QString&) {
            // Answers with the given name without showing anything.
            return std::optional<QString>(name);
        });
}

void PolygonWindowExportTest::onlyASolvedSetCanBeExported()
{
    auto* button = ChildOf<QPushButton>(*window_, "exportButton");
    QCOMPARE(button->text(), QStringLiteral("E&xportieren..."));
    QVERIFY(!button->isEnabled()); // three corners, no lengths

    window_->TakeSet(GardenSet(1.0, false)); // its sides alone leave it movable
    QVERIFY(!button->isEnabled());
    window_->TakeSet(GardenSet(1.0, true));
    QVERIFY(button->isEnabled());
    // Undoing the tied set goes back to the sides alone, which disables the button again.
    window_->UndoStack().undo();
    QVERIFY(!button->isEnabled());

    // A disabled button asks nothing and writes nothing.
    ExportAnswerer answerer([](export_dialog::ExportDialog&) {});
    saveAs(dir_->filePath(QStringLiteral("garten.pdf")));
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(answerer.dialogsSeen, 0);
    QVERIFY(QDir(dir_->path()).entryList(QDir::Files).isEmpty());
}

// Alt and a letter reach every button of the window, each its own.
void PolygonWindowExportTest::itsAcceleratorIsTheWindowsOwn()
{
    QStringList letters;
    // Every button of the window, including those in nested widgets.
    for (const QAbstractButton* button : window_->findChildren<QAbstractButton*>()) {
        const QRegularExpressionMatch mnemonic =
            QRegularExpression(QStringLiteral("&(\\w)")).match(button->text());
        if (mnemonic.hasMatch())
            letters << mnemonic.captured(1).toLower();
    }
    // The x comes from the export button's text E&xportieren.
    QVERIFY(letters.contains(QStringLiteral("x")));
    QStringList distinct = letters;
    distinct.removeDuplicates();
    // A letter used twice would make the list without duplicates shorter.
    QCOMPARE(distinct.size(), letters.size());
}

void PolygonWindowExportTest::theFileMeasuresTrue_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("name");
    // Lengths in the file per metre on the ground: at 1:200 a metre is 5 mm
    // on paper; DXF is drawn in metres.
    QTest::addColumn<double>("perMetre");
    QTest::newRow("PDF at 1:200") << QStringLiteral("PDF") << QStringLiteral("garten.pdf") << 5.0;
    QTest::newRow("SVG at 1:200") << QStringLiteral("SVG") << QStringLiteral("garten.svg") << 5.0;
    // The text must match the box entry exactly, because Choose selects by text.
    QTest::newRow("DXF in metres")
        << QStringLiteral("DXF (CAD, in Metern)") << QStringLiteral("garten.dxf") << 1.0;
}

// Exported through the dialog as a user does, read back by the same readers
// as the command line's exports, and measured against the garden's own
// places.
void PolygonWindowExportTest::theFileMeasuresTrue()
{
    QFETCH(QString, format);
    QFETCH(QString, name);
    QFETCH(double, perMetre);
    window_->TakeSet(GardenSet(1.0, true));
    const QString target = dir_->filePath(name);
    saveAs(target);
    // Chooses the format, A4 and 1:200, then accepts.
    ExportAnswerer answerer([&format](export_dialog::ExportDialog& dialog) {
        Choose(dialog, "FormatBox", format);
        Choose(dialog, "PaperBox", QStringLiteral("A4"));
        Choose(dialog, "ScaleBox", QStringLiteral("1:200"));
        dialog.accept();
    });
    // click() returns only after the modal dialog and any message boxes have been answered.
    ChildOf<QPushButton>(*window_, "exportButton")->click();
    QCOMPARE(answerer.dialogsSeen, 1);
    // The only message box is the notice that names the saved file.
    QCOMPARE(answerer.boxes,
             QStringList{QStringLiteral("Der Plan ist gespeichert unter „%1“.").arg(target)});

    QProcess reader;
    // The script gets the file and the number of corners, and prints JSON with the lists sides,
    // others and words.
    reader.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(MEASURE_EXPORT_SCRIPT), target, QString::number(garden.size())});
    // Allows the reader up to 60 seconds.
    QVERIFY(reader.waitForFinished(60000));
    // A non-zero exit fails the test and shows the script's error output.
    QVERIFY2(reader.exitCode() == 0, reader.readAllStandardError().constData());
    const QJsonObject drawn = QJsonDocument::fromJson(reader.readAllStandardOutput()).object();

    std::vector<double> sides;
    for (std::size_t i = 0; i < garden.size(); ++i)
        sides.push_back(perMetre * Distance(garden[i], garden[(i + 1) % garden.size()]));
    std::vector<double> ties;
    for (const auto& [from, to] : gardenTies)
        ties.push_back(perMetre * Distance(garden[from], garden[to]));
    const std::vector<double> drawnSides = Lengths(drawn[QStringLiteral("sides")].toArray());
    const std::vector<double> drawnTies = Lengths(drawn[QStringLiteral("others")].toArray());
    QCOMPARE(drawnSides.size(), sides.size());
    QCOMPARE(drawnTies.size(), ties.size());
    // A hundredth of a millimetre on paper, a micrometre in the drawing's
    // metres: far below any fault of scale or shape.
    const double tolerance = perMetre == 1.0 ? 1e-6 : 0.01;
    // Sorted the same way as the drawn lengths.
    sides = Sorted(sides);
    ties = Sorted(ties);
    for (std::size_t i = 0; i < sides.size(); ++i)
        QVERIFY2(
            std::abs(drawnSides[i] - sides[i]) < tolerance,
            qPrintable(QStringLiteral("side %1 instead of %2").arg(drawnSides[i]).arg(sides[i])));
    for (std::size_t i = 0; i < ties.size(); ++i)
        QVERIFY2(std::abs(drawnTies[i] - ties[i]) < tolerance,
                 qPrintable(QStringLiteral("tie %1 instead of %2").arg(drawnTies[i]).arg(ties[i])));

    QStringList words;
    for (const QJsonValue& word : drawn[QStringLiteral("words")].toArray())
        words << word.toString();
    for (const char* corner : {"A", "B", "C", "D", "E", "F"})
        QVERIFY2(words.contains(QString::fromLatin1(corner)), corner);
    // Only the paper formats carry a scale text; DXF is not checked for one.
    if (perMetre != 1.0)
        QVERIFY2(words.join(QLatin1Char(' ')).contains(QStringLiteral("Maßstab 1:200")),
                 qPrintable(words.join(QLatin1Char(' '))));
}

// The dialog shows the polygon the window holds: a garden three times as
// large needs a smaller scale and looks different on the sheet.
void PolygonWindowExportTest::thePreviewFollowsThePolygon()
{
    struct Seen {
        QString automatic;
        QImage preview;
        bool showsSheet = false;
    };
    // Loads the set at the given factor, opens the export, records the automatic entry, whether a
    // sheet shows and a grab of the preview, and then cancels.
    const auto seenFor = [this](double factor) {
        window_->TakeSet(GardenSet(factor, true));
        Seen seen;
        ExportAnswerer answerer([&seen](export_dialog::ExportDialog& dialog) {
            Choose(dialog, "FormatBox", QStringLiteral("PDF"));
            Choose(dialog, "PaperBox", QStringLiteral("A4"));
            Choose(dialog, "OrientationBox", QStringLiteral("Hochformat"));
            // Index 0 is the automatic scale, whose text names the scale it picked.
            ChildOf<QComboBox>(dialog, "ScaleBox")->setCurrentIndex(0);
            seen.automatic = ChildOf<QComboBox>(dialog, "ScaleBox")->itemText(0);
            auto* preview = ChildOf<export_dialog::SheetPreview>(dialog, "SheetPreview");
            seen.showsSheet = preview->ShowsSheet();
            seen.preview = preview->grab().toImage();
            dialog.reject();
        });
        ChildOf<QPushButton>(*window_, "exportButton")->click();
        // QCOMPARE returns from the enclosing function when it fails, so it is wrapped in a lambda
        // returning void, as seenFor itself returns a Seen.
        [&answerer] { QCOMPARE(answerer.dialogsSeen, 1); }();
        return seen;
    };
    const Seen small = seenFor(1.0);
    const Seen large = seenFor(3.0);
    QVERIFY(small.showsSheet && large.showsSheet);
    const QRegularExpression automatic(QStringLiteral("^automatisch \\(1:(\\d+)\\)$"));
    const QRegularExpressionMatch smallScale = automatic.match(small.automatic);
    const QRegularExpressionMatch largeScale = automatic.match(large.automatic);
    QVERIFY2(smallScale.hasMatch(), qPrintable(small.automatic));
    QVERIFY2(largeScale.hasMatch(), qPrintable(large.automatic));
    // Three times the size needs a larger denominator.
    QVERIFY(largeScale.captured(1).toInt() > smallScale.captured(1).toInt());
    // The grabs have the same size, so they can be compared pixel by pixel.
    QCOMPARE(small.preview.size(), large.preview.size());
    QVERIFY(small.preview != large.preview);
}

// Where and when, typed in the dialog, are an edit of the set: undone and
// redone, kept in the recovery copy and in the file, and in the dialog
// again next time, also after a cancelled export.
void PolygonWindowExportTest::placeAndDateStayWithTheSet()
{
    polygon::PolygonSet set = GardenSet(1.0, true);
    set.place = "Flur 3, Flurstück 12/4";
    set.measuredOn = "2026-05-12";
    window_->TakeSet(set);
    QStringList shown;
    ExportAnswerer answerer([&shown](export_dialog::ExportDialog& dialog) {
        auto* place = ChildOf<QLineEdit>(dialog, "PlaceEdit");
        auto* measuredOn = ChildOf<QLineEdit>(dialog, "MeasuredOnEdit");
        // Records what the dialog showed before anything is changed.
        shown << place->text() << measuredOn->text();
        place->setText(QStringLiteral("Gemarkung Süd, Flur 4"));
        // A short date, which the set keeps in its stored form.
        measuredOn->setText(QStringLiteral("1.6.26"));
        // Rejected; the typed place and date still become part of the set.
        dialog.reject();
    });
    ChildOf<QPushButton>(*window_, "exportButton")->click();
    QCOMPARE(answerer.dialogsSeen, 1);
    QCOMPARE(shown, QStringList({"Flur 3, Flurstück 12/4", "12.05.2026"}));
    // The cancelled export writes no file.
    QVERIFY(QDir(dir_->path()).entryList(QDir::Files).isEmpty());

    QCOMPARE(window_->Set().place, std::string("Gemarkung Süd, Flur 4"));
    QCOMPARE(window_->Set().measuredOn, std::string("2026-06-01"));
    QFile copy(PolygonWindow::RecoveryPath());
    QVERIFY(copy.open(QIODevice::ReadOnly));
    // The recovery copy keeps the date as it was typed, not in the stored form.
    const std::optional<polygon_window::PolygonSheet> kept =
        polygon_window::ReadRecoveryText(copy.readAll());
    QVERIFY(kept.has_value());
    QCOMPARE(kept->place, QStringLiteral("Gemarkung Süd, Flur 4"));
    QCOMPARE(kept->measuredOn, QStringLiteral("1.6.26"));

    // One undo step restores both place and date.
    window_->UndoStack().undo();
    QCOMPARE(window_->Set().place, set.place);
    QCOMPARE(window_->Set().measuredOn, set.measuredOn);
    window_->UndoStack().redo();
    QCOMPARE(window_->Set().place, std::string("Gemarkung Süd, Flur 4"));

    const QString path = dir_->filePath(QStringLiteral("garten.parzello-vieleck"));
    QVERIFY(window_->SaveFile(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The saved file is JSON with version 2, and the date in its stored form.
    const QJsonObject saved = QJsonDocument::fromJson(file.readAll()).object();
    QCOMPARE(saved[QStringLiteral("version")].toInt(), 2);
    QCOMPARE(saved[QStringLiteral("place")].toString(), QStringLiteral("Gemarkung Süd, Flur 4"));
    QCOMPARE(saved[QStringLiteral("measuredOn")].toString(), QStringLiteral("2026-06-01"));

    // A new window opened from the file shows the stored date as day.month.year again.
    window_ = std::make_unique<PolygonWindow>();
    window_->show();
    QVERIFY(window_->OpenFile(path));
    shown.clear();
    ChildOf<QPushButton>(*window_, "exportButton")->click();
    // The same answerer, still polling, handles the new window's dialog.
    QCOMPARE(answerer.dialogsSeen, 2);
    QCOMPARE(shown, QStringList({"Gemarkung Süd, Flur 4", "01.06.2026"}));
}

// Where the window's set comes from before the export.
enum class CameFrom { Nowhere, SavedSet, OpenedSet, CalculationFile };
Q_DECLARE_METATYPE(CameFrom)

void PolygonWindowExportTest::theSaveDialogProposesTheSetsFileName_data()
{
    QTest::addColumn<CameFrom>("cameFrom");
    QTest::addColumn<QString>("format");
    // In the test's folder; empty for no name at all.
    QTest::addColumn<QString>("proposed");
    QTest::newRow("an unsaved set: none")
        << CameFrom::Nowhere << QStringLiteral("PDF") << QString();
    QTest::newRow("a saved set as PDF")
        << CameFrom::SavedSet << QStringLiteral("PDF") << QStringLiteral("Garten Süd.pdf");
    QTest::newRow("an opened set as SVG")
        << CameFrom::OpenedSet << QStringLiteral("SVG") << QStringLiteral("Garten Süd.svg");
    QTest::newRow("a calculation file's set as DXF")
        << CameFrom::CalculationFile << QStringLiteral("DXF (CAD, in Metern)")
        << QStringLiteral("Hof.dxf");
}

// As the main window proposes its calculation file's name: the set's file
// with the format's suffix, in its folder.
void PolygonWindowExportTest::theSaveDialogProposesTheSetsFileName()
{
    QFETCH(CameFrom, cameFrom);
    QFETCH(QString, format);
    QFETCH(QString, proposed);
    // The set's file name holds a space and a ü, so the proposal must keep both.
    const QString setFile = dir_->filePath(QStringLiteral("Garten Süd.parzello-vieleck"));
    switch (cameFrom) {
    case CameFrom::Nowhere:
        // Never saved, so there is no file name to propose.
        window_->TakeSet(GardenSet(1.0, true));
        break;
    case CameFrom::SavedSet:
        window_->TakeSet(GardenSet(1.0, true));
        QVERIFY(window_->SaveFile(setFile));
        break;
    case CameFrom::OpenedSet: {
        QFile file(setFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Written directly, not by the window, and then opened.
        file.write(QByteArray::fromStdString(files::PolygonFileText(GardenSet(1.0, true))));
        file.close();
        QVERIFY(window_->OpenFile(setFile));
        break;
    }
    case CameFrom::CalculationFile: {
        files::CalculationSet calculation;
        calculation.lengths = {30.0, 25.0, 32.0, 28.0, 5.0, 5.0, 7.0};
        const QString name = dir_->filePath(QStringLiteral("Hof.ber"));
        // The name is converted to the local file encoding for the std::string interface.
        QVERIFY(files::SaveCalculationFile(QFile::encodeName(name).toStdString(), calculation));
        QVERIFY(window_->OpenFile(name));
        break;
    }
    }
    QStringList proposals;
    for (const char* dialog : {"ExportPdfDialog", "ExportSvgDialog", "ExportDxfDialog"})
        ChildOf<controls::FileDialog>(*window_, dialog)->setChooser(
            [&proposals](const QString& name) {
                proposals << name;
                return std::optional<QString>();
            });
    ExportAnswerer answerer([&format](export_dialog::ExportDialog& dialog) {
        Choose(dialog, "FormatBox", format);
        // Accepting leads to the chosen format's file dialog, whose chooser then cancels.
        dialog.accept();
    });
    ChildOf<QPushButton>(*window_, "exportButton")->click();
    QCOMPARE(answerer.dialogsSeen, 1);
    // Exactly one proposal: an empty string when the set has no file, otherwise the set's base
    // name with the format's suffix, in the set's folder.
    QCOMPARE(proposals,
             QStringList{proposed.isEmpty() ? QString() : dir_->filePath(proposed)});
    // Cancelling the file dialog writes no export.
    QVERIFY(QDir(dir_->path()).entryList({"*.pdf", "*.svg", "*.dxf"}, QDir::Files).isEmpty());
}

QTEST_MAIN(PolygonWindowExportTest)
#include "polygon_window_export_test.moc"
