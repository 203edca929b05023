#include "polygon_window/polygon_window.h"

#include "controls/application_error.h"
#include "controls/beside_main_window.h"
#include "controls/file_dialog.h"
#include "export_dialog/export_command.h"
#include "files/calculation_file_reader.h"
#include "files/io_error.h"
#include "files/open_polygon_file.h"
#include "files/polygon_file.h"
#include "files/read_calculation_set.h"
#include "files/save_polygon_file.h"
#include "plan/label_font.h"
#include "polygon/set_problem.h"
#include "polygon_adjustment/four_sided_set.h"
#include "polygon_adjustment/solve_polygon.h"
#include "polygon_window/corner_triangle_lines.h"
#include "polygon_window/export_solved_set.h"
#include "polygon_window/file_error_text.h"
#include "polygon_window/outcome_text.h"
#include "polygon_window/polygon_plan_view.h"
#include "polygon_window/print_polygon.h"
#include "polygon_window/sheet_change.h"
#include "text/number_text.h"
#include "text/round_to_decimals.h"
#include "wording/decimal_separator.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScreen>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace polygon_window {

namespace {

// Shows the text in the cell, keeping its item: an editor open on the cell
// belongs to it.
void ShowInCell(QTableWidget& table, int row, int column, const QString& text)
{
    QTableWidgetItem* item = table.item(row, column);
    if (item == nullptr)
        table.setItem(row, column, new QTableWidgetItem(text));
    else if (item->text() != text)
        item->setText(text);
}

enum LengthColumn { fromColumn = 0, toColumn = 1, metresColumn = 2 };

QString& CellOf(LengthRow& row, int column)
{
    return column == fromColumn ? row.from : column == toColumn ? row.to : row.metres;
}

QString& CellOf(CornerTriangleRow& row, int column)
{
    switch (column) {
    case 0:
        return row.corner;
    case 1:
        return row.towardsPrevious;
    case 2:
        return row.towardsNext;
    default:
        return row.crossPiece;
    }
}

// The lengths and corner triangles follow a point to its new name.
void Rename(PolygonSheet& sheet, const QString& old, const QString& typed)
{
    for (LengthRow& length : sheet.lengths) {
        if (length.from.trimmed() == old)
            length.from = typed;
        if (length.to.trimmed() == old)
            length.to = typed;
    }
    for (CornerTriangleRow& triangle : sheet.cornerTriangles)
        if (triangle.corner.trimmed() == old)
            triangle.corner = typed;
}

// The rows as a table shows them, with one empty row at the end where the
// next one is typed.
template <typename Row>
void ShowRows(QTableWidget& table, const std::vector<Row>& rows, int columns)
{
    table.setRowCount(static_cast<int>(rows.size()) + 1);
    for (int row = 0; row < table.rowCount(); ++row) {
        Row shown =
            row < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(row)] : Row{};
        for (int column = 0; column < columns; ++column)
            ShowInCell(table, row, column, CellOf(shown, column));
    }
}

void ShowNames(QTableWidget& table, const QStringList& names)
{
    table.setRowCount(static_cast<int>(names.size()));
    for (int row = 0; row < table.rowCount(); ++row)
        ShowInCell(table, row, 0, names[row]);
}

// The edited cell's text in the row it belongs to, the row added where the
// empty one at the end was typed into.
template <typename Row>
void TakeCell(std::vector<Row>& rows, const QTableWidget& table, int row, int column)
{
    if (row >= static_cast<int>(rows.size()))
        rows.resize(static_cast<std::size_t>(row) + 1);
    CellOf(rows[static_cast<std::size_t>(row)], column) = table.item(row, column)->text();
}

int SelectedRow(const QTableWidget& table)
{
    return table.selectionModel()->hasSelection() ? table.currentRow() : -1;
}

plan::PlotPlace PlaceOf(const polygon::Point& point)
{
    return {point.x, point.y};
}

} // namespace

namespace {

// The extension without its dot, as the file dialogs take it.
QString PolygonSuffix()
{
    return QString::fromUtf8(files::polygonFileExtension.substr(1));
}

} // namespace

bool IsPolygonFileName(const QString& name)
{
    return files::IsPolygonFileName(QFile::encodeName(name).toStdString());
}

PolygonWindow::PolygonWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setWindowTitle(tr("Vieleck vermessen"));
    decimalSeparator_ = wording::DecimalSeparatorOf(locale());
    BuildLayout();
    for (int i = 0; i < 3; ++i)
        sheet_.corners << CornerName(i);
    ShowSheet(sheet_);
    OfferRecoveryCopy();
}

PolygonWindow::~PolygonWindow() = default;

void PolygonWindow::BuildLayout()
{
    corners_ = new QTableWidget(0, 1, this);
    corners_->setObjectName(QStringLiteral("cornersTable"));
    corners_->setHorizontalHeaderLabels({tr("Ecke")});
    corners_->horizontalHeader()->setStretchLastSection(true);
    auto* addCorner = new QPushButton(tr("Ecke &hinzufügen"), this);
    addCorner->setObjectName(QStringLiteral("addCornerButton"));
    auto* removeCorner = new QPushButton(tr("Ecke &entfernen"), this);
    removeCorner->setObjectName(QStringLiteral("removeCornerButton"));

    helperPoints_ = new QTableWidget(0, 1, this);
    helperPoints_->setObjectName(QStringLiteral("helperPointsTable"));
    helperPoints_->setHorizontalHeaderLabels({tr("Hilfspunkt")});
    helperPoints_->horizontalHeader()->setStretchLastSection(true);
    auto* addHelper = new QPushButton(tr("Hilfs&punkt hinzufügen"), this);
    addHelper->setObjectName(QStringLiteral("addHelperPointButton"));
    auto* removeHelper = new QPushButton(tr("Hilfspunkt entfe&rnen"), this);
    removeHelper->setObjectName(QStringLiteral("removeHelperPointButton"));

    cornerTriangles_ = new QTableWidget(0, 4, this);
    cornerTriangles_->setObjectName(QStringLiteral("cornerTrianglesTable"));
    cornerTriangles_->setHorizontalHeaderLabels(
        {tr("Ecke"), tr("Teilstück zurück (m)"), tr("Teilstück vor (m)"), tr("Querstück (m)")});
    cornerTriangles_->horizontalHeader()->setStretchLastSection(true);
    cornerTriangles_->installEventFilter(this);

    lengths_ = new QTableWidget(0, 3, this);
    lengths_->setObjectName(QStringLiteral("lengthsTable"));
    lengths_->setHorizontalHeaderLabels({tr("Von"), tr("Nach"), tr("Länge (m)")});
    lengths_->horizontalHeader()->setStretchLastSection(true);
    lengths_->installEventFilter(this);

    plan_ = new PolygonPlanView(this);
    plan_->setObjectName(QStringLiteral("polygonPlan"));
    shape_ = new QLabel(this);
    shape_->setObjectName(QStringLiteral("shapeText"));
    shape_->setWordWrap(true);
    results_ = new QTextBrowser(this);
    results_->setObjectName(QStringLiteral("resultsText"));

    auto* open = new QPushButton(tr("Ö&ffnen..."), this);
    open->setObjectName(QStringLiteral("openButton"));
    auto* save = new QPushButton(tr("&Speichern..."), this);
    save->setObjectName(QStringLiteral("saveButton"));
    exportButton_ = new QPushButton(tr("E&xportieren..."), this);
    exportButton_->setObjectName(QStringLiteral("exportButton"));
    exportCommand_ = new export_dialog::ExportCommand(this);
    // Only a solved set has a plan and figures to print.
    print_ = new QPushButton(tr("&Drucken"), this);
    print_->setObjectName(QStringLiteral("printButton"));
    print_->setEnabled(false);
    fileMessage_ = new QLabel(this);
    fileMessage_->setObjectName(QStringLiteral("fileMessage"));
    fileMessage_->setWordWrap(true);
    openDialog_ = new controls::FileDialog(
        controls::FileDialog::Purpose::Open,
        tr("Vielecke und Berechnungen (*.parzello-vieleck *.ber);;Alle Dateien (*)"),
        PolygonSuffix(), this);
    saveDialog_ =
        new controls::FileDialog(controls::FileDialog::Purpose::Save,
                                 tr("Vielecke (*.parzello-vieleck)"), PolygonSuffix(), this);

    recoveryOffer_ = new QWidget(this);
    recoveryOffer_->setObjectName(QStringLiteral("recoveryOffer"));
    auto* restore = new QPushButton(tr("&Zurückholen"), recoveryOffer_);
    restore->setObjectName(QStringLiteral("restoreButton"));
    auto* discard = new QPushButton(tr("&Verwerfen"), recoveryOffer_);
    discard->setObjectName(QStringLiteral("discardButton"));
    auto* offer = new QHBoxLayout(recoveryOffer_);
    offer->setContentsMargins(0, 0, 0, 0);
    offer->addWidget(
        new QLabel(tr("Ein ungesichertes Vieleck vom letzten Mal ist noch da."), recoveryOffer_),
        1);
    offer->addWidget(restore);
    offer->addWidget(discard);
    recoveryOffer_->hide();

    auto* fileButtons = new QHBoxLayout;
    fileButtons->addWidget(open);
    fileButtons->addWidget(save);
    fileButtons->addWidget(exportButton_);
    fileButtons->addWidget(print_);
    fileButtons->addStretch(1);
    auto* cornerButtons = new QHBoxLayout;
    cornerButtons->addWidget(addCorner);
    cornerButtons->addWidget(removeCorner);
    auto* inputs = new QVBoxLayout;
    inputs->addLayout(fileButtons);
    inputs->addWidget(fileMessage_);
    inputs->addWidget(recoveryOffer_);
    inputs->addWidget(new QLabel(tr("Ecken, der Reihe nach um das Grundstück:"), this));
    inputs->addWidget(corners_, 1);
    inputs->addLayout(cornerButtons);
    auto* helperButtons = new QHBoxLayout;
    helperButtons->addWidget(addHelper);
    helperButtons->addWidget(removeHelper);
    inputs->addWidget(helperPoints_, 1);
    inputs->addLayout(helperButtons);
    inputs->addWidget(new QLabel(tr("Gemessene Längen:"), this));
    inputs->addWidget(lengths_, 3);
    inputs->addWidget(new QLabel(tr("Eckdreiecke:"), this));
    inputs->addWidget(cornerTriangles_, 1);
    auto* outputs = new QVBoxLayout;
    outputs->addWidget(plan_, 3);
    outputs->addWidget(shape_);
    outputs->addWidget(results_, 2);
    auto* content = new QWidget;
    auto* beside = new QHBoxLayout(content);
    beside->addLayout(inputs, 2);
    beside->addLayout(outputs, 3);
    // Tables and plan scroll where the screen is smaller than they need.
    auto* scrolled = new QScrollArea(this);
    scrolled->setFrameShape(QFrame::NoFrame);
    scrolled->setWidgetResizable(true);
    scrolled->setWidget(content);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scrolled);

    QAction* undo = undoStack_.createUndoAction(this, tr("&Rückgängig"));
    undo->setShortcut(QKeySequence::Undo);
    QAction* redo = undoStack_.createRedoAction(this, tr("&Wiederherstellen"));
    redo->setShortcut(QKeySequence::Redo);
    addAction(undo);
    addAction(redo);

    connect(addCorner, &QPushButton::clicked, this, &PolygonWindow::AddCorner);
    connect(removeCorner, &QPushButton::clicked, this, &PolygonWindow::RemoveCorner);
    // Queued: an edit fills the tables afresh, which must wait until the
    // table has finished with the cell it changed.
    connect(
        corners_, &QTableWidget::cellChanged, this, [this](int row, int) { CornerEdited(row); },
        Qt::QueuedConnection);
    connect(
        helperPoints_, &QTableWidget::cellChanged, this,
        [this](int row, int) { HelperPointEdited(row); }, Qt::QueuedConnection);
    connect(lengths_, &QTableWidget::cellChanged, this, &PolygonWindow::LengthEdited,
            Qt::QueuedConnection);
    connect(cornerTriangles_, &QTableWidget::cellChanged, this,
            &PolygonWindow::CornerTriangleEdited, Qt::QueuedConnection);
    connect(addHelper, &QPushButton::clicked, this, &PolygonWindow::AddHelperPoint);
    connect(removeHelper, &QPushButton::clicked, this, &PolygonWindow::RemoveHelperPoint);
    connect(plan_, &PolygonPlanView::pointClicked, this, &PolygonWindow::FlipPoint);
    connect(open, &QPushButton::clicked, this, &PolygonWindow::OpenClicked);
    connect(save, &QPushButton::clicked, this, &PolygonWindow::SaveClicked);
    connect(exportButton_, &QPushButton::clicked, this, &PolygonWindow::ExportClicked);
    connect(print_, &QPushButton::clicked, this, &PolygonWindow::PrintClicked);
    connect(restore, &QPushButton::clicked, this, [this] {
        recoveryOffer_->hide();
        const std::optional<files::PolygonFileContent> copy =
            files::OpenPolygonFile(RecoveryPath().toStdString());
        if (copy && copy->set)
            TakeSet(*copy->set);
    });
    connect(discard, &QPushButton::clicked, this, [this] {
        recoveryOffer_->hide();
        QFile::remove(RecoveryPath());
    });
}

void PolygonWindow::PlaceBeside(const QWidget& mainWindow)
{
    const QRect screen = mainWindow.screen()->availableGeometry();
    resize(std::min(900, screen.width() * 9 / 10), std::min(640, screen.height() * 9 / 10));
    controls::FitBesideMainWindow(*this, mainWindow);
}

// Once shown, the window's frame and laid-out size are known: fitted again
// with them, it lies wholly on the screen.
void PolygonWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (parentWidget())
        controls::FitBesideMainWindow(*this, *parentWidget()->window());
}

polygon::PolygonSet PolygonWindow::Set() const
{
    QStringList notes;
    return SetOf(sheet_, decimalSeparator_, notes);
}

void PolygonWindow::TakeSet(const polygon::PolygonSet& set)
{
    Edit(SheetOf(set, decimalSeparator_));
}

void PolygonWindow::Edit(PolygonSheet after)
{
    if (after == sheet_)
        return;
    undoStack_.push(new SheetChange(sheet_, std::move(after),
                                    [this](const PolygonSheet& sheet) { ShowSheet(sheet); }));
}

void PolygonWindow::ShowSheet(const PolygonSheet& sheet)
{
    const bool edited = !(sheet == sheet_);
    sheet_ = sheet;
    FillTables();
    SolveAndShow();
    if (edited)
        KeepRecoveryCopy(Set());
}

QString PolygonWindow::RecoveryPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
           QStringLiteral("/ungesichertes-vieleck.") + PolygonSuffix();
}

// The main window closes without asking, and this window with it: so the
// set is kept on disk after every edit until it is saved. A set with
// problems cannot be written as a polygon file; the last sound one stays.
void PolygonWindow::KeepRecoveryCopy(const polygon::PolygonSet& set)
{
    if (!polygon::FindSetProblems(set).empty())
        return;
    const QString path = RecoveryPath();
    QDir().mkpath(QFileInfo(path).path());
    try {
        if (!files::SavePolygonFile(path.toStdString(), set))
            ShowFileMessage(tr("Die Sicherungskopie lässt sich nicht anlegen: %1").arg(path));
    } catch (const files::IoError& error) {
        ShowFileMessage(tr("Die Sicherungskopie lässt sich nicht schreiben: %1")
                            .arg(QString::fromStdString(error.what())));
    }
}

void PolygonWindow::OfferRecoveryCopy()
{
    const std::optional<files::PolygonFileContent> copy =
        files::OpenPolygonFile(RecoveryPath().toStdString());
    recoveryOffer_->setVisible(copy && copy->set);
}

void PolygonWindow::ShowFileMessage(const QString& message)
{
    fileMessage_->setText(message);
}

bool PolygonWindow::OpenFile(const QString& path)
{
    try {
        if (path.endsWith(QStringLiteral(".ber"), Qt::CaseInsensitive)) {
            std::optional<files::CalculationFileReader> reader =
                files::CalculationFileReader::OpenToRead(path.toStdString());
            if (!reader) {
                ShowFileMessage(tr("Die Datei %1 lässt sich nicht öffnen.").arg(path));
                return false;
            }
            TakeSet(polygon_adjustment::FourSidedSet(files::ReadCalculationSet(*reader).lengths));
        } else {
            const std::optional<files::PolygonFileContent> content =
                files::OpenPolygonFile(path.toStdString());
            if (!content) {
                ShowFileMessage(tr("Die Datei %1 lässt sich nicht öffnen.").arg(path));
                return false;
            }
            if (!content->set) {
                ShowFileMessage(PolygonFileErrorText(*content->error, path));
                return false;
            }
            TakeSet(*content->set);
        }
    } catch (const files::IoError& error) {
        ShowFileMessage(tr("Die Datei %1 lässt sich nicht lesen: %2")
                            .arg(path, QString::fromStdString(error.what())));
        return false;
    }
    QFile::remove(RecoveryPath());
    ShowFileMessage(QFileInfo(path).fileName());
    return true;
}

bool PolygonWindow::SaveFile(const QString& path)
{
    const polygon::PolygonSet set = Set();
    if (!polygon::FindSetProblems(set).empty()) {
        ShowFileMessage(tr("So lässt sich das Vieleck nicht speichern: %1").arg(shape_->text()));
        return false;
    }
    try {
        if (!files::SavePolygonFile(path.toStdString(), set)) {
            ShowFileMessage(tr("Die Datei %1 lässt sich nicht anlegen.").arg(path));
            return false;
        }
    } catch (const files::IoError& error) {
        ShowFileMessage(tr("Die Datei %1 lässt sich nicht schreiben: %2")
                            .arg(path, QString::fromStdString(error.what())));
        return false;
    }
    QFile::remove(RecoveryPath());
    ShowFileMessage(QFileInfo(path).fileName());
    return true;
}

void PolygonWindow::OpenClicked()
{
    if (const std::optional<QString> path = openDialog_->execute(this))
        OpenFile(*path);
}

void PolygonWindow::SaveClicked()
{
    if (const std::optional<QString> path = saveDialog_->execute(this))
        SaveFile(*path);
}

// Only a solved set has a plan to export.
void PolygonWindow::ExportClicked()
{
    if (outcome_ && outcome_->solution)
        controls::RunGuarded(this, [this] {
            ExportSolvedSet(*this, *exportCommand_, Set(), *outcome_->solution, decimalSeparator_);
        });
}

// Only a solved set has a plan to print; why a print fails is said as the
// main window says it.
void PolygonWindow::PrintClicked()
{
    if (outcome_ && outcome_->solution)
        controls::RunGuarded(
            this, [this] { PrintPolygon(Set(), *outcome_->solution, decimalSeparator_); });
}

void PolygonWindow::FillTables()
{
    const QSignalBlocker quietCorners(corners_);
    const QSignalBlocker quietHelpers(helperPoints_);
    const QSignalBlocker quietLengths(lengths_);
    const QSignalBlocker quietTriangles(cornerTriangles_);
    ShowNames(*corners_, sheet_.corners);
    ShowNames(*helperPoints_, sheet_.helperPoints);
    ShowRows(*lengths_, sheet_.lengths, 3);
    ShowRows(*cornerTriangles_, sheet_.cornerTriangles, 4);
}

void PolygonWindow::SolveAndShow()
{
    QStringList notes;
    const polygon::PolygonSet set = SetOf(sheet_, decimalSeparator_, notes);
    outcome_ = polygon_adjustment::SolvePolygon(set, accuracy::TapeModel{});

    QStringList shapeLines = notes;
    const QString shape = ShapeText(set, *outcome_);
    if (!shape.isEmpty())
        shapeLines << shape;
    const polygon::StartShape* start =
        outcome_->start && outcome_->start->shape ? &*outcome_->start->shape : nullptr;
    if (start && std::any_of(start->choices.begin(), start->choices.end(),
                             [](const polygon::MirrorChoice& choice) {
                                 return choice.kind == polygon::ChoiceKind::Open;
                             }))
        shapeLines << tr("Ein Punkt mit \"?\" kann auf beiden Seiten liegen: ein Klick auf ihn "
                         "klappt ihn um.");
    shape_->setText(shapeLines.join(QLatin1Char('\n')));

    const polygon_adjustment::PolygonSolution* solution =
        outcome_->solution ? &*outcome_->solution : nullptr;
    results_->setHtml(solution ? SolutionHtml(set, *solution, decimalSeparator_) : QString());
    exportButton_->setEnabled(solution != nullptr);
    print_->setEnabled(solution != nullptr);

    plan::PolygonPlanContent content;
    content.labelFont = plan::LabelFont(logicalDpiY(), plan::black);
    content.heading = (solution ? AreaText(*solution, decimalSeparator_) : tr("Noch kein Ergebnis"))
                          .toStdString();
    // The solution where there is one; otherwise, while the set is still
    // being typed, the shape the lengths give so far, marked as no result.
    const std::vector<polygon::Point>* places = solution                      ? &solution->positions
                                                : start && !outcome_->failure ? &start->positions
                                                                              : nullptr;
    if (places) {
        for (polygon::PointId point = 0; point < set.PointCount(); ++point) {
            std::string name = set.Name(point);
            if (start)
                for (const polygon::MirrorChoice& choice : start->choices)
                    if (choice.point == point && choice.kind == polygon::ChoiceKind::Open)
                        name += " ?";
            content.points.push_back({PlaceOf((*places)[point]), name});
        }
        for (std::size_t i = 0; i < set.lengths.size(); ++i) {
            const polygon::Length& length = set.lengths[i];
            const bool side = set.IsSide(length);
            const bool suspect = solution && solution->suspect &&
                                 solution->measurements[solution->suspect->group.front()].source ==
                                     polygon_adjustment::MeasurementSource{
                                         polygon_adjustment::MeasurementKind::Length, i};
            content.lengths.push_back(
                {PlaceOf((*places)[length.from]), PlaceOf((*places)[length.to]), side, suspect,
                 side ? text::FormatGeneral(text::RoundToDecimals(length.metres, 2),
                                            decimalSeparator_)
                      : std::string()});
        }
        const std::vector<plan::PlanLength> triangles = CornerTriangleLines(set, *places);
        content.lengths.insert(content.lengths.end(), triangles.begin(), triangles.end());
    }
    plan_->Show(std::move(content));
}

void PolygonWindow::CornerEdited(int row)
{
    PolygonSheet after = sheet_;
    const QString typed = corners_->item(row, 0)->text().trimmed();
    Rename(after, after.corners[row], typed);
    after.corners[row] = typed;
    Edit(std::move(after));
}

void PolygonWindow::HelperPointEdited(int row)
{
    PolygonSheet after = sheet_;
    const QString typed = helperPoints_->item(row, 0)->text().trimmed();
    Rename(after, after.helperPoints[row], typed);
    after.helperPoints[row] = typed;
    Edit(std::move(after));
}

void PolygonWindow::LengthEdited(int row, int column)
{
    PolygonSheet after = sheet_;
    TakeCell(after.lengths, *lengths_, row, column);
    Edit(std::move(after));
}

void PolygonWindow::CornerTriangleEdited(int row, int column)
{
    PolygonSheet after = sheet_;
    TakeCell(after.cornerTriangles, *cornerTriangles_, row, column);
    Edit(std::move(after));
}

void PolygonWindow::AddHelperPoint()
{
    if (sheet_.helperPoints.size() >= static_cast<qsizetype>(polygon::maxHelperPoints))
        return;
    PolygonSheet after = sheet_;
    int number = 1;
    while (after.helperPoints.contains(QStringLiteral("P%1").arg(number)) ||
           after.corners.contains(QStringLiteral("P%1").arg(number)))
        ++number;
    after.helperPoints << QStringLiteral("P%1").arg(number);
    Edit(std::move(after));
}

void PolygonWindow::RemoveHelperPoint()
{
    const int row = SelectedRow(*helperPoints_);
    if (row < 0)
        return;
    PolygonSheet after = sheet_;
    after.helperPoints.removeAt(row);
    after.chosenSides.clear();
    Edit(std::move(after));
}

void PolygonWindow::AddCorner()
{
    if (sheet_.corners.size() >= static_cast<qsizetype>(polygon::maxCorners))
        return;
    PolygonSheet after = sheet_;
    int next = static_cast<int>(after.corners.size());
    while (after.corners.contains(CornerName(next)))
        ++next;
    // After the selected corner, or at the end.
    const qsizetype row = corners_->selectionModel()->hasSelection() ? corners_->currentRow() + 1
                                                                     : after.corners.size();
    after.corners.insert(std::min(row, after.corners.size()), CornerName(next));
    Edit(std::move(after));
}

void PolygonWindow::RemoveCorner()
{
    const int row = SelectedRow(*corners_);
    if (row < 0 || sheet_.corners.size() <= static_cast<qsizetype>(polygon::minCorners))
        return;
    PolygonSheet after = sheet_;
    after.corners.removeAt(row);
    // The chosen sides name points by number, which the removal changes.
    after.chosenSides.clear();
    Edit(std::move(after));
}

void PolygonWindow::FlipPoint(int point)
{
    if (!outcome_ || !outcome_->start || !outcome_->start->shape)
        return;
    for (const polygon::MirrorChoice& choice : outcome_->start->shape->choices) {
        if (choice.point != static_cast<polygon::PointId>(point))
            continue;
        PolygonSheet after = sheet_;
        std::erase_if(after.chosenSides,
                      [&](const polygon::ChosenSide& c) { return c.point == choice.point; });
        after.chosenSides.push_back(
            {choice.point, choice.from, choice.to, polygon::Opposite(choice.side)});
        Edit(std::move(after));
        return;
    }
}

void PolygonWindow::FocusNextEmptyCell(QTableWidget* table)
{
    for (int row = std::max(0, table->currentRow()); row < table->rowCount(); ++row)
        for (int column = 0; column < table->columnCount(); ++column)
            if (table->item(row, column)->text().trimmed().isEmpty()) {
                table->setCurrentCell(row, column);
                return;
            }
}

bool PolygonWindow::eventFilter(QObject* watched, QEvent* event)
{
    auto* table = qobject_cast<QTableWidget*>(watched);
    if ((table == lengths_ || table == cornerTriangles_) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter, also the one that ends typing in a cell, goes on to the
        // next empty cell; after the edit is in, which may add the row.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            QTimer::singleShot(0, this, [this, table] { FocusNextEmptyCell(table); });
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PolygonWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LocaleChange) {
        decimalSeparator_ = wording::DecimalSeparatorOf(locale());
        SolveAndShow();
    }
    QWidget::changeEvent(event);
}

} // namespace polygon_window
