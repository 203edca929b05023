#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace controls {

// A common open or save dialog as the window keeps it: one file filter, a
// suffix added to a name typed without one, and the full name last chosen in
// this dialog proposed the next time. Replacing a file asks no question, and
// an open name need not exist: the command that asked reports that itself.
class FileDialog : public QObject {
    Q_OBJECT

public:
    enum class Purpose { Open, Save };

    // Stands in for the dialog where none can be driven, as in tests: it is
    // given the proposed name and gives the chosen one, or nothing when the
    // user cancels.
    using Chooser = std::function<std::optional<QString>(const QString& proposedName)>;

    FileDialog(Purpose purpose, QString nameFilter, QString defaultSuffix, QObject* parent);

    // Runs the dialog over the parent window: the chosen full name, or
    // nothing when the user cancels.
    std::optional<QString> execute(QWidget* parent);

    // The full name last chosen, empty until then.
    QString fileName() const { return fileName_; }
    // Counts as chosen in the dialog, for a file that came in another way.
    void setFileName(const QString& fullName) { fileName_ = fullName; }

    void setChooser(Chooser chooser);

private:
    std::optional<QString> runFileDialog(QWidget* parent) const;

    Purpose purpose_;
    QString nameFilter_;
    QString defaultSuffix_;
    QString fileName_;
    Chooser chooser_;
};

} // namespace controls
