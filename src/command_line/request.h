#pragma once

#include <QString>

namespace command_line {

class Mode;

// What a command line asks Parzello to do.
struct Request {
    enum class Action { ShowWindow, RunMode, ShowHelp, ShowVersion, ShowUsageError };

    Action action = Action::ShowWindow;
    // The mode to run, for RunMode.
    Mode* mode = nullptr;
    // The calculation file as given; empty when none was.
    QString file;
    // For ShowUsageError: what is wrong, as one German sentence.
    QString error;
};

} // namespace command_line
