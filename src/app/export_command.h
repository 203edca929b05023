#pragma once

#include "plan/plan_content.h"
#include "plan_export/export_format.h"

#include <QObject>

#include <map>

namespace controls {
class FileDialog;
} // namespace controls
class QWidget;

namespace geometry {
struct Measurements;
}

namespace app {

// "Exportieren...": the dialog "Plan exportieren", then the save dialog of
// the chosen format, then the file. Each format keeps its own save dialog,
// so each proposes the name last chosen for it.
class ExportCommand : public QObject {
    Q_OBJECT

public:
    explicit ExportCommand(QObject* parent);

    // Calculates afresh from the lengths; an impossible set raises the
    // calculation's error for the window's error box. A plan that does not
    // fit, or a file that cannot be written, is said in a box of its own,
    // and nothing is written.
    void Execute(QWidget* window, const geometry::Measurements& lengths,
                 const plan::PlanContent& presentation);

private:
    std::map<plan_export::ExportFormat, controls::FileDialog*> saveDialogs_;
};

} // namespace app
