#include "command_line/start.h"

#include "command_line/command_line.h"
#include "command_line/message_output.h"
#include "command_line/modes.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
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

} // namespace

int Start(int& argc, char** argv, const WindowProgram& window)
{
    const std::vector<std::unique_ptr<Mode>> modes = HeadlessModes();
    const QStringList arguments = ArgumentsOf(argc, argv);
    // A first reading only decides which application object to create; Qt's
    // own texts in it speak German only once that object exists.
    const ApplicationKind kind = KindFor(CommandLine(modes).Parse(arguments));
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
    Print(stderr, QStringLiteral("parzello: %1\n\n%2").arg(request.error, commandLine.HelpText()));
    return 2;
}

} // namespace command_line
