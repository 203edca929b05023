/*
 * Carries out one export from the dialog to the written file. Execute shows ExportDialog, takes
 * its PreparedExport, asks the chosen format's save dialog for a name, asks before an existing
 * file is replaced, writes, and then says where the file went. The constructor makes one save
 * dialog per format, parented to the command and kept by format, so each keeps its last name
 * between exports. A write error is shown in a box and ends the export; other errors pass to the
 * caller.
 */
#include "export_dialog/export_command.h"

#include "controls/application_error.h"
#include "controls/file_dialog.h"
#include "plan_export/export_error.h"
#include "print/default_paper.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

#include <optional>

namespace export_dialog {
namespace {

using plan_export::ExportFormat;

// A format with its save dialog's object name and its file filter, which is left untranslated
// until the dialog is made.
struct FormatDialog {
    ExportFormat format;
    const char* name;
    const char* filter;
};

// The measurement file's name with the format's suffix, in its folder.
QString NameBeside(const QString& measurementFile, ExportFormat format)
{
    // completeBaseName drops only the last suffix, so plan.v2.txt becomes plan.v2.pdf in the same
    // folder.
    const QFileInfo file(measurementFile);
    return file.dir().filePath(file.completeBaseName() + QLatin1Char('.') +
                               plan_export::SuffixOf(format));
}

bool MayReplace(QWidget* window, const QString& name)
{
    if (!QFileInfo::exists(name))
        return true;
    // No is the default button, so Enter keeps the existing file.
    return QMessageBox::question(
               window, ExportCommand::tr("Plan exportieren"),
               ExportCommand::tr("Die Datei „%1“ gibt es schon. Soll sie ersetzt werden?")
                   .arg(QDir::toNativeSeparators(name)),
               QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

void SayWhereItWent(QWidget* window, const QString& name)
{
    QMessageBox box(QMessageBox::Information, ExportCommand::tr("Plan exportieren"),
                    ExportCommand::tr("Der Plan ist gespeichert unter „%1“.")
                        .arg(QDir::toNativeSeparators(name)),
                    QMessageBox::Ok, window);
    QPushButton* openFolder =
        box.addButton(ExportCommand::tr("&Ordner öffnen"), QMessageBox::ActionRole);
    box.exec();
    // Opens the folder that holds the file, not the file itself.
    if (box.clickedButton() == openFolder)
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(name).absolutePath()));
}

} // namespace

ExportCommand::ExportCommand(QObject* parent) : QObject(parent)
{
    // QT_TR_NOOP only marks the filters for translation; tr translates them when each save dialog
    // is made.
    const FormatDialog dialogs[] = {
        {ExportFormat::Pdf, "ExportPdfDialog", QT_TR_NOOP("PDF-Dokumente (*.pdf)")},
        {ExportFormat::Svg, "ExportSvgDialog", QT_TR_NOOP("SVG-Grafiken (*.svg)")},
        {ExportFormat::Dxf, "ExportDxfDialog", QT_TR_NOOP("DXF-Zeichnungen (*.dxf)")},
    };
    for (const FormatDialog& dialog : dialogs) {
        auto* saveDialog =
            new controls::FileDialog(controls::FileDialog::Purpose::Save, tr(dialog.filter),
                                     plan_export::SuffixOf(dialog.format), this);
        saveDialog->setObjectName(QString::fromLatin1(dialog.name));
        saveDialogs_[dialog.format] = saveDialog;
    }
}

void ExportCommand::Execute(QWidget* window, const ExportSubject& subject,
                            plan_export::PlaceAndDate& placeAndDate, const QString& measurementFile)
{
    ExportDialog dialog(subject, placeAndDate, print::DefaultPrinterPaper(), window);
    const int answer = dialog.exec();
    // Taken before the answer is checked, so edits to place and date come back even after a
    // cancel.
    placeAndDate = dialog.PlaceAndDate();
    if (answer != QDialog::Accepted)
        return;
    // Accepted implies Prepared is set, because accept closes the dialog only when it is.
    const PreparedExport& prepared = *dialog.Prepared();
    const ExportFormat format = prepared.Settings().format;
    controls::FileDialog* saveDialog = saveDialogs_.at(format);
    // Only a format's first export proposes a name; later the dialog keeps the one last chosen.
    if (saveDialog->fileName().isEmpty() && !measurementFile.isEmpty())
        saveDialog->setFileName(NameBeside(measurementFile, format));
    const std::optional<QString> name = saveDialog->execute(window);
    // A cancelled save dialog or a No leaves nothing written.
    if (!name || !MayReplace(window, *name))
        return;
    try {
        prepared.WriteTo(*name);
    } catch (const plan_export::ExportError& error) {
        // The error box replaces the message that says where the file went.
        controls::ShowFileError(window, error.Message());
        return;
    }
    SayWhereItWent(window, *name);
}

} // namespace export_dialog
