#pragma once

#include <QImage>
#include <QStringList>

// Small pictures for pixel tests, written one letter per pixel:
//   .  olive, the transparent colour of the standard glyphs
//   w  white   a  gray (128, 128, 128)   k  black
//   r  red     b  blue   g  green
//   F  face    H  highlight   L  light   S  shadow   D  dark shadow
//   W  window frame   _  the canvas a test draws on
// The button colours are those UseTestButtonPalette gives the application.
namespace testcolors {
constexpr QRgb olive = 0xff808000;
constexpr QRgb face = 0xffc8c9ca;
constexpr QRgb highlight = 0xfffafbfc;
constexpr QRgb light = 0xffe0e1e2;
constexpr QRgb shadow = 0xff646566;
constexpr QRgb darkShadow = 0xff202122;
constexpr QRgb windowFrame = 0xff010203;
constexpr QRgb window = 0xffb0b1b2;
constexpr QRgb canvas = 0xff0a141e;
} // namespace testcolors

// Makes the application's button colours the distinct ones above.
void UseTestButtonPalette();

// The picture the rows describe, in Format_RGB32.
QImage PixelArt(const QStringList& rows);

// The image in Format_RGB32, so that two pictures compare by their pixels.
QImage Rgb32(const QImage& image);

// Every pixel of the picture as one letter of the table above, '?' for any
// other colour: what a failing comparison prints.
QStringList AsPixelArt(const QImage& image);
