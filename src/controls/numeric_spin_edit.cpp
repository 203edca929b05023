/*
 * Implements the metre field: the value is parsed from the current text on each read and formatted
 * into it on each write, using the decimal separator of the widget's locale, which is refreshed on
 * a locale change. Key filtering refuses unfit printable characters, while validate and fixup
 * accept every text unchanged.
 */
#include "controls/numeric_spin_edit.h"

#include "text/number_text.h"
#include "wording/decimal_separator.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

#include <memory>

namespace controls {

NumericSpinEdit::NumericSpinEdit(QWidget* parent) : QAbstractSpinBox(parent)
{
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    setKeyboardTracking(true);
    decimalSeparator_ = wording::DecimalSeparatorOf(locale());
}

double NumericSpinEdit::value() const
{
    return text::ParseNumber(text().toStdString(), decimalSeparator_);
}

void NumericSpinEdit::setValue(double value)
{
    lineEdit()->setText(QString::fromStdString(text::FormatField(value, decimalSeparator_)));
}

void NumericSpinEdit::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LocaleChange)
        decimalSeparator_ = wording::DecimalSeparatorOf(locale());
    QAbstractSpinBox::changeEvent(event);
}

void NumericSpinEdit::stepBy(int steps)
{
    // Steps by whole metres from the text's current value; the rewritten text is selected so that
    // the next typing replaces it.
    setValue(value() + steps);
    selectAll();
}

QValidator::State NumericSpinEdit::validate(QString&, int&) const
{
    // Typing is filtered key by key and pasting is not filtered at all, so
    // every text is kept as it stands.
    return QValidator::Acceptable;
}

void NumericSpinEdit::fixup(QString&) const {}

QAbstractSpinBox::StepEnabled NumericSpinEdit::stepEnabled() const
{
    // There are no limits, so both directions stay enabled.
    return StepUpEnabled | StepDownEnabled;
}

void NumericSpinEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
        event->ignore();
        return;
    }
    const QString typed = event->text();
    // Characters typed with Ctrl or Alt are shortcuts and pass through unfiltered.
    const bool isCommand = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    // Only single printable characters are filtered; keys such as Backspace and the arrows reach
    // the base class.
    if (!isCommand && typed.size() == 1 && typed[0].isPrint() && !acceptsTypedCharacter(typed[0])) {
        QApplication::beep();
        event->accept();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

void NumericSpinEdit::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}

void NumericSpinEdit::contextMenuEvent(QContextMenuEvent* event)
{
    const std::unique_ptr<QMenu> menu(lineEdit()->createStandardContextMenu());
    menu->exec(event->globalPos());
    event->accept();
}

bool NumericSpinEdit::acceptsTypedCharacter(QChar typed) const
{
    // Only ASCII digits count; other Unicode digits are refused.
    if (typed.isDigit() && typed.unicode() < 128)
        return true;
    if (typed == u'+' || typed == u'-')
        return true;

    // One separator and one exponent mark; typing over a selection that holds
    // the present one may bring it back.
    const QString remaining =
        text().remove(lineEdit()->selectionStart(), lineEdit()->selectedText().size());
    // Example with a comma separator: in text 1,5 with ,5 selected, remaining is 1, so a typed
    // comma is accepted; with only 5 selected it is refused.
    if (typed == QChar::fromLatin1(decimalSeparator_))
        return !remaining.contains(typed);
    if (typed == u'E' || typed == u'e')
        return !remaining.contains(u'E', Qt::CaseInsensitive);
    return false;
}

} // namespace controls
