#pragma once

#include <QPageLayout>
#include <QString>

#include <cups/cups.h>

#include <memory>
#include <optional>

namespace print {

// A print queue as the CUPS scheduler describes it: what it prints on unless
// told otherwise, from its PPD or IPP defaults, and the door for finished
// documents. Qt's PDF writer, which draws the page, knows nothing of the
// queue, and even Qt's own CUPS engine starts every queue on A4.
class CupsQueue {
public:
    // The queue the user prints to unless told otherwise: the one LPDEST or
    // PRINTER names, else the user's own default (lpoptions), else the
    // scheduler's; it may be an instance of a queue with options of its own.
    // Where none is set or the scheduler does not know it, the queue does not
    // exist: it answers with nothing and takes no job.
    CupsQueue();

    bool Exists() const { return destination_ != nullptr; }

    // The resolution across, in dots per inch; 0 when the queue does not say
    // (a queue without a driver).
    int DefaultDotsPerInch() const;
    // The default paper, turned as the queue's default orientation says,
    // with its unprintable edges as margins; nothing when the queue names no
    // paper (a queue without a driver).
    std::optional<QPageLayout> DefaultPageLayout() const;

    // Hands a finished PDF to the queue, with the defaults the user chose for
    // it. The page already stands as the queue's orientation says, so the
    // queue is not asked to turn it once more. Returns whether the scheduler
    // took the job.
    bool Submit(const QString& file, const QString& title) const;

private:
    struct DestinationDeleter {
        void operator()(cups_dest_t* destination) const { cupsFreeDests(1, destination); }
    };
    struct InfoDeleter {
        void operator()(cups_dinfo_t* info) const { cupsFreeDestInfo(info); }
    };

    ipp_attribute_t* Default(const char* option) const;

    std::unique_ptr<cups_dest_t, DestinationDeleter> destination_;
    std::unique_ptr<cups_dinfo_t, InfoDeleter> info_;
};

} // namespace print
