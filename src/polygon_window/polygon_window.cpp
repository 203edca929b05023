/*
 * Hosts the polygon editing window: tables for corners, helper points, lengths and corner
 * triangles, the official area, a live plan and the results. Every change becomes a new sheet
 * passed to Edit, which pushes it onto the undo stack; this covers typing, buttons, plan clicks,
 * opening a file and restoring the recovery copy. ShowSheet then stores the sheet, refills the
 * tables with their signals blocked, solves the set afresh and rewrites the recovery copy when the
 * sheet really changed. The last outcome is kept so that export, print and point flips act on what
 * is shown, and saving or opening removes the recovery copy.
 */
#include "polygon_window/polygon_window.h"

#include "controls/application_error.h"
#include "controls/beside_main_window.h"
#include "controls/file_dialog.h"
#include "export_dialog/export_command.h"
#include "plan/label_font.h"
#include "polygon/set_problem.h"
#include "polygon_adjustment/solve_polygon.h"
#include "polygon_window/delete_clears_cells.h"
#include "polygon_window/export_solved_set.h"
#include "polygon_window/next_empty_cell_on_enter.h"
#include "polygon_window/outcome_text.h"
#include "polygon_window/plan_content.h"
#include "polygon_window/polygon_file_name.h"
#include "polygon_window/polygon_plan_view.h"
#include "polygon_window/print_polygon.h"
#include "polygon_window/recovery_copy.h"
#include "polygon_window/set_file.h"
#include "polygon_window/sheet_change.h"
#include "polygon_window/sheet_edits.h"
#include "polygon_window/sheet_tables.h"
#include "wording/decimal_separator.h"

#include <QAction>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScreen>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace polygon_window {

PolygonWindow::PolygonWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setWindowTitle(tr("Vieleck vermessen"));
    // Needed before ShowSheet first solves the sheet, since reading the typed numbers depends on
    // it.
    decimalSeparator_ = wording::DecimalSeparatorOf(locale());
    BuildLayout();
    // The first three corners go into sheet_ directly, not through Edit, so they are no undo step.
    // ShowSheet then sees an unchanged sheet and writes no recovery copy, so one left from last
    // time is still there to be offered.
    for (int i = 0; i < 3; ++i)
        sheet_.corners << CornerName(i);
    ShowSheet(sheet_);
    OfferRecoveryCopy();
}

PolygonWindow::~PolygonWindow()
{
    // The field with the focus says its editing is finished when it goes,
    // and the window's children go after the window's own sheet is gone.
    officialArea_->disconnect(this);
}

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
    // Wide enough for the headers' words: the table scrolls sideways where
    // the window is narrow, rather than cutting them off.
    cornerTriangles_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    new NextEmptyCellOnEnter(*cornerTriangles_);
    // Deleting several cells becomes one sheet edit, and so a single undo step.
    new DeleteClearsCells(*cornerTriangles_, [this](const std::vector<TableCell>& cells) {
        Edit(WithCornerTriangleCellsCleared(sheet_, cells));
    });

    lengths_ = new QTableWidget(0, 3, this);
    lengths_->setObjectName(QStringLiteral("lengthsTable"));
    lengths_->setHorizontalHeaderLabels({tr("Von"), tr("Nach"), tr("Länge (m)")});
    lengths_->horizontalHeader()->setStretchLastSection(true);
    new NextEmptyCellOnEnter(*lengths_);
    new DeleteClearsCells(*lengths_, [this](const std::vector<TableCell>& cells) {
        Edit(WithLengthCellsCleared(sheet_, cells));
    });

    officialArea_ = new QLineEdit(this);
    officialArea_->setObjectName(QStringLiteral("officialAreaEdit"));
    auto* officialAreaLabel = new QLabel(tr("Fläche laut &Grundbuch (m²):"), this);
    officialAreaLabel->setBuddy(officialArea_);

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
    auto* official = new QHBoxLayout;
    official->addWidget(officialAreaLabel);
    official->addWidget(officialArea_, 1);
    inputs->addLayout(official);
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

    // Undo and redo swap whole sheets; the actions are added to the window so their shortcuts work
    // while it is active.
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
    // The area is taken only when editing finishes, not on each keystroke.
    connect(officialArea_, &QLineEdit::editingFinished, this,
            [this] { Edit(WithOfficialArea(sheet_, officialArea_->text())); });
    connect(addHelper, &QPushButton::clicked, this, &PolygonWindow::AddHelperPoint);
    connect(removeHelper, &QPushButton::clicked, this, &PolygonWindow::RemoveHelperPoint);
    connect(plan_, &PolygonPlanView::pointClicked, this, &PolygonWindow::FlipPoint);
    connect(open, &QPushButton::clicked, this, &PolygonWindow::OpenClicked);
    connect(save, &QPushButton::clicked, this, &PolygonWindow::SaveClicked);
    connect(exportButton_, &QPushButton::clicked, this, &PolygonWindow::ExportClicked);
    connect(print_, &QPushButton::clicked, this, &PolygonWindow::PrintClicked);
    connect(restore, &QPushButton::clicked, this, [this] {
        recoveryOffer_->hide();
        // The offered sheet is taken out before Edit, so restoring is an undoable edit and cannot
        // happen twice.
        if (offered_)
            Edit(*std::exchange(offered_, std::nullopt));
    });
    connect(discard, &QPushButton::clicked, this, [this] {
        recoveryOffer_->hide();
        offered_.reset();
        // Discarding also removes the stored copy, so it is not offered again.
        RemoveRecoveryCopy();
    });
}

void PolygonWindow::PlaceBeside(const QWidget& mainWindow)
{
    const QRect screen = mainWindow.screen()->availableGeometry();
    // The size is capped at 900 by 640, or at nine tenths of the screen: a 1000-by-700 screen
    // gives 900 by 630.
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
    // The notes are dropped here; SolveAndShow is where they are shown.
    return SetOf(sheet_, decimalSeparator_, notes);
}

void PolygonWindow::TakeSet(const polygon::PolygonSet& set)
{
    Edit(SheetOf(set, decimalSeparator_));
}

void PolygonWindow::Edit(PolygonSheet after)
{
    // An unchanged sheet pushes nothing, so a cell retyped with the same text adds no undo step.
    if (after == sheet_)
        return;
    // QUndoStack runs a pushed command at once; the change gets ShowSheet as its way to put a
    // sheet into the window.
    undoStack_.push(new SheetChange(sheet_, std::move(after),
                                    [this](const PolygonSheet& sheet) { ShowSheet(sheet); }));
}

void PolygonWindow::ShowSheet(const PolygonSheet& sheet)
{
    // This is computed before sheet_ is replaced, so only a real change rewrites the recovery
    // copy.
    const bool edited = !(sheet == sheet_);
    sheet_ = sheet;
    FillTables();
    SolveAndShow();
    if (edited)
        KeepRecoveryCopy();
}

QString PolygonWindow::RecoveryPath()
{
    return polygon_window::RecoveryPath();
}

void PolygonWindow::KeepRecoveryCopy()
{
    // Only a failure to write the copy is shown.
    if (const std::optional<QString> problem = polygon_window::KeepRecoveryCopy(sheet_))
        ShowFileMessage(*problem);
}

// The copy is held from here on, so that an edit made before the answer,
// which writes the copy afresh, cannot change what is offered.
void PolygonWindow::OfferRecoveryCopy()
{
    RecoveredSheet copy = ReadRecoveryCopy();
    offered_ = std::move(copy.sheet);
    recoveryOffer_->setVisible(offered_.has_value());
    if (copy.damaged)
        ShowFileMessage(tr("Die Sicherungskopie vom letzten Mal ist beschädigt und bleibt "
                           "unbeachtet."));
}

void PolygonWindow::ShowFileMessage(const QString& message)
{
    fileMessage_->setText(message);
}

bool PolygonWindow::OpenFile(const QString& path)
{
    const SetFromFile read = ReadSetFile(path);
    if (!read.set) {
        ShowFileMessage(read.message);
        return false;
    }
    // The set goes through Edit, so opening can be undone. The recovery copy that ShowSheet writes
    // for it is removed right after, since the file now holds the sheet.
    TakeSet(*read.set);
    file_ = path;
    RemoveRecoveryCopy();
    // The file's own message, if any, follows its name.
    ShowFileMessage(read.message.isEmpty()
                        ? QFileInfo(path).fileName()
                        : QFileInfo(path).fileName() + QStringLiteral(": ") + read.message);
    return true;
}

bool PolygonWindow::SaveFile(const QString& path)
{
    const polygon::PolygonSet set = Set();
    // A set with problems is refused; the message reuses the shape text that SolveAndShow built
    // from this same sheet.
    if (!polygon::FindSetProblems(set).empty()) {
        ShowFileMessage(tr("So lässt sich das Vieleck nicht speichern: %1").arg(shape_->text()));
        return false;
    }
    if (const std::optional<QString> problem = SaveSetFile(path, set)) {
        ShowFileMessage(*problem);
        return false;
    }
    file_ = path;
    // The saved file now holds the sheet, so the recovery copy is dropped.
    RemoveRecoveryCopy();
    ShowFileMessage(QFileInfo(path).fileName());
    return true;
}

void PolygonWindow::OpenClicked()
{
    // A cancelled dialog gives no path and nothing happens.
    if (const std::optional<QString> path = openDialog_->execute(this))
        OpenFile(*path);
}

void PolygonWindow::SaveClicked()
{
    if (const std::optional<QString> path = saveDialog_->execute(this))
        SaveFile(*path);
}

// Only a solved set has a plan to export. What the dialog left of place
// and date is an edit of the set, also where the export failed after it.
void PolygonWindow::ExportClicked()
{
    if (!outcome_ || !outcome_->solution)
        return;
    // This pair is passed by reference so the export can change it in place.
    plan_export::PlaceAndDate placeAndDate{sheet_.place, sheet_.measuredOn};
    controls::RunGuarded(this, [this, &placeAndDate] {
        ExportSolvedSet(*this, *exportCommand_, Set(), *outcome_->solution, decimalSeparator_,
                        placeAndDate, file_);
    });
    Edit(WithPlaceAndDate(sheet_, placeAndDate));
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
    // The blockers keep the refill from emitting cellChanged, which would turn it into new edits.
    const QSignalBlocker quietCorners(corners_);
    const QSignalBlocker quietHelpers(helperPoints_);
    const QSignalBlocker quietLengths(lengths_);
    const QSignalBlocker quietTriangles(cornerTriangles_);
    ShowNames(*corners_, sheet_.corners);
    ShowNames(*helperPoints_, sheet_.helperPoints);
    ShowLengths(*lengths_, sheet_.lengths);
    ShowCornerTriangles(*cornerTriangles_, sheet_.cornerTriangles);
    // The text is set only when it differs, because setText moves the cursor and clears the
    // field's own undo history.
    if (officialArea_->text() != sheet_.officialArea)
        officialArea_->setText(sheet_.officialArea);
}

void PolygonWindow::SolveAndShow()
{
    QStringList notes;
    const polygon::PolygonSet set = SetOf(sheet_, decimalSeparator_, notes);
    // The outcome is replaced on every solve; rows that do not read are already left out of the
    // set.
    outcome_ = polygon_adjustment::SolvePolygon(set, accuracy::TapeModel{});

    // Notes come first, then the shape text, then the hint about open mirror choices.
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

    results_->setHtml(outcome_->solution
                          ? SolutionHtml(set, *outcome_->solution, decimalSeparator_)
                          : QString());
    // The label font follows the window's logical vertical DPI.
    plan_->Show(PlanContentOf(set, *outcome_, decimalSeparator_,
                              plan::LabelFont(logicalDpiY(), plan::black)));
    // Export and print need a solution, which matches the checks in their handlers.
    exportButton_->setEnabled(outcome_->solution.has_value());
    print_->setEnabled(outcome_->solution.has_value());
}

void PolygonWindow::CornerEdited(int row)
{
    // The connection is queued, so by now the table has finished with the cell; the item's current
    // text is read.
    Edit(WithCornerNamed(sheet_, row, corners_->item(row, 0)->text()));
}

void PolygonWindow::HelperPointEdited(int row)
{
    Edit(WithHelperPointNamed(sheet_, row, helperPoints_->item(row, 0)->text()));
}

void PolygonWindow::LengthEdited(int row, int column)
{
    Edit(WithLengthCell(sheet_, row, column, lengths_->item(row, column)->text()));
}

void PolygonWindow::CornerTriangleEdited(int row, int column)
{
    Edit(WithCornerTriangleCell(sheet_, row, column, cornerTriangles_->item(row, column)->text()));
}

void PolygonWindow::AddCorner()
{
    Edit(WithCornerAdded(sheet_, SelectedRow(*corners_)));
}

void PolygonWindow::RemoveCorner()
{
    Edit(WithCornerRemoved(sheet_, SelectedRow(*corners_)));
}

void PolygonWindow::AddHelperPoint()
{
    Edit(WithHelperPointAdded(sheet_));
}

void PolygonWindow::RemoveHelperPoint()
{
    Edit(WithHelperPointRemoved(sheet_, SelectedRow(*helperPoints_)));
}

void PolygonWindow::FlipPoint(int point)
{
    // Clicks made before any start shape exists are ignored.
    if (!outcome_ || !outcome_->start || !outcome_->start->shape)
        return;
    // The plan's point index equals the PointId, since PlanAt lists points in PointId order; the
    // first choice for that point is flipped.
    for (const polygon::MirrorChoice& choice : outcome_->start->shape->choices)
        if (choice.point == static_cast<polygon::PointId>(point)) {
            Edit(WithSideFlipped(sheet_, choice));
            return;
        }
}

void PolygonWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LocaleChange) {
        // Typed text is kept and read again with the new separator, so numbers typed with the old
        // one may now give notes; the tables are not refilled.
        decimalSeparator_ = wording::DecimalSeparatorOf(locale());
        SolveAndShow();
    }
    QWidget::changeEvent(event);
}

} // namespace polygon_window
