/*
 * Drives the export dialog on its own, without a main window, through child widgets found by
 * object name and through Prepared(), PlaceAndDate() and the SheetPreview. initTestCase points
 * user-scope native settings at a temporary folder and sets a German locale once. init clears the
 * stored settings before every test, so no choice carries over from one test to the next.
 * makeDialog builds each dialog from StartValues() with the four sides overwritten, on A4
 * portrait, so the scale the dialog picks depends only on the side and the paper chosen in the
 * dialog. The tests cover the automatic scale, the fit message, remembered choices, date input,
 * the preview, DXF, the figures table and placement on screen.
 */
#include "export_dialog/export_dialog.h"
#include "export_dialog/sheet_preview.h"
#include "plan_export/measurement_date.h"
#include "plan_export/plot_export.h"
#include "support/child_of.h"
#include "support/shown_main_form.h"
#include "support/start_values.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>
#include <utility>

// "Plan exportieren" on its own, offscreen, with the settings it remembers
// kept in a folder of the test's own.
class ExportDialogTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void automaticNamesTheScaleItPicks();
    void aScaleThatDoesNotFitIsSaidAtOnceAndTheDialogStaysOpen();
    void aPlanTooLargeForEveryScaleIsSaidToo();
    void choicesAreRememberedAcrossStarts();
    void placeAndDateComeInAndGoOut();
    void aDateOfMeasurementMustBeADate_data();
    void aDateOfMeasurementMustBeADate();
    void previewFollowsPaperAndFields();
    void dxfShowsNoSheet();
    void tableGivesTheFiguresAndWithAccuracyInputsTheirUncertainty();
    void fitsTheScreenBesideTheMainWindow();

private:
    // Builds a fresh dialog owned by the caller; the texts the tests compare against, such as
    // 1:200 and 20,00 m, rely on the default side of 20 m with A4 portrait.
    std::unique_ptr<export_dialog::ExportDialog>
    makeDialog(const plan_export::PlaceAndDate& placeAndDate = {}, double side = 20.0,
               QWidget* mainWindow = nullptr) const;
    // Fetches a child by its object name, so renaming a widget in the dialog breaks these tests.
    template <typename T>
    static T* child(const export_dialog::ExportDialog& dialog, const char* name)
    {
        return ChildOf<T>(dialog, name);
    }

    // Lives as long as the test object, so the settings path set in initTestCase stays valid for
    // every test.
    QTemporaryDir settingsFolder_;
};

void ExportDialogTest::initTestCase()
{
    // Without a valid folder the settings would go to the user's real store, so the run stops
    // here.
    QVERIFY(settingsFolder_.isValid());
    // From here every user-scope QSettings in native format reads and writes under the temporary
    // folder.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder_.path());
    // Texts such as 20,00 m and the date forms in the tests expect German number and date
    // formatting.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void ExportDialogTest::init()
{
    // Clears what an earlier test stored, so each test starts from the dialog's own defaults.
    QSettings(QStringLiteral("Parzello"), QStringLiteral("Parzello")).clear();
}

// The start values, or a square of the given side with the start triangle.
std::unique_ptr<export_dialog::ExportDialog>
ExportDialogTest::makeDialog(const plan_export::PlaceAndDate& placeAndDate, double side,
                             QWidget* mainWindow) const
{
    const files::CalculationSet start = StartValues();
    // No accuracy inputs (nullopt), so the table shows only the figures.
    export_dialog::FourSidedSubject subject{
        start.lengths,
        plan_export::PresentationOf(true, QString::fromStdString(start.heading), ','),
        std::nullopt};
    // Only left, right, top and bottom are overwritten; the other start lengths stay as
    // StartValues() gives them.
    subject.lengths.left = subject.lengths.right = subject.lengths.top = subject.lengths.bottom =
        side;
    // The paper is always A4 portrait here, so a test that wants another paper changes it through
    // the dialog's boxes.
    return std::make_unique<export_dialog::ExportDialog>(
        subject, placeAndDate, sheet::Paper{sheet::PaperSize::A4, sheet::Orientation::Portrait},
        mainWindow);
}

void ExportDialogTest::automaticNamesTheScaleItPicks()
{
    const auto dialog = makeDialog();
    auto* scale = child<QComboBox>(*dialog, "ScaleBox");
    // Index 0 is the automatic entry, which names in brackets the scale it resolves to.
    QCOMPARE(scale->currentIndex(), 0);
    QCOMPARE(scale->itemText(0), QStringLiteral("automatisch (1:200)"));
    // A3 holds the 100 mm of 20 m at 1:100.
    child<QComboBox>(*dialog, "PaperBox")->setCurrentIndex(1);
    // The automatic entry's text follows the paper at once, without reopening the dialog.
    QCOMPARE(scale->itemText(0), QStringLiteral("automatisch (1:100)"));
    // Prepared() holds a value when the choices give a plan that can be exported, and it reports
    // the scale the automatic entry resolved to.
    QVERIFY(dialog->Prepared().has_value());
    QCOMPARE(dialog->Prepared()->ScaleDenominator(), 100);
}

void ExportDialogTest::aScaleThatDoesNotFitIsSaidAtOnceAndTheDialogStaysOpen()
{
    const auto dialog = makeDialog();
    // Shown, because the isVisible check after accept() only means something for a shown dialog.
    dialog->show();
    auto* fit = child<QLabel>(*dialog, "FitLabel");
    // With the automatic scale the plan fits, so the label stays hidden.
    QVERIFY(fit->isHidden());
    child<QComboBox>(*dialog, "ScaleBox")->setCurrentIndex(2); // 1:100
    // The message appears as soon as the scale changes, not only when the user tries to save.
    QVERIFY(!fit->isHidden());
    QCOMPARE(fit->text(), QStringLiteral("Im Maßstab 1:100 passt der Plan nicht auf dieses Papier; "
                                         "der größte Maßstab, in dem er passt, ist 1:200."));
    // Nothing is prepared for a scale that does not fit.
    QVERIFY(!dialog->Prepared().has_value());
    // The save button is found by its visible text; if several buttons had that text, the last one
    // found would be used.
    QPushButton* save = nullptr;
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("Speichern unter..."))
            save = button;
    QVERIFY(save != nullptr);
    QVERIFY(!save->isEnabled());
    // accept() is called directly; the dialog stays visible and its result stays 0, the value of
    // QDialog::Rejected.
    dialog->accept();
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->result(), 0);

    // Choosing a scale that fits clears the message and enables saving again, with no other input.
    child<QComboBox>(*dialog, "ScaleBox")->setCurrentIndex(3); // 1:200
    QVERIFY(fit->isHidden());
    QVERIFY(dialog->Prepared().has_value());
    QVERIFY(save->isEnabled());
}

void ExportDialogTest::aPlanTooLargeForEveryScaleIsSaidToo()
{
    // A square 2000 m on a side, larger than the largest scale offered can fit.
    const auto dialog = makeDialog({}, 2000.0);
    auto* fit = child<QLabel>(*dialog, "FitLabel");
    // Only the start of the message is checked.
    QVERIFY(fit->text().startsWith(
        QStringLiteral("Der Plan passt selbst im Maßstab 1:5000 nicht auf dieses Papier.")));
    // When no scale fits, the automatic entry names no scale in brackets.
    QCOMPARE(child<QComboBox>(*dialog, "ScaleBox")->itemText(0), QStringLiteral("automatisch"));
    QVERIFY(!dialog->Prepared().has_value());
}

void ExportDialogTest::choicesAreRememberedAcrossStarts()
{
    {
        // Place and date are given here so the test can show below that they are not carried over.
        const auto first = makeDialog({QStringLiteral("Flur 3"), QStringLiteral("12.05.2026")});
        child<QComboBox>(*first, "FormatBox")->setCurrentIndex(1);      // SVG
        child<QComboBox>(*first, "PaperBox")->setCurrentIndex(1);       // A3
        child<QComboBox>(*first, "OrientationBox")->setCurrentIndex(1); // landscape
        child<QComboBox>(*first, "ScaleBox")->setCurrentIndex(5);       // 1:500
        child<QLineEdit>(*first, "MeasuredByEdit")->setText(QStringLiteral("Erika Muster"));
        // Accepting stores the choices; the block ends this dialog before the second one is built.
        first->accept();
    }
    // Although makeDialog passes A4 portrait, the new dialog shows the remembered paper, so stored
    // choices win over the paper passed in.
    const auto second = makeDialog();
    QCOMPARE(child<QComboBox>(*second, "FormatBox")->currentText(), QStringLiteral("SVG"));
    QCOMPARE(child<QComboBox>(*second, "PaperBox")->currentText(), QStringLiteral("A3"));
    QCOMPARE(child<QComboBox>(*second, "OrientationBox")->currentText(),
             QStringLiteral("Querformat"));
    QCOMPARE(child<QComboBox>(*second, "ScaleBox")->currentText(), QStringLiteral("1:500"));
    QCOMPARE(child<QLineEdit>(*second, "MeasuredByEdit")->text(), QStringLiteral("Erika Muster"));
    // Place and date belong to the measurement set, not to the user.
    QCOMPARE(child<QLineEdit>(*second, "PlaceEdit")->text(), QString());
    QCOMPARE(child<QLineEdit>(*second, "MeasuredOnEdit")->text(), QString());

    // A cancelled dialog remembers nothing.
    {
        const auto cancelled = makeDialog();
        child<QComboBox>(*cancelled, "FormatBox")->setCurrentIndex(0);
        // Rejected, so the change of format to index 0 is not stored.
        cancelled->reject();
    }
    // The format is still the SVG that the accepted dialog stored.
    QCOMPARE(child<QComboBox>(*makeDialog(), "FormatBox")->currentText(), QStringLiteral("SVG"));
}

void ExportDialogTest::placeAndDateComeInAndGoOut()
{
    const auto dialog =
        makeDialog({QStringLiteral("Flurstück 12/4"), QStringLiteral("03.04.2026")});
    QCOMPARE(child<QLineEdit>(*dialog, "PlaceEdit")->text(), QStringLiteral("Flurstück 12/4"));
    QCOMPARE(child<QLineEdit>(*dialog, "MeasuredOnEdit")->text(), QStringLiteral("03.04.2026"));
    // Spaces around the text are typed on purpose; PlaceAndDate() returns the place trimmed.
    child<QLineEdit>(*dialog, "PlaceEdit")->setText(QStringLiteral(" Gartenweg 3 "));
    // An empty date is allowed and comes out empty.
    child<QLineEdit>(*dialog, "MeasuredOnEdit")->setText(QString());
    QCOMPARE(dialog->PlaceAndDate(),
             (plan_export::PlaceAndDate{QStringLiteral("Gartenweg 3"), QString()}));

    // The sheet says them, and leaves out what is empty.
    const sheet::SheetTexts& texts = dialog->Prepared()->Texts();
    // The sheet keeps three fields here; the place is the first, and the empty date becomes the
    // third with an empty value.
    QCOMPARE(texts.fields.size(), std::size_t{3});
    QCOMPARE(QString::fromStdString(texts.fields[0].value), QStringLiteral("Gartenweg 3"));
    QCOMPARE(QString::fromStdString(texts.fields[2].value), QString());
}

void ExportDialogTest::aDateOfMeasurementMustBeADate_data()
{
    // typed is what goes into the edit; kept is the stored form, empty where the text is refused
    // or empty.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("none") << QString() << QString();
    QTest::newRow("German") << QStringLiteral("12.05.2026") << QStringLiteral("2026-05-12");
    // Single-digit day and month, a two-digit year and surrounding spaces are all accepted.
    QTest::newRow("short") << QStringLiteral(" 1.5.26 ") << QStringLiteral("2026-05-01");
    QTest::newRow("words") << QStringLiteral("Mai 2026") << QString();
    QTest::newRow("no such day") << QStringLiteral("31.02.2026") << QString();
    // The stored form itself is refused as typed input.
    QTest::newRow("ISO") << QStringLiteral("2026-05-12") << QString();
}

// The measurement file keeps a date, so the dialog lets only a date through.
void ExportDialogTest::aDateOfMeasurementMustBeADate()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    const auto dialog = makeDialog();
    child<QLineEdit>(*dialog, "MeasuredOnEdit")->setText(typed);
    // A row counts as accepted when nothing is typed or when a stored form exists; the same rule
    // decides whether the fit label stays empty.
    const bool accepted = typed.isEmpty() || !kept.isEmpty();
    QCOMPARE(dialog->Prepared().has_value(), accepted);
    // A refused date is reported in the fit label, the same label that carries the scale messages.
    QCOMPARE(child<QLabel>(*dialog, "FitLabel")->text().isEmpty(), accepted);
    // StoredMeasurementDate turns the typed text straight into the stored form, without the
    // dialog.
    QCOMPARE(QString::fromStdString(plan_export::StoredMeasurementDate(typed)), kept);
    // For a valid date, showing the stored form gives the typed date with two-digit day and month,
    // so a short entry comes back padded.
    if (!kept.isEmpty())
        QCOMPARE(plan_export::ShownMeasurementDate(kept.toStdString()),
                 plan_export::TypedMeasurementDate(typed)->toString(QStringLiteral("dd.MM.yyyy")));
}

void ExportDialogTest::previewFollowsPaperAndFields()
{
    const auto dialog = makeDialog();
    // A fixed size, so successive grabs differ only in what the preview draws.
    dialog->resize(700, 500);
    dialog->show();
    auto* preview = child<export_dialog::SheetPreview>(*dialog, "SheetPreview");
    // With the format the dialog starts on, the preview draws a sheet.
    QVERIFY(preview->ShowsSheet());
    const QImage portrait = preview->grab().toImage();
    child<QComboBox>(*dialog, "OrientationBox")->setCurrentIndex(1);
    const QImage landscape = preview->grab().toImage();
    // Turning the paper redraws the preview at once.
    QVERIFY(portrait != landscape);
    child<QLineEdit>(*dialog, "PlaceEdit")->setText(QStringLiteral("Gartenweg 3"));
    const QImage withPlace = preview->grab().toImage();
    // Typing a place changes the drawing too, since the sheet shows the place field.
    QVERIFY(withPlace != landscape);

    // The page is white where the sheet is, the rest grey: a landscape page
    // is wider than high.
    const QRgb white = qRgb(255, 255, 255);
    // The box starts inverted, with left and top at their largest and right and bottom below zero,
    // so the first white pixel sets all four.
    int left = withPlace.width(), right = -1, top = withPlace.height(), bottom = -1;
    for (int y = 0; y < withPlace.height(); ++y)
        for (int x = 0; x < withPlace.width(); ++x)
            if (withPlace.pixel(x, y) == white) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    // Fails when no white pixel was found at all.
    QVERIFY(right > left && bottom > top);
    // Plus one on each axis because both ends are pixels inside the sheet.
    const double aspect = static_cast<double>(right - left + 1) / (bottom - top + 1);
    // A4 landscape is 297 by 210 mm, a ratio of about 1.414; the 0.03 allows for the page being
    // scaled to whole pixels.
    QVERIFY2(std::abs(aspect - 297.0 / 210.0) < 0.03, qPrintable(QString::number(aspect)));
}

void ExportDialogTest::dxfShowsNoSheet()
{
    const auto dialog = makeDialog();
    // Index 2 is DXF.
    child<QComboBox>(*dialog, "FormatBox")->setCurrentIndex(2);
    QVERIFY(dialog->Prepared().has_value());
    // DXF has no sheet, so the scale box is disabled and the denominator reported is 0.
    QVERIFY(!child<QComboBox>(*dialog, "ScaleBox")->isEnabled());
    QCOMPARE(dialog->Prepared()->ScaleDenominator(), 0);
    QVERIFY(!child<export_dialog::SheetPreview>(*dialog, "SheetPreview")->ShowsSheet());
}

namespace {

// The table's rows as "caption value".
QStringList RowsOf(const sheet::SheetTexts& texts)
{
    // Caption and value are joined by one space, in the table's order.
    QStringList rows;
    for (const sheet::CaptionedValue& row : texts.table)
        rows << QString::fromStdString(row.caption + " " + row.value);
    return rows;
}

double German(const QString& number)
{
    // Reads a number written with a decimal comma, so 1,2 becomes 1.2.
    return QString(number).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

} // namespace

void ExportDialogTest::tableGivesTheFiguresAndWithAccuracyInputsTheirUncertainty()
{
    // The square of 20 m with the start values' other parts; the diagonal 28,28 is 20 times √2 and
    // the area is 20 times 20.
    const QStringList figures = {"Seitenlänge links: 20,00 m",
                                 "Seitenlänge rechts: 20,00 m",
                                 "Seitenlänge oben: 20,00 m",
                                 "Seitenlänge unten: 20,00 m",
                                 "Teilstück links: 10,00 m",
                                 "Teilstück unten: 10,00 m",
                                 "Querstück: 14,14 m",
                                 "Winkel unten links: 90 °",
                                 "Diagonale oben links – unten rechts: 28,28 m",
                                 "Fläche: 400,00 m²"};
    // With no accuracy inputs, the table holds exactly these ten rows.
    QCOMPARE(RowsOf(makeDialog()->Prepared()->Texts()), figures);

    // start.lengths is used unchanged below, and the next comparison expects the same figures, so
    // the start values are this 20 m square too.
    const files::CalculationSet start = StartValues();
    accuracy::AccuracyRequest inputs;
    inputs.tape.tapeClass = accuracy::TapeClass::II;
    inputs.tape.handling = 0.02;
    inputs.checkTopLeftToBottomRight = 28.29;
    const export_dialog::FourSidedSubject subject{
        start.lengths,
        plan_export::PresentationOf(true, QString::fromStdString(start.heading), ','), inputs};
    // Built directly, with default place, date and paper and no parent.
    const export_dialog::ExportDialog dialog(subject, {}, {}, nullptr);
    const QStringList rows = RowsOf(dialog.Prepared()->Texts());
    QCOMPARE(rows.mid(0, figures.size()), figures);
    // Six rows more: the area with its u, its range, the adjusted area with its u, its range, the
    // tape row and the check row.
    QCOMPARE(rows.size(), figures.size() + 6);

    // "Fläche ± u: 400,0 ± 1,2 m²" and the next row its range, value ± 2u.
    const auto areaAt = [&rows](qsizetype row, const QString& caption) {
        // The caption is escaped so that it matches literally.
        const QRegularExpression estimate(QStringLiteral("^%1: ([0-9,]+) ± ([0-9,]+) m²$")
                                              .arg(QRegularExpression::escape(caption)));
        const QRegularExpressionMatch area = estimate.match(rows[row]);
        if (!area.hasMatch())
            qFatal("no area in row %s", qPrintable(rows[row]));
        const double value = German(area.captured(1));
        const double u = German(area.captured(2));
        // static, so the pattern is built once and shared by every call.
        static const QRegularExpression range(
            QStringLiteral("^95-%-Bereich: ([0-9,]+) bis ([0-9,]+) m²$"));
        const QRegularExpressionMatch bounds = range.match(rows[row + 1]);
        if (!bounds.hasMatch() || German(bounds.captured(1)) != value - 2 * u ||
            German(bounds.captured(2)) != value + 2 * u)
            qFatal("no range ± 2u in row %s", qPrintable(rows[row + 1]));
        return std::pair{value, u};
    };
    // The first extra row is the area from the seven readings alone.
    const auto [value, u] = areaAt(figures.size(), QStringLiteral("Fläche ± u"));
    // The estimate lies within one u of the exact 400 m².
    QVERIFY(std::abs(value - 400.0) <= u);
    // The check diagonal is a measurement more: the adjusted area is no less
    // certain than the seven readings' own.
    const auto [adjusted, adjustedU] =
        areaAt(figures.size() + 2, QStringLiteral("Fläche aus allen Maßen ± u"));
    // Checked against the first u, which the next line shows is no smaller than adjustedU.
    QVERIFY(std::abs(adjusted - 400.0) <= u);
    QVERIFY(adjustedU <= u);
    // The tape row gives the class and the handling from the inputs in German decimal form.
    QCOMPARE(rows[figures.size() + 4],
             QStringLiteral("Bandmaß: Klasse II, Ablesen und Anlegen ± 0,02 m"));
    QCOMPARE(rows[figures.size() + 5],
             QStringLiteral("Diagonale oben links – unten rechts: 28,29 m, passt"));

    // A check a metre off: the area of all lengths would carry the slip, so
    // the sheet gives only the seven readings' own.
    inputs.checkTopLeftToBottomRight = 29.29;
    // Same subject as before, but now with a check 1 m longer than the 28,28 m diagonal.
    const export_dialog::ExportDialog misfit(
        export_dialog::FourSidedSubject{start.lengths, subject.presentation, inputs}, {}, {},
        nullptr);
    const QStringList misfitRows = RowsOf(misfit.Prepared()->Texts());
    // Four rows more: the adjusted area and its range drop out.
    QCOMPARE(misfitRows.size(), figures.size() + 4);
    QVERIFY(misfitRows.last().startsWith(
        QStringLiteral("Diagonale oben links – unten rechts: 29,29 m, passt nicht")));
    // No row in the table may carry the adjusted area.
    for (const QString& row : misfitRows)
        QVERIFY2(!row.startsWith(QStringLiteral("Fläche aus allen Maßen")), qPrintable(row));
}

// Runs at 100 % and at 200 %, where the offscreen screen has half the room.
void ExportDialogTest::fitsTheScreenBesideTheMainWindow()
{
    // The main window comes first, so the dialog can be placed beside it.
    const auto form = ShowMainForm();
    const auto dialog = makeDialog({}, 20.0, form.get());
    dialog->show();
    // The frame geometry is settled only once the window is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    // availableGeometry leaves out space reserved by the desktop, so it is the room the dialog may
    // use.
    const QRect screen = form->screen()->availableGeometry();
    QVERIFY2(screen.contains(dialog->frameGeometry()),
             qPrintable(QStringLiteral("%1×%2 at %3,%4 on %5×%6")
                            .arg(dialog->frameGeometry().width())
                            .arg(dialog->frameGeometry().height())
                            .arg(dialog->frameGeometry().x())
                            .arg(dialog->frameGeometry().y())
                            .arg(screen.width())
                            .arg(screen.height())));
    // Beside the main window where there is room, over it only where not.
    if (screen.width() >= form->frameGeometry().width() + dialog->frameGeometry().width() + 8)
        QVERIFY(!dialog->frameGeometry().intersects(form->frameGeometry()));
    // The buttons stay in view; the choices scroll where the screen is small.
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        QVERIFY2(
            dialog->rect().contains(QRect(button->mapTo(dialog.get(), QPoint()), button->size())),
            qPrintable(button->text()));
}

// Creates the application object and runs the private slots in order, with init before each test.
QTEST_MAIN(ExportDialogTest)
#include "export_dialog_test.moc"
