#pragma once

#include <QAbstractSpinBox>
#include <QLineEdit>

// A text field with up/down buttons for a length in metres. Its value is the
// field's current text read as a number every time it is asked for, so what
// the user typed is never rewritten behind their back; setting a value writes
// it with two decimals. There are no limits, and leaving the field changes
// nothing. Only the arrow keys and the spin buttons step the value: the
// wheel passes on to whatever scrolls, PageUp and PageDown to the window,
// and the context menu is the text field's own, without steps.
class NumericSpinEdit : public QAbstractSpinBox {
    Q_OBJECT
    Q_PROPERTY(double value READ value WRITE setValue STORED false)

public:
    explicit NumericSpinEdit(QWidget* parent = nullptr);

    // The field's text editor, for programs that type or paste into it.
    using QAbstractSpinBox::lineEdit;

    double value() const;
    void setValue(double value);

    // The separator of the widget's locale, which follows the user's regional
    // settings; a change of them leaves the text already in the field alone.
    char decimalSeparator() const { return decimalSeparator_; }

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

protected:
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool acceptsTypedCharacter(QChar typed) const;

    char decimalSeparator_ = '.';
};
