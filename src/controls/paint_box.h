#pragma once

#include <QWidget>

#include <functional>

class QPainter;

namespace controls {

// A plain drawing surface: all it shows is what its paint handler draws.
class PaintBox : public QWidget {
    Q_OBJECT

public:
    using PaintHandler = std::function<void(QPainter&)>;

    explicit PaintBox(QWidget* parent = nullptr);

    void setPaintHandler(PaintHandler handler);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PaintHandler paintHandler_;
};

} // namespace controls
