/*
 * Appends the error box's full stop. An empty message is returned unchanged, and by code '-' also
 * counts, since it lies below '.'.
 */
#include "wording/message_with_full_stop.h"

namespace wording {

QString MessageWithFullStop(const QString& message)
{
    if (message.isEmpty() || message.back().unicode() <= u'.')
        return message;
    return message + u'.';
}

} // namespace wording
