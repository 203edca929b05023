#include "command_line/start.h"

#include "command_line/command_line.h"
#include "command_line/message_output.h"
#include "command_line/modes.h"

#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <QTranslator>

#include <cstdio>
#include <memory>

namespace command_line {

namespace {

QStringList ArgumentsOf(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

ApplicationKind KindFor(const Request& request)
{
    switch (request.action) {
    case Request::Action::ShowWindow:
        return ApplicationKind::Window;
    case Request::Action::RunMode:
        return request.mode->Application();
    case Request::Action::ShowHelp:
    case Request::Action::ShowVersion:
    case Request::Action::ShowUsageError:
        break;
    }
    return ApplicationKind::Core;
}

std::unique_ptr<QCoreApplication> MakeApplication(ApplicationKind kind, int& argc, char** argv)
{
    switch (kind) {
    case ApplicationKind::Window:
        return std::make_unique<QApplication>(argc, argv);
    case ApplicationKind::Painting:
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return std::make_unique<QGuiApplication>(argc, argv);
    case ApplicationKind::Core:
        break;
    }
    return std::make_unique<QCoreApplication>(argc, argv);
}

// Qt reaches a desktop through one of these; without any of them it would
// abort while creating the window's application object.
bool DisplayNamed()
{
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
           qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
}

// A painting run asks for the user's runtime folder, which a session without
// login (root in a terminal, a CI job) lacks, and Qt then warns about the
// folder it makes up. A folder of the run's own answers it quietly and goes
// with the run; an existing one is the user's and stays.
std::unique_ptr<QTemporaryDir> OwnRuntimeFolderIfNone()
{
    if (qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"))
        return nullptr;
    auto folder = std::make_unique<QTemporaryDir>();
    if (!folder->isValid())
        return nullptr;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder->path()));
    return folder;
}

} // namespace

int Start(int& argc, char** argv, const WindowProgram& window)
{
    const std::vector<std::unique_ptr<Mode>> modes = HeadlessModes();
    const QStringList arguments = ArgumentsOf(argc, argv);
    // A first reading only decides which application object to create; Qt's
    // own texts in it speak German only once that object exists.
    const ApplicationKind kind = KindFor(CommandLine(modes).Parse(arguments));
    if (kind == ApplicationKind::Window && !DisplayNamed()) {
        Print(stderr, QStringLiteral("parzello: %1\n")
                          .arg(QCoreApplication::translate(
                              "command_line::Start",
                              "Es gibt keine Anzeige für das Fenster; ohne Fenster rechnet "
                              "Parzello mit --export oder --report.")));
        return 1;
    }
    const std::unique_ptr<QTemporaryDir> runtimeFolder =
        kind == ApplicationKind::Painting ? OwnRuntimeFolderIfNone() : nullptr;
    const std::unique_ptr<QCoreApplication> application = MakeApplication(kind, argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Parzello"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PARZELLO_VERSION));

    // Qt's own texts (dialogs, the usage) speak the user's language like the
    // rest.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTexts);

    CommandLine commandLine(modes);
    const Request request = commandLine.Parse(arguments);
    switch (request.action) {
    case Request::Action::ShowWindow:
        return window(request.file);
    case Request::Action::RunMode:
        return request.mode->Run(commandLine.Parser(), request.file);
    case Request::Action::ShowHelp:
        Print(stdout, commandLine.HelpText());
        return 0;
    case Request::Action::ShowVersion:
        Print(stdout, QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                    QCoreApplication::applicationVersion()));
        return 0;
    case Request::Action::ShowUsageError:
        break;
    }
    Print(stderr, QStringLiteral("parzello: %1\n%2\n")
                      .arg(request.error,
                           QCoreApplication::translate("command_line::Start",
                                                       "Mehr dazu: parzello --help")));
    return 2;
}

} // namespace command_line
