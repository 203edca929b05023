/*
 * A modal form of four combo boxes whose items carry enum values as data, which Settings reads
 * back; FollowFormat greys out paper, orientation and scale while DXF is chosen.
 */
#include "app/export_dialog.h"

#include "sheet/map_scale.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>

namespace app {
namespace {

using plan_export::ExportFormat;

QComboBox* MakeBox(const char* name, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

} // namespace

ExportDialog::ExportDialog(const sheet::Paper& paper, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ExportDialog"));
    setWindowTitle(tr("Plan exportieren"));
    setModal(true);

    formatBox_ = MakeBox("FormatBox", this);
    // PDF is the first item, so the dialog opens on it.
    formatBox_->addItem(tr("PDF"), static_cast<int>(ExportFormat::Pdf));
    formatBox_->addItem(tr("SVG"), static_cast<int>(ExportFormat::Svg));
    formatBox_->addItem(tr("DXF (CAD, in Metern)"), static_cast<int>(ExportFormat::Dxf));

    paperBox_ = MakeBox("PaperBox", this);
    paperBox_->addItem(tr("A4"), static_cast<int>(sheet::PaperSize::A4));
    paperBox_->addItem(tr("A3"), static_cast<int>(sheet::PaperSize::A3));
    paperBox_->addItem(tr("US Letter"), static_cast<int>(sheet::PaperSize::Letter));
    // The given paper is found by its data, not by its position.
    paperBox_->setCurrentIndex(paperBox_->findData(static_cast<int>(paper.size)));

    orientationBox_ = MakeBox("OrientationBox", this);
    // Orientation carries no data: Settings reads index 1 as landscape and anything else as
    // portrait.
    orientationBox_->addItem(tr("Hochformat"));
    orientationBox_->addItem(tr("Querformat"));
    orientationBox_->setCurrentIndex(paper.orientation == sheet::Orientation::Landscape ? 1 : 0);

    scaleBox_ = MakeBox("ScaleBox", this);
    // Data 0 means automatic; each series entry carries its denominator, so 500 would show as
    // "1:500".
    scaleBox_->addItem(tr("automatisch"), 0);
    for (const int denominator : sheet::scaleSeries)
        scaleBox_->addItem(QStringLiteral("1:%1").arg(denominator), denominator);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // The OK button is named for what follows it: the save dialog.
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Speichern unter..."));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Abbrechen"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // A text label with "&" gets its box as buddy, so Alt with that letter moves to the box.
    auto* form = new QFormLayout(this);
    form->addRow(tr("&Format:"), formatBox_);
    form->addRow(tr("&Papier:"), paperBox_);
    form->addRow(tr("&Ausrichtung:"), orientationBox_);
    form->addRow(tr("&Maßstab:"), scaleBox_);
    form->addRow(buttons);

    connect(formatBox_, &QComboBox::currentIndexChanged, this, &ExportDialog::FollowFormat);
    // Called once after connecting, so the enabled state fits the first format before any change.
    FollowFormat();
}

plan_export::ExportSettings ExportDialog::Settings() const
{
    plan_export::ExportSettings settings;
    settings.format = static_cast<ExportFormat>(formatBox_->currentData().toInt());
    settings.paper.size = static_cast<sheet::PaperSize>(paperBox_->currentData().toInt());
    settings.paper.orientation = orientationBox_->currentIndex() == 1
                                     ? sheet::Orientation::Landscape
                                     : sheet::Orientation::Portrait;
    // With automatic chosen, the settings keep their own default scale.
    if (const int denominator = scaleBox_->currentData().toInt(); denominator != 0)
        settings.scale = denominator;
    return settings;
}

void ExportDialog::FollowFormat()
{
    // The disabled boxes keep their values, and Settings still reads them for DXF.
    const bool onPaper =
        static_cast<ExportFormat>(formatBox_->currentData().toInt()) != ExportFormat::Dxf;
    paperBox_->setEnabled(onPaper);
    orientationBox_->setEnabled(onPaper);
    scaleBox_->setEnabled(onPaper);
}

} // namespace app
