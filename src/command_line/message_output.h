#pragma once

#include <QString>

#include <cstdio>

namespace command_line {

// Writes a text as it is to a standard stream, in the locale's encoding.
void Print(std::FILE* stream, const QString& text);

// Prints a message on standard error as the window's error box would show
// it: for a mode that fails where the window shows a box, such as "Konnte
// Datei nicht öffnen!" or the text of an IoError.
void PrintMessage(const QString& message);

} // namespace command_line
