#pragma once

#include "command_line/mode.h"
#include "command_line/request.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace command_line {

// Parzello's command line: --help, --version, the options of every headless
// mode, and at most one calculation file. Parses with parse(), never with
// process(), which would end the program with its own exit code.
class CommandLine {
public:
    explicit CommandLine(const std::vector<std::unique_ptr<Mode>>& modes);

    // The first argument is the program's own name, as in argv.
    Request Parse(const QStringList& arguments);

    // The options, values and file as the last Parse() found them.
    const QCommandLineParser& Parser() const { return parser_; }
    QString HelpText() const { return parser_.helpText(); }

private:
    struct OwnedOption {
        QCommandLineOption option;
        // The mode whose option it is; nothing for --help and --version.
        Mode* mode;
        bool selectsMode;
    };

    std::optional<QString> CheckOptionsTogether(Mode*& chosenMode) const;
    const OwnedOption* OwnerOf(const QString& name) const;

    QCommandLineParser parser_;
    std::vector<OwnedOption> options_;
    QCommandLineOption help_;
    QCommandLineOption version_;
};

} // namespace command_line
