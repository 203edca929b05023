#pragma once

#include "polygon/polygon_set.h"
#include "polygon_adjustment/polygon_solution.h"
#include "polygon_window/polygon_sheet.h"

#include <QUndoStack>
#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTextBrowser;

namespace controls {
class FileDialog;
}
namespace export_dialog {
class ExportCommand;
}

namespace polygon_window {

class PolygonPlanView;

// "Vieleck vermessen": one polygon set, typed in corner by corner and
// length by length, keyboard first. Every edit solves the set again, draws
// its plan and shows the results; every edit can be undone.
class PolygonWindow : public QWidget {
    Q_OBJECT

public:
    explicit PolygonWindow(QWidget* parent = nullptr);
    ~PolygonWindow() override;

    // Beside the main window where the screen has room, and no larger than
    // the screen.
    void PlaceBeside(const QWidget& mainWindow);

    // Shows the set as one edit, which Undo takes back.
    void TakeSet(const polygon::PolygonSet& set);

    const PolygonSheet& Sheet() const { return sheet_; }
    // The set as the window solves it.
    polygon::PolygonSet Set() const;
    QUndoStack& UndoStack() { return undoStack_; }

    // Opens a polygon file, or a calculation file (".ber") as its four-sided
    // set, as one edit. A file that cannot be read changes nothing; why is
    // shown in the window. Whether the set was taken.
    bool OpenFile(const QString& path);
    // Saves the set as a polygon file; why not is shown in the window.
    bool SaveFile(const QString& path);
    // Where the window keeps the sheet as typed while the set is not saved.
    static QString RecoveryPath();

    controls::FileDialog& OpenDialog() { return *openDialog_; }
    controls::FileDialog& SaveDialog() { return *saveDialog_; }

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildLayout();
    void Edit(PolygonSheet after);
    void ShowSheet(const PolygonSheet& sheet);
    void FillTables();
    void SolveAndShow();
    void CornerEdited(int row);
    void HelperPointEdited(int row);
    void LengthEdited(int row, int column);
    void CornerTriangleEdited(int row, int column);
    void AddCorner();
    void RemoveCorner();
    void AddHelperPoint();
    void RemoveHelperPoint();
    void FlipPoint(int point);
    void OpenClicked();
    void SaveClicked();
    void ExportClicked();
    void PrintClicked();
    void KeepRecoveryCopy();
    void OfferRecoveryCopy();
    void ShowFileMessage(const QString& message);

    PolygonSheet sheet_;
    // The file the set was last opened from or saved to; empty for none.
    QString file_;
    std::optional<polygon_adjustment::PolygonOutcome> outcome_;
    // The sheet from last time, while the window offers it.
    std::optional<PolygonSheet> offered_;
    QUndoStack undoStack_;
    char decimalSeparator_ = '.';
    QTableWidget* corners_ = nullptr;
    QTableWidget* helperPoints_ = nullptr;
    QTableWidget* lengths_ = nullptr;
    QTableWidget* cornerTriangles_ = nullptr;
    QLineEdit* officialArea_ = nullptr;
    PolygonPlanView* plan_ = nullptr;
    QLabel* shape_ = nullptr;
    QTextBrowser* results_ = nullptr;
    QLabel* fileMessage_ = nullptr;
    QPushButton* print_ = nullptr;
    QWidget* recoveryOffer_ = nullptr;
    controls::FileDialog* openDialog_ = nullptr;
    controls::FileDialog* saveDialog_ = nullptr;
    QPushButton* exportButton_ = nullptr;
    export_dialog::ExportCommand* exportCommand_ = nullptr;
};

} // namespace polygon_window
