#include "command_line/message_output.h"

#include "app/application_error.h"

namespace command_line {

void Print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

void PrintMessage(const QString& message)
{
    Print(stderr, QStringLiteral("parzello: %1\n").arg(MessageWithFullStop(message)));
}

} // namespace command_line
