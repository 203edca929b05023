#pragma once

#include "accuracy/repeated_reading.h"

#include <QWidget>

class QComboBox;
class QLineEdit;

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

signals:
    void changed();
    void removeRequested();

private:
    QComboBox* lengthBox_ = nullptr;
    QLineEdit* readingEdit_ = nullptr;
};

} // namespace app
