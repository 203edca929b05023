/*
 * Feeds argument lists to CommandLine::Parse with two test modes and compares the Request it
 * returns: its action, chosen mode, file and error text. The rows of actions_data cover plain
 * starts, help and version, unknown options and the ways a mode and its options can be misused.
 * Two further tests read option values back through Parser() and look for every option in
 * HelpText().
 */
#include "command_line/command_line.h"

#include <QCommandLineParser>
#include <QTest>

#include <memory>
#include <vector>

// How the command line is read, with two modes of the test's own standing in
// for --export and --report: which action it asks for, which file, and
// which mistakes it refuses.
class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void actions_data();
    void actions();
    void modeOptionsReachTheMode();
    void helpListsEveryModeOption();
};

namespace {

using Action = command_line::Request::Action;

// Like --export: a value, its own options, a file it needs, and a check of
// its values.
class DrawMode : public command_line::Mode {
public:
    // Giving the selector a value name makes --draw take a value, so a bare --draw at the end is a
    // usage error.
    QCommandLineOption Selector() const override
    {
        return {QStringLiteral("draw"), QStringLiteral("Zeichnet in DATEI."),
                QStringLiteral("DATEI")};
    }
    QList<QCommandLineOption> Options() const override
    {
        // --size takes a value; --landscape is a plain switch.
        return {{QStringLiteral("size"), QStringLiteral("Papier."), QStringLiteral("GRÖSSE")},
                {QStringLiteral("landscape"), QStringLiteral("Quer.")}};
    }
    command_line::ApplicationKind Application() const override
    {
        return command_line::ApplicationKind::Painting;
    }
    // Returns a message to refuse the options, or nullopt to accept them; only a --size other than
    // A4 is refused.
    std::optional<QString> CheckOptions(const QCommandLineParser& parser) const override
    {
        if (parser.isSet(QStringLiteral("size")) && parser.value(QStringLiteral("size")) != "A4")
            return QStringLiteral("Unbekanntes Papier.");
        return std::nullopt;
    }
    // Run is never reached in these tests, which only parse.
    int Run(const QCommandLineParser&, const QString&) override { return 0; }
};

// A mode that needs no file.
class ListMode : public command_line::Mode {
public:
    QCommandLineOption Selector() const override
    {
        // Without a value name, --list is a switch.
        return {QStringLiteral("list"), QStringLiteral("Listet.")};
    }
    command_line::ApplicationKind Application() const override
    {
        return command_line::ApplicationKind::Core;
    }
    // With NeedsFile false, --list alone is a valid request to run the mode.
    bool NeedsFile() const override { return false; }
    int Run(const QCommandLineParser&, const QString&) override { return 0; }
};

// Builds fresh mode objects for each test; the vector owns them.
std::vector<std::unique_ptr<command_line::Mode>> TestModes()
{
    std::vector<std::unique_ptr<command_line::Mode>> modes;
    modes.push_back(std::make_unique<DrawMode>());
    modes.push_back(std::make_unique<ListMode>());
    return modes;
}

} // namespace

void CommandLineTest::actions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("file");
    // Part of the usage message: the error names what is wrong.
    QTest::addColumn<QString>("error");

    // QCommandLineParser takes the first argument as the program name, so each row gets one
    // prepended; mode, file and error default to empty, meaning no mode, no file and no error are
    // expected.
    const auto row = [](const char* name, QStringList arguments, Action action,
                        const char* mode = "", const char* file = "", const char* error = "") {
        arguments.prepend(QStringLiteral("parzello"));
        QTest::newRow(name) << arguments << action << QString::fromUtf8(mode)
                            << QString::fromUtf8(file) << QString::fromUtf8(error);
    };
    row("nothing", {}, Action::ShowWindow);
    row("a file", {"plan.ber"}, Action::ShowWindow, "", "plan.ber");
    row("a file with blanks and umlauts", {"Mein Gärtchen.ber"}, Action::ShowWindow, "",
        "Mein Gärtchen.ber");
    // After -- every argument is positional, so --plan.ber is the file.
    row("a file after --", {"--", "--plan.ber"}, Action::ShowWindow, "", "--plan.ber");
    row("two files", {"a.ber", "b.ber"}, Action::ShowUsageError, "", "", "nur eine");
    row("--help", {"--help"}, Action::ShowHelp);
    row("-h", {"-h"}, Action::ShowHelp);
    row("--version", {"--version"}, Action::ShowVersion);
    row("--help with a file", {"--help", "a.ber"}, Action::ShowUsageError, "", "", "--help");
    row("--help with --version", {"--help", "--version"}, Action::ShowUsageError, "", "", "allein");
    row("unknown long option", {"--colour", "a.ber"}, Action::ShowUsageError, "", "", "colour");
    row("unknown short option", {"-x"}, Action::ShowUsageError, "", "", "x");
    // The value out.pdf belongs to --draw, which leaves a.ber as the only positional file.
    row("mode", {"--draw", "out.pdf", "a.ber"}, Action::RunMode, "draw", "a.ber");
    row("mode with its options", {"--draw=out.pdf", "--size", "A4", "--landscape", "a.ber"},
        Action::RunMode, "draw", "a.ber");
    row("mode without its value", {"a.ber", "--draw"}, Action::ShowUsageError, "", "", "draw");
    row("mode without a file", {"--draw", "out.pdf"}, Action::ShowUsageError, "", "",
        "Berechnungsdatei");
    row("mode with two files", {"--draw", "out.pdf", "a.ber", "b.ber"}, Action::ShowUsageError, "",
        "", "nur eine");
    // A9 passes the parser but is refused by DrawMode::CheckOptions.
    row("mode refusing a value", {"--draw", "out.pdf", "--size", "A9", "a.ber"},
        Action::ShowUsageError, "", "", "Unbekanntes Papier");
    row("mode option twice", {"--draw", "o.pdf", "--landscape", "--landscape", "a.ber"},
        Action::ShowUsageError, "", "", "mehrfach");
    row("mode given twice", {"--draw", "a.pdf", "--draw", "b.pdf", "a.ber"}, Action::ShowUsageError,
        "", "", "mehrfach");
    // A mode's own options are accepted only alongside that mode's selector.
    row("mode option without its mode", {"--landscape", "a.ber"}, Action::ShowUsageError, "", "",
        "--landscape gilt nur zusammen mit --draw");
    row("mode option with another mode", {"--list", "--size", "A4"}, Action::ShowUsageError, "", "",
        "--size gilt nur zusammen mit --draw");
    row("two modes", {"--draw", "o.pdf", "--list", "a.ber"}, Action::ShowUsageError, "", "",
        "--draw und --list");
    row("mode without a file it needs not", {"--list"}, Action::RunMode, "list");
    row("mode with --help", {"--list", "--help"}, Action::ShowUsageError, "", "", "allein");
}

void CommandLineTest::actions()
{
    QFETCH(QStringList, arguments);
    QFETCH(Action, action);
    QFETCH(QString, mode);
    QFETCH(QString, file);
    QFETCH(QString, error);

    // modes lives to the end of the test, because request.mode is dereferenced below.
    const auto modes = TestModes();
    command_line::CommandLine commandLine(modes);
    const command_line::Request request = commandLine.Parse(arguments);
    QCOMPARE(request.action, action);
    // The file is compared only when parsing succeeded.
    if (action != Action::ShowUsageError)
        QCOMPARE(request.file, file);
    // A mode is identified by the first name of its selector; no mode compares as an empty string.
    QCOMPARE(request.mode ? request.mode->Selector().names().constFirst() : QString(), mode);
    // An expected error only needs to appear somewhere in the message; an empty expectation
    // demands an empty message.
    QVERIFY2(error.isEmpty() ? request.error.isEmpty() : request.error.contains(error),
             qPrintable(request.error));
}

void CommandLineTest::modeOptionsReachTheMode()
{
    const auto modes = TestModes();
    command_line::CommandLine commandLine(modes);
    const command_line::Request request =
        commandLine.Parse({"parzello", "--draw", "plan.svg", "--size=A4", "a.ber"});
    QCOMPARE(request.action, Action::RunMode);
    // Parser() still holds the parsed values after Parse, which is how a mode reads its options;
    // the = form --size=A4 is read as well.
    QCOMPARE(commandLine.Parser().value(QStringLiteral("draw")), QStringLiteral("plan.svg"));
    QCOMPARE(commandLine.Parser().value(QStringLiteral("size")), QStringLiteral("A4"));
    QVERIFY(!commandLine.Parser().isSet(QStringLiteral("landscape")));
}

void CommandLineTest::helpListsEveryModeOption()
{
    const auto modes = TestModes();
    // HelpText needs no Parse beforehand; value names show in angle brackets, and DATEI.ber stands
    // for the file argument.
    const QString help = command_line::CommandLine(modes).HelpText();
    for (const char* option : {"--help", "--version", "--draw <DATEI>", "--size <GRÖSSE>",
                               "--landscape", "--list", "DATEI.ber"})
        QVERIFY2(help.contains(QString::fromUtf8(option)), option);
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
