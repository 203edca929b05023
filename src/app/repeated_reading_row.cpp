/*
 * Builds one row of the accuracy window from a length picker, a reading field and a remove button,
 * and maps the picker to and from the fixed table of lengths that can be taped again. The picker's
 * items are added in table order, so item i stands for table entry i. An edit to either input
 * raises changed, and the button raises removeRequested; what happens next is left to the owner.
 * Rows chain their tab order through PlaceInTabOrderAfter and LastInput.
 */
#include "app/repeated_reading_row.h"

#include "report/check_text.h"
#include "wording/reading_name.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <array>
#include <variant>

namespace app {
namespace {

// The lengths a user can tape again, in the order of the input tab, the
// diagonals last.
constexpr std::array<accuracy::TapedLength, 9> tapedLengths = {
    geometry::Reading::Left,
    geometry::Reading::Right,
    geometry::Reading::Top,
    geometry::Reading::Bottom,
    geometry::Reading::PartLeft,
    geometry::Reading::PartBottom,
    geometry::Reading::CrossPiece,
    accuracy::CheckDiagonal::TopLeftToBottomRight,
    accuracy::CheckDiagonal::BottomLeftToTopRight,
};

// Readings take their wording name; any other length is taken as a check diagonal and named by the
// report's diagonal wording.
QString NameOf(const accuracy::TapedLength& length)
{
    if (const auto* reading = std::get_if<geometry::Reading>(&length))
        return wording::ReadingName(*reading);
    return report::CheckText::DiagonalName(std::get<accuracy::CheckDiagonal>(length));
}

} // namespace

RepeatedReadingRow::RepeatedReadingRow(QWidget* parent)
    : QWidget(parent), lengthBox_(new QComboBox(this)), readingEdit_(new QLineEdit(this)),
      removeButton_(new QToolButton(this))
{
    for (const accuracy::TapedLength& length : tapedLengths)
        lengthBox_->addItem(NameOf(length));
    lengthBox_->setAccessibleName(tr("Welches Maß"));
    readingEdit_->setAccessibleName(tr("Wiederholt gemessen"));
    readingEdit_->setMaximumWidth(97);
    removeButton_->setText(QStringLiteral("×"));
    removeButton_->setToolTip(tr("Diese Wiederholung entfernen"));
    removeButton_->setAccessibleName(tr("Entfernen"));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lengthBox_);
    layout->addWidget(readingEdit_);
    layout->addWidget(new QLabel(tr("m"), this));
    layout->addWidget(removeButton_);
    layout->addStretch();

    connect(lengthBox_, &QComboBox::currentIndexChanged, this, &RepeatedReadingRow::changed);
    connect(readingEdit_, &QLineEdit::textChanged, this, &RepeatedReadingRow::changed);
    connect(removeButton_, &QToolButton::clicked, this, &RepeatedReadingRow::removeRequested);
}

accuracy::TapedLength RepeatedReadingRow::Length() const
{
    // The items were added in table order, so the current index picks the matching table entry
    // directly.
    return tapedLengths[static_cast<std::size_t>(lengthBox_->currentIndex())];
}

void RepeatedReadingRow::SetLength(const accuracy::TapedLength& length)
{
    // Looks the length up in the table and selects its item; a length that is not in the table
    // leaves the selection as it was.
    for (std::size_t i = 0; i < tapedLengths.size(); ++i)
        if (tapedLengths[i] == length)
            lengthBox_->setCurrentIndex(static_cast<int>(i));
}

QString RepeatedReadingRow::LengthName() const
{
    return lengthBox_->currentText();
}

QString RepeatedReadingRow::Text() const
{
    return readingEdit_->text();
}

void RepeatedReadingRow::SetText(const QString& text)
{
    readingEdit_->setText(text);
}

void RepeatedReadingRow::FocusReading()
{
    readingEdit_->setFocus();
}

void RepeatedReadingRow::PlaceInTabOrderAfter(QWidget* before)
{
    // Chains the widget before, then the picker, the field and the button, so that the next row
    // can follow this row's LastInput.
    setTabOrder(before, lengthBox_);
    setTabOrder(lengthBox_, readingEdit_);
    setTabOrder(readingEdit_, removeButton_);
}

QWidget* RepeatedReadingRow::LastInput() const
{
    return removeButton_;
}

} // namespace app
