#pragma once

#include "accuracy/repeated_reading.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QToolButton;

namespace app {

// One repeated reading in the accuracy window: which length was taped again
// and what it read, with a button that takes the row away.
class RepeatedReadingRow : public QWidget {
    Q_OBJECT

public:
    explicit RepeatedReadingRow(QWidget* parent = nullptr);

    accuracy::TapedLength Length() const;
    void SetLength(const accuracy::TapedLength& length);
    QString LengthName() const;
    // The reading as typed.
    QString Text() const;
    void SetText(const QString& text);
    void FocusReading();
    // Puts the row's inputs into the tab order after that widget.
    void PlaceInTabOrderAfter(QWidget* before);
    // The last of them, after which the next row goes.
    QWidget* LastInput() const;

signals:
    void changed();
    void removeRequested();

private:
    QComboBox* lengthBox_ = nullptr;
    QLineEdit* readingEdit_ = nullptr;
    QToolButton* removeButton_ = nullptr;
};

} // namespace app
