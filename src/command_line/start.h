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
// display; without a display the window is refused with a sentence that
// names the headless modes, and 1. A mistake in the command line prints
// what is wrong and where the help is, and gives 2.
int Start(int& argc, char** argv, const WindowProgram& window);

} // namespace command_line
