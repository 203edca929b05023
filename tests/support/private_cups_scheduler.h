#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

// A CUPS scheduler of the test's own: its configuration, spool, state and
// logs in a temporary folder, reached through a socket there and nothing
// else, so the machine's own printers and settings stay untouched. It keeps
// every job's files after printing, so a test can read back what was
// printed. The scheduler stops and its folder goes when the object goes, and
// the scheduler also ends should the test program die first.
class PrivateCupsScheduler {
public:
    PrivateCupsScheduler();
    ~PrivateCupsScheduler();

    PrivateCupsScheduler(const PrivateCupsScheduler&) = delete;
    PrivateCupsScheduler& operator=(const PrivateCupsScheduler&) = delete;

    // Points this process's CUPS clients at the scheduler alone. Call it
    // before anything asks for printers: CUPS reads the setting only once.
    void UseInThisProcess() const;
    // Starts the scheduler and waits until it listens; the error, if any.
    QString Start();

    // A queue that takes any document and throws it away once printed.
    // These return whether the scheduler did it; a failure is logged.
    [[nodiscard]] bool AddQueue(const QString& name);
    // The same, for the printer that a PPD file describes.
    [[nodiscard]] bool AddQueue(const QString& name, const QString& ppdFile);
    [[nodiscard]] bool RemoveQueue(const QString& name);
    [[nodiscard]] bool SetDefaultQueue(const QString& name);
    [[nodiscard]] bool SetAcceptingJobs(const QString& name, bool accepting);
    // Sets what the queue prints with unless a job says otherwise, such as
    // option "orientation-requested" with value "4".
    [[nodiscard]] bool SetQueueDefault(const QString& name, const QString& option,
                                       const QString& value);

    struct Job {
        int id = 0;
        // The name the job was given, as the queue shows it.
        QString name;
        QString queue;
    };
    // The jobs printed to the end, oldest first.
    QList<Job> CompletedJobs() const;
    // The text of the job's document as pdftotext reads it, pages separated
    // by form feeds; empty when it cannot be read.
    QString DocumentText(int job) const;
    QString DocumentPath(int job) const;

    struct Word {
        QString text;
        // In points, from the page's top-left corner.
        QRectF box;
    };
    struct Page {
        // In points; empty when the document cannot be read.
        QSizeF size;
        QList<Word> words;
    };
    // The first page of the job's document as pdftotext lays it out.
    Page DocumentPage(int job) const;
    // Every page of it, in order; none when it cannot be read.
    QList<Page> DocumentPages(int job) const;

private:
    QList<Page> DocumentPages(int job, const QStringList& pageRange) const;
    QString Path(const QString& name) const;
    std::optional<QByteArray> Run(const QString& program, const QStringList& arguments) const;

    QTemporaryDir folder_;
    QProcess scheduler_;
};
