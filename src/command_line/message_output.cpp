#include "command_line/message_output.h"

#include "app/application_error.h"

#include <cstdio>

namespace command_line {

void PrintMessage(const QString& message)
{
    const QByteArray line =
        QStringLiteral("parzello: %1\n").arg(MessageWithFullStop(message)).toLocal8Bit();
    std::fputs(line.constData(), stderr);
}

} // namespace command_line
