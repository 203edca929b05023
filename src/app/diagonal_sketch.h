#pragma once

#include "accuracy/check_diagonal.h"

#include <QWidget>

namespace app {

// A plot in miniature with one corner-to-corner line drawn strong, beside
// the input of that check diagonal, so that nobody has to work out which
// corners "oben links – unten rechts" joins.
class DiagonalSketch : public QWidget {
    Q_OBJECT

public:
    DiagonalSketch(accuracy::CheckDiagonal diagonal, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    accuracy::CheckDiagonal diagonal_;
};

} // namespace app
