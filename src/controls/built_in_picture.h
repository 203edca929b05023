#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

namespace controls {

// A picture compiled into the program, decoded as the format its file suffix
// names. Qt's own guessing would load every image plugin of the system to ask
// each whether it knows the picture, which costs the start of the program
// memory and time for formats it never reads.
QImage ReadBuiltInPicture(const QString& resource);

// The picture as an icon, with its drawing at twice the size (the "@2x" file
// beside it) where the screen is scaled beyond 100 %, as QIcon would add it.
QIcon BuiltInIcon(const QString& resource);

} // namespace controls
