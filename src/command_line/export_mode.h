#pragma once

#include "command_line/mode.h"

#include <QCoreApplication>

namespace command_line {

// parzello --export OUT.pdf|OUT.svg|OUT.dxf [--paper A4|A3|Letter]
//          [--landscape] [--scale 1:N] FILE.ber
// Exports the plan of a calculation file at a true scale without a window,
// as the window's "Exportieren..." does with the file opened.
class ExportMode : public Mode {
    Q_DECLARE_TR_FUNCTIONS(command_line::ExportMode)

public:
    QCommandLineOption Selector() const override;
    QList<QCommandLineOption> Options() const override;
    ApplicationKind Application() const override { return ApplicationKind::Painting; }
    std::optional<QString> CheckOptions(const QCommandLineParser& parser) const override;
    int Run(const QCommandLineParser& parser, const QString& file) override;
};

} // namespace command_line
