/*
 * Runs one open or save dialog for the window: execute asks either the injected chooser or a real
 * QFileDialog, and any name chosen is stored in fileName_, which the next run proposes. Cancelling
 * leaves the stored name as it was.
 */
#include "controls/file_dialog.h"

#include <QFileDialog>

#include <utility>

namespace controls {

FileDialog::FileDialog(Purpose purpose, QString nameFilter, QString defaultSuffix,
                       QObject* parent)
    : QObject(parent), purpose_(purpose), nameFilter_(std::move(nameFilter)),
      defaultSuffix_(std::move(defaultSuffix))
{
}

std::optional<QString> FileDialog::execute(QWidget* parent)
{
    // Once a chooser is set it replaces the real dialog entirely, and it receives the stored name
    // as its proposal.
    const std::optional<QString> chosen = chooser_ ? chooser_(fileName_) : runFileDialog(parent);
    if (chosen)
        fileName_ = *chosen;
    return chosen;
}

void FileDialog::setChooser(Chooser chooser)
{
    chooser_ = std::move(chooser);
}

std::optional<QString> FileDialog::runFileDialog(QWidget* parent) const
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(purpose_ == Purpose::Save ? QFileDialog::AcceptSave
                                                   : QFileDialog::AcceptOpen);
    // AnyFile lets even an Open dialog return a name that does not exist yet, and no question is
    // asked before replacing a file.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilter(nameFilter_);
    dialog.setDefaultSuffix(defaultSuffix_);
    if (!fileName_.isEmpty())
        dialog.selectFile(fileName_);
    // An accepted dialog with no selected file counts as cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace controls
