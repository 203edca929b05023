#pragma once

#include "command_line/mode.h"

#include <QCoreApplication>

namespace command_line {

// "parzello --report FILE.ber": the accuracy report of a calculation file,
// as the accuracy window shows it, on standard output; German text in the
// user's number format, or one JSON object with --json. Exit 1 when the set
// is impossible (after printing why) or the file cannot be read.
class ReportMode : public Mode {
    Q_DECLARE_TR_FUNCTIONS(command_line::ReportMode)

public:
    QCommandLineOption Selector() const override;
    QList<QCommandLineOption> Options() const override;
    ApplicationKind Application() const override { return ApplicationKind::Core; }
    std::optional<QString> CheckOptions(const QCommandLineParser& parser) const override;
    int Run(const QCommandLineParser& parser, const QString& file) override;
};

} // namespace command_line
