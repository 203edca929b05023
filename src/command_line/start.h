#pragma once

#include <QString>

#include <functional>

namespace command_line {

// Shows the main window and runs it until it closes; opens the calculation
// file first unless the name is empty. Gives the exit code.
using WindowProgram = std::function<int(const QString& fileToOpen)>;

// Runs Parzello as its command line asks: the window, with or without a file
// to open, --help, --version, or one of the headless modes. Creates the
// application object that this needs, so that only the window needs a
// display. Mistakes in the command line print the usage on standard error
// and give 2.
int Start(int& argc, char** argv, const WindowProgram& window);

} // namespace command_line
