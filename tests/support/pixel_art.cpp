/*
 * Converts between small letter-drawn pictures and RGB32 images through one letter-to-colour
 * table, and gives the application palette the test colours so that drawn buttons map onto that
 * table's letters. PixelArt builds an image from letters and AsPixelArt reads one back; an unknown
 * colour reads back as '?', while an unknown letter ends the run.
 */
#include "support/pixel_art.h"

#include <QApplication>
#include <QPalette>

#include <utility>

namespace {

// Letters are searched in order, so the first entry with a given colour is the letter that
// LetterOf returns for it.
const std::pair<char, QRgb> letters[] = {
    {'.', testcolors::olive},       {'w', 0xffffffff},
    {'a', 0xff808080},              {'k', 0xff000000},
    {'r', 0xffff0000},              {'b', 0xff0000ff},
    {'g', 0xff008000},              {'F', testcolors::face},
    {'H', testcolors::highlight},   {'L', testcolors::light},
    {'S', testcolors::shadow},      {'D', testcolors::darkShadow},
    {'W', testcolors::windowFrame}, {'_', testcolors::canvas},
};

QRgb ColorOf(QChar letter)
{
    for (const auto& [name, color] : letters)
        if (letter == QLatin1Char(name))
            return color;
    // An unknown letter ends the whole test run rather than yielding some colour.
    qFatal("no colour for the letter %c", letter.toLatin1());
}

QChar LetterOf(QRgb color)
{
    // Only the RGB bits are compared, with alpha masked off, so 0x00808000 and 0xff808000 both
    // read as '.'.
    for (const auto& [name, known] : letters)
        if ((known & RGB_MASK) == (color & RGB_MASK))
            return QLatin1Char(name);
    return QLatin1Char('?');
}

} // namespace

void UseTestButtonPalette()
{
    QPalette palette = QApplication::palette();
    // Light takes highlight and Midlight takes light, so the role names and the test colour names
    // are offset by one; WindowText and ButtonText share windowFrame.
    const std::pair<QPalette::ColorRole, QRgb> roles[] = {
        {QPalette::Button, testcolors::face},       {QPalette::Light, testcolors::highlight},
        {QPalette::Midlight, testcolors::light},    {QPalette::Dark, testcolors::shadow},
        {QPalette::Shadow, testcolors::darkShadow}, {QPalette::WindowText, testcolors::windowFrame},
        {QPalette::ButtonText, testcolors::windowFrame}, {QPalette::Window, testcolors::window},
    };
    for (const auto& [role, color] : roles)
        palette.setColor(role, QColor(color));
    QApplication::setPalette(palette);
}

QImage PixelArt(const QStringList& rows)
{
    // The width comes from the first row, so the list must not be empty and no row may be shorter
    // than the first.
    QImage picture(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()),
                   QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, ColorOf(rows[y][x]));
    return picture;
}

QImage Rgb32(const QImage& image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

QStringList AsPixelArt(const QImage& image)
{
    QStringList rows;
    for (int y = 0; y < image.height(); ++y) {
        QString row;
        for (int x = 0; x < image.width(); ++x)
            row += LetterOf(image.pixel(x, y));
        rows << row;
    }
    return rows;
}
