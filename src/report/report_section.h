#pragma once

#include <QString>
#include <QStringList>

namespace report {

// One part of the accuracy report: a heading and its sentences, which the
// window sets as paragraphs and the command line as indented lines.
struct ReportSection {
    QString heading;
    QStringList lines;
};

} // namespace report
