/*
 * Looks up the default CUPS destination and its info once, in the constructor. The queries read
 * defaults from that info, and Submit prints a file with the destination's own options. Paper
 * sizes and margins arrive in hundredths of a millimetre. The orientation becomes both a Qt
 * orientation and a set of margins moved to the edges they lie on.
 */
#include "print/cups_queue.h"

#include "print/page_margins.h"

#include <QFile>
#include <QMarginsF>
#include <QPageSize>
#include <QSizeF>

#include <cstring>

namespace print {
namespace {

// CUPS measures paper in hundredths of a millimetre.
double Millimetres(int hundredths)
{
    // A4's width of 21000 hundredths gives 210.0 mm.
    return hundredths / 100.0;
}

// IPP's orientation-requested values, 3 to 6.
PageOrientation Orientation(int requested)
{
    // Any value not named here is taken as portrait, including unknown ones.
    switch (requested) {
    case IPP_ORIENT_LANDSCAPE:
        return PageOrientation::Landscape;
    case IPP_ORIENT_REVERSE_LANDSCAPE:
        return PageOrientation::ReverseLandscape;
    case IPP_ORIENT_REVERSE_PORTRAIT:
        return PageOrientation::ReversePortrait;
    default:
        return PageOrientation::Portrait;
    }
}

bool TurnsThePage(const char* option)
{
    // Both options turn the page. Submit leaves them out, because the PDF is already laid out
    // turned.
    return std::strcmp(option, "orientation-requested") == 0 ||
           std::strcmp(option, "landscape") == 0;
}

} // namespace

CupsQueue::CupsQueue() : destination_(cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr))
{
    // Without a destination there is no info either, and every query then answers with nothing.
    if (destination_)
        info_.reset(cupsCopyDestInfo(CUPS_HTTP_DEFAULT, destination_.get()));
}

ipp_attribute_t* CupsQueue::Default(const char* option) const
{
    if (!info_)
        return nullptr;
    // Null when the destination names no default for this option.
    return cupsFindDestDefault(CUPS_HTTP_DEFAULT, destination_.get(), info_.get(), option);
}

int CupsQueue::DefaultDotsPerInch() const
{
    ipp_attribute_t* resolution = Default("printer-resolution");
    if (resolution == nullptr)
        return 0;
    int down = 0;
    ipp_res_t units = IPP_RES_PER_INCH;
    const int across = ippGetResolution(resolution, 0, &down, &units);
    // Only the value across is kept. Dots per centimetre are converted to dots per inch and
    // rounded: 118 gives (118 * 254 + 50) / 100 = 300.
    return units == IPP_RES_PER_INCH ? across : (across * 254 + 50) / 100;
}

std::optional<QPageLayout> CupsQueue::DefaultPageLayout() const
{
    cups_size_t paper{};
    // Flags 0 ask for the default media. A zero or negative width or length counts as no paper.
    if (!info_ ||
        !cupsGetDestMediaDefault(CUPS_HTTP_DEFAULT, destination_.get(), info_.get(), 0, &paper) ||
        paper.width <= 0 || paper.length <= 0)
        return std::nullopt;

    PageOrientation orientation = PageOrientation::Portrait;
    // An orientation-requested default wins. Otherwise any landscape option on the destination,
    // whatever its value, turns the page.
    if (ipp_attribute_t* requested = Default("orientation-requested"))
        orientation = Orientation(ippGetInteger(requested, 0));
    else if (cupsGetOption("landscape", destination_->num_options, destination_->options))
        orientation = PageOrientation::Landscape;

    // The paper's edges are converted to millimetres and then moved to where they lie around the
    // turned page.
    const PageMargins margins =
        MarginsOnTurnedPage({Millimetres(paper.left), Millimetres(paper.top),
                             Millimetres(paper.right), Millimetres(paper.bottom)},
                            orientation);
    // Qt knows only portrait and landscape, so the reverse orientations fold onto these two. Only
    // the margins keep the reversal.
    const bool turnedAQuarter = orientation == PageOrientation::Landscape ||
                                orientation == PageOrientation::ReverseLandscape;
    // FuzzyMatch lets a size close to a standard one take that standard's id, which
    // DefaultPrinterPaper compares against A4, A3 and Letter.
    return QPageLayout(QPageSize(QSizeF(Millimetres(paper.width), Millimetres(paper.length)),
                                 QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch),
                       turnedAQuarter ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(margins.left, margins.top, margins.right, margins.bottom),
                       QPageLayout::Millimeter);
}

bool CupsQueue::Submit(const QString& file, const QString& title) const
{
    if (!destination_)
        return false;
    int optionCount = 0;
    cups_option_t* options = nullptr;
    // The destination's options are copied except those that turn the page. cupsAddOption grows
    // the array, and cupsFreeOptions releases it once the file has been handed over.
    for (int i = 0; i < destination_->num_options; ++i) {
        const cups_option_t& option = destination_->options[i];
        if (!TurnsThePage(option.name))
            optionCount = cupsAddOption(option.name, option.value, optionCount, &options);
    }
    const int job =
        cupsPrintFile2(CUPS_HTTP_DEFAULT, destination_->name, QFile::encodeName(file).constData(),
                       title.toUtf8().constData(), optionCount, options);
    cupsFreeOptions(optionCount, options);
    // cupsPrintFile2 gives 0 when the scheduler did not take the job.
    return job != 0;
}

} // namespace print
