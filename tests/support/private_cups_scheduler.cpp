/*
 * Runs a cupsd of its own from a temporary folder: the constructor writes its two configuration
 * files, UseInThisProcess points CUPS clients at its socket, and Start launches it and waits until
 * it accepts connections. The queue setters run lpadmin, cupsaccept or cupsreject through Run.
 * Reading back uses the job list from the CUPS API and the documents kept in the folder's spool,
 * which pdftotext turns into text or into pages of word boxes.
 */
#include "support/private_cups_scheduler.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>
#include <QXmlStreamReader>

#include <algorithm>

#include <cups/cups.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>

namespace {

// Limits in milliseconds: commandTimeoutMs bounds each tool run and each wait in the destructor,
// and startTimeoutMs bounds both the launch and the wait for the socket.
constexpr int commandTimeoutMs = 30000;
constexpr int startTimeoutMs = 30000;

// PATH is searched first, then the sbin folders, which a normal user's PATH often lacks.
QString FindProgram(const QString& name)
{
    const QString found = QStandardPaths::findExecutable(name);
    if (!found.isEmpty())
        return found;
    return QStandardPaths::findExecutable(
        name, {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/local/sbin")});
}

// A failure to open the file or a short write ends the whole test run; the text is written as
// UTF-8.
void WriteFile(const QString& path, const QString& text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(text.toUtf8()) != text.toUtf8().size())
        qFatal("cannot write %s", qPrintable(path));
}

} // namespace

// QTemporaryDir replaces the XXXXXX with a unique suffix, so test programs that run at once get
// separate folders.
PrivateCupsScheduler::PrivateCupsScheduler()
    : folder_(QDir::tempPath() + QStringLiteral("/parzello-cups-XXXXXX"))
{
    if (!folder_.isValid())
        qFatal("no folder for the print scheduler: %s", qPrintable(folder_.errorString()));
    const QDir root(folder_.path());
    // These are the folders that cups-files.conf below names for configuration, spool, state,
    // cache, temporary files and logs.
    for (const char* sub : {"etc", "spool", "state", "cache", "tmp", "log"})
        root.mkdir(QString::fromLatin1(sub));

    // Listening on the socket path alone keeps the scheduler off the network; PreserveJobFiles
    // keeps each spooled document for DocumentPath after the job completes, and the open Location
    // and Policy let lpadmin work without a password.
    WriteFile(Path(QStringLiteral("etc/cupsd.conf")),
              QStringLiteral("Listen %1\n"
                             "LogLevel warn\n"
                             "WebInterface No\n"
                             "Browsing Off\n"
                             "DefaultAuthType None\n"
                             "PreserveJobFiles Yes\n"
                             "PreserveJobHistory Yes\n"
                             "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                             "<Policy default>\n  <Limit All>\n    Order deny,allow\n"
                             "    Allow all\n  </Limit>\n</Policy>\n")
                  .arg(Path(QStringLiteral("cups.sock"))));
    WriteFile(Path(QStringLiteral("etc/cups-files.conf")),
              QStringLiteral("ServerRoot %1\n"
                             "RequestRoot %2\n"
                             "StateDir %3\n"
                             "CacheDir %4\n"
                             "TempDir %5\n"
                             "AccessLog %6/access_log\n"
                             "ErrorLog %6/error_log\n"
                             "PageLog %6/page_log\n"
                             "FileDevice Yes\n")
                  .arg(Path(QStringLiteral("etc")), Path(QStringLiteral("spool")),
                       Path(QStringLiteral("state")), Path(QStringLiteral("cache")),
                       Path(QStringLiteral("tmp")), Path(QStringLiteral("log"))));
}

// A scheduler that never started has nothing to stop; otherwise SIGTERM comes first, SIGKILL only
// if it has not ended within the timeout, and the last wait collects the exit.
PrivateCupsScheduler::~PrivateCupsScheduler()
{
    if (scheduler_.state() == QProcess::NotRunning)
        return;
    scheduler_.terminate();
    if (!scheduler_.waitForFinished(commandTimeoutMs))
        scheduler_.kill();
    scheduler_.waitForFinished(commandTimeoutMs);
}

void PrivateCupsScheduler::UseInThisProcess() const
{
    // A CUPS_SERVER that is an absolute path makes clients connect through that domain socket
    // rather than to a host.
    qputenv("CUPS_SERVER", QFile::encodeName(Path(QStringLiteral("cups.sock"))));
    // Nor may the machine's or the user's printer choices get in.
    qputenv("CUPS_SERVERROOT", QFile::encodeName(Path(QStringLiteral("etc"))));
    // HOME inside the temporary folder keeps the user's own lpoptions from being read, and
    // clearing LPDEST and PRINTER stops the environment from choosing a default destination.
    qputenv("HOME", QFile::encodeName(folder_.path()));
    qunsetenv("LPDEST");
    qunsetenv("PRINTER");
}

QString PrivateCupsScheduler::Start()
{
    const QString cupsd = FindProgram(QStringLiteral("cupsd"));
    if (cupsd.isEmpty())
        return QStringLiteral("cupsd is not installed (scripts/setup --tests installs it)");
    // cupsd's error output shows in the test's output, while its standard output stays captured
    // and unread.
    scheduler_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The modifier runs in the child before exec: PR_SET_PDEATHSIG has the kernel send cupsd
    // SIGTERM when its parent dies, even if the destructor never runs.
    scheduler_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // -f keeps cupsd in the foreground so QProcess owns the process; -c and -s name the two files
    // the constructor wrote.
    scheduler_.start(cupsd, {QStringLiteral("-f"), QStringLiteral("-c"),
                             Path(QStringLiteral("etc/cupsd.conf")), QStringLiteral("-s"),
                             Path(QStringLiteral("etc/cups-files.conf"))});
    if (!scheduler_.waitForStarted(startTimeoutMs))
        return QStringLiteral("cupsd did not start: ") + scheduler_.errorString();
    // The socket's file appears before the scheduler listens on it; only a
    // client that got through knows it is ready, on a busy machine too.
    const QByteArray socket = QFile::encodeName(Path(QStringLiteral("cups.sock")));
    // Each try connects once with a 1000 ms timeout, then sleeps 20 ms; a dead scheduler or a
    // passed deadline ends the loop with an error.
    const QDeadlineTimer deadline(startTimeoutMs);
    while (true) {
        // A host name beginning with '/' makes CUPS connect to a domain socket, so the port is
        // unused.
        if (http_t* connection = httpConnect2(socket.constData(), 0, nullptr, AF_LOCAL,
                                              HTTP_ENCRYPTION_NEVER, 1, 1000, nullptr)) {
            httpClose(connection);
            return {};
        }
        if (scheduler_.state() == QProcess::NotRunning || deadline.hasExpired())
            return QStringLiteral("cupsd does not accept connections on its socket");
        QThread::msleep(20);
    }
}

bool PrivateCupsScheduler::AddQueue(const QString& name)
{
    return Run(QStringLiteral("lpadmin"),
               {QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"),
                QStringLiteral("file:///dev/null"), QStringLiteral("-m"), QStringLiteral("raw")})
        .has_value();
}

bool PrivateCupsScheduler::AddQueue(const QString& name, const QString& ppdFile)
{
    // -P installs the given PPD file where the other overload uses the raw model.
    return Run(QStringLiteral("lpadmin"),
               {QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"),
                QStringLiteral("file:///dev/null"), QStringLiteral("-P"), ppdFile})
        .has_value();
}

bool PrivateCupsScheduler::RemoveQueue(const QString& name)
{
    return Run(QStringLiteral("lpadmin"), {QStringLiteral("-x"), name}).has_value();
}

bool PrivateCupsScheduler::SetDefaultQueue(const QString& name)
{
    return Run(QStringLiteral("lpadmin"), {QStringLiteral("-d"), name}).has_value();
}

bool PrivateCupsScheduler::SetAcceptingJobs(const QString& name, bool accepting)
{
    // Both tools take just the queue name.
    return Run(accepting ? QStringLiteral("cupsaccept") : QStringLiteral("cupsreject"), {name})
        .has_value();
}

bool PrivateCupsScheduler::SetQueueDefault(const QString& name, const QString& option,
                                           const QString& value)
{
    // Example: option "orientation-requested" with value "4" becomes -o
    // orientation-requested-default=4.
    return Run(QStringLiteral("lpadmin"), {QStringLiteral("-p"), name, QStringLiteral("-o"),
                                           QStringLiteral("%1-default=%2").arg(option, value)})
        .has_value();
}

QList<PrivateCupsScheduler::Job> PrivateCupsScheduler::CompletedJobs() const
{
    cups_job_t* jobs = nullptr;
    // CUPS_HTTP_DEFAULT uses the server that UseInThisProcess set; a null name and 0 ask for every
    // queue and every user, and on error the count is -1, so the loop adds nothing.
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_COMPLETED);
    QList<Job> completed;
    for (int i = 0; i < count; ++i)
        completed.append(
            {jobs[i].id, QString::fromUtf8(jobs[i].title), QString::fromUtf8(jobs[i].dest)});
    cupsFreeJobs(count, jobs);
    // The server's order is not relied on; job ids rise as jobs are created, so sorting by id
    // gives oldest first.
    std::sort(completed.begin(), completed.end(),
              [](const Job& a, const Job& b) { return a.id < b.id; });
    return completed;
}

QString PrivateCupsScheduler::DocumentPath(int job) const
{
    // Spooled documents are named d, the job id padded to five digits, then the document number:
    // job 7's first document is spool/d00007-001.
    return Path(QStringLiteral("spool/d%1-001").arg(job, 5, 10, QLatin1Char('0')));
}

QString PrivateCupsScheduler::DocumentText(int job) const
{
    // -enc UTF-8 fixes the encoding that fromUtf8 expects, and "-" sends the text to standard
    // output, where Run captures it.
    const std::optional<QByteArray> text =
        Run(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                          DocumentPath(job), QStringLiteral("-")});
    return text ? QString::fromUtf8(*text) : QString();
}

PrivateCupsScheduler::Page PrivateCupsScheduler::DocumentPage(int job) const
{
    // -f 1 -l 1 limits pdftotext to the first page; an unreadable document gives a default Page,
    // whose size is empty.
    const QList<Page> pages = DocumentPages(job, {QStringLiteral("-f"), QStringLiteral("1"),
                                                  QStringLiteral("-l"), QStringLiteral("1")});
    return pages.isEmpty() ? Page() : pages.front();
}

QList<PrivateCupsScheduler::Page> PrivateCupsScheduler::DocumentPages(int job) const
{
    return DocumentPages(job, {});
}

QList<PrivateCupsScheduler::Page>
PrivateCupsScheduler::DocumentPages(int job, const QStringList& pageRange) const
{
    // -bbox makes pdftotext write XHTML with one page element per page and word elements that
    // carry xMin, yMin, xMax and yMax; the page range goes before the file name.
    const std::optional<QByteArray> layout =
        Run(QStringLiteral("pdftotext"), QStringList{QStringLiteral("-bbox")} + pageRange +
                                             QStringList{DocumentPath(job), QStringLiteral("-")});
    QList<Page> pages;
    if (!layout)
        return pages;
    // A missing or non-numeric attribute reads as 0.
    const auto number = [](const QXmlStreamAttributes& attributes, const char* name) {
        return attributes.value(QLatin1StringView(name)).toDouble();
    };
    QXmlStreamReader reader(*layout);
    // Only start elements matter; each word goes to the last page seen, and a word before any page
    // is dropped.
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        if (reader.name() == u"page") {
            pages.append({QSizeF(number(attributes, "width"), number(attributes, "height")), {}});
        } else if (reader.name() == u"word" && !pages.isEmpty()) {
            const QPointF topLeft(number(attributes, "xMin"), number(attributes, "yMin"));
            const QPointF bottomRight(number(attributes, "xMax"), number(attributes, "yMax"));
            // readElementText consumes through the word's end tag, so reading continues after it.
            pages.last().words.append({reader.readElementText(), QRectF(topLeft, bottomRight)});
        }
    }
    return pages;
}

QString PrivateCupsScheduler::Path(const QString& name) const
{
    // Every name resolves inside the temporary folder: "etc/cupsd.conf" becomes that file under
    // the folder's path.
    return folder_.filePath(name);
}

// Runs one of CUPS's or poppler's command-line tools against this scheduler
// and returns what it wrote, or nothing when it failed.
std::optional<QByteArray> PrivateCupsScheduler::Run(const QString& program,
                                                    const QStringList& arguments) const
{
    const QString path = FindProgram(program);
    if (path.isEmpty()) {
        qWarning("%s is not installed (scripts/setup --tests installs it)", qPrintable(program));
        return std::nullopt;
    }
    // The tool inherits this process's environment, so the CUPS_SERVER from UseInThisProcess sends
    // lpadmin, cupsaccept and cupsreject to this scheduler too.
    QProcess tool;
    tool.start(path, arguments);
    // A timeout, a crash or a nonzero exit code counts as failure, and the warning carries
    // whatever the tool wrote to its error output.
    if (!tool.waitForFinished(commandTimeoutMs) || tool.exitStatus() != QProcess::NormalExit ||
        tool.exitCode() != 0) {
        qWarning("%s %s failed: %s", qPrintable(program), qPrintable(arguments.join(u' ')),
                 tool.readAllStandardError().constData());
        return std::nullopt;
    }
    return tool.readAllStandardOutput();
}
