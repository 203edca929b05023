#pragma once

#include "support/recording_canvas.h"

#include <QColor>
#include <QFont>
#include <QLine>
#include <QPoint>
#include <QRect>
#include <QString>

#include <vector>

class QPaintDevice;
class QPainter;

// A plan as the recording canvas captured it, turned into painter calls with
// nothing left to search, lay out or measure: drawing it again is the floor
// of drawing that plan.
struct RecordedPlan {
    struct Fill {
        QRect box;
        QColor color;
    };
    struct Line {
        QLine line;
        QColor color;
        plan::PenStyle style;
    };
    struct Text {
        QFont font;
        QColor color;
        QString text;
        QRect box; // filled white behind the text
        QPoint baseline;
    };

    std::vector<Fill> fills;
    std::vector<Line> lines;
    std::vector<Text> texts;
};

// Measures texts for a recording canvas the way the painter canvas measures
// them on that device.
RecordingCanvas::TextMeasure MeasureOn(const QPaintDevice& device);

// The recording of a plan, measured on that device.
RecordedPlan Prepare(const RecordingCanvas& recording, const QPaintDevice& device);

// The fills, the lines in the painter's pen and the texts on white boxes, as
// the painter canvas draws them. Texts come last, as they do on the canvas,
// and nothing else overlaps.
void Replay(QPainter& painter, const RecordedPlan& plan);
