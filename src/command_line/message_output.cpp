/*
 * Writes texts to standard streams in the locale's 8-bit encoding; messages pass through
 * MessageWithFullStop and get the program's name as a prefix.
 */
#include "command_line/message_output.h"

#include "wording/message_with_full_stop.h"

namespace command_line {

void Print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

void PrintMessage(const QString& message)
{
    Print(stderr, QStringLiteral("parzello: %1\n").arg(wording::MessageWithFullStop(message)));
}

} // namespace command_line
