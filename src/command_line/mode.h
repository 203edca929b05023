#pragma once

#include "command_line/application_kind.h"

#include <QCommandLineOption>
#include <QList>
#include <QString>

#include <optional>

class QCommandLineParser;

namespace command_line {

// A way of running Parzello from the command line without its window, such
// as "--export OUT.pdf FILE.ber". Each mode lives in files of its own, is
// listed once in HeadlessModes() (modes.cpp) and described in the manual
// page (packaging/parzello.1, whose test finds every option of --help in
// it); the framework does the rest:
//
//   - it offers the mode's options in --help and rejects them without the
//     mode's selector, mixed with another mode's, or given twice;
//   - it demands the one calculation file when NeedsFile() says so;
//   - it creates the application object that Application() asks for;
//   - it prints what is wrong and where the help is on standard error and
//     exits with 2 for every mistake in the command line, including those
//     CheckOptions() finds.
//
// A mode is made for every start of the program, also for the window's, so
// its constructor does no work: no files, no fonts, no application object.
// Texts that a user reads go through QCoreApplication::translate() or tr()
// with the German text as source.
class Mode {
public:
    virtual ~Mode() = default;

    // The option that chooses this mode, with or without a value.
    virtual QCommandLineOption Selector() const = 0;
    // Options that only this mode takes.
    virtual QList<QCommandLineOption> Options() const { return {}; }
    virtual ApplicationKind Application() const = 0;
    virtual bool NeedsFile() const { return true; }

    // Checks the values of the mode's options, before any file is read. A
    // German sentence that says what is wrong, or nothing when all is well.
    virtual std::optional<QString> CheckOptions(const QCommandLineParser& parser) const
    {
        static_cast<void>(parser);
        return std::nullopt;
    }

    // Runs the mode once the application object exists; gives the exit code:
    // 0 for success, 1 when the work could not be done (a file that cannot
    // be read or written: say why with PrintMessage()). The file is empty
    // when NeedsFile() is false and none was given.
    virtual int Run(const QCommandLineParser& parser, const QString& file) = 0;
};

} // namespace command_line
