#pragma once

#include "export_dialog/export_dialog.h"
#include "plan_export/export_format.h"
#include "plan_export/place_and_date.h"

#include <QObject>

#include <map>

namespace controls {
class FileDialog;
} // namespace controls
class QWidget;

namespace export_dialog {

// "Exportieren...": the dialog "Plan exportieren", then the save dialog of
// the chosen format, a question before an existing file is replaced, the
// file, and a box that says where it went. Each format keeps its own save
// dialog, so each proposes the name last chosen for it; before the first,
// it proposes the measurement file's name with the format's suffix.
class ExportCommand : public QObject {
    Q_OBJECT

public:
    explicit ExportCommand(QObject* parent);

    // Calculates a four-sided plot afresh from its lengths; an impossible
    // set raises the calculation's error for the window's error box. A file that cannot be
    // written is said in a box of its own, and nothing is written. Place and
    // date of measurement come in as the window holds them and go back as
    // the dialog left them, also when the export is cancelled after the
    // dialog. The measurement file is the one last opened or saved, empty
    // for none.
    void Execute(QWidget* window, const ExportSubject& subject,
                 plan_export::PlaceAndDate& placeAndDate, const QString& measurementFile);

private:
    std::map<plan_export::ExportFormat, controls::FileDialog*> saveDialogs_;
};

} // namespace export_dialog
