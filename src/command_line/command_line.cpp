/*
 * Builds one QCommandLineParser from --help, --version and each mode's selector and options,
 * recording in options_ which mode owns each option. Parse() turns the arguments into a Request
 * that starts as a usage error and changes only when every check passes. The checks run in this
 * order: the parser's own errors, more than one file, --help or --version standing alone, the
 * option combinations, a needed file, and then the mode's own check. The modes must outlive the
 * CommandLine, because options_ keeps raw pointers to them.
 */
#include "command_line/command_line.h"

#include <QCoreApplication>

#include <algorithm>

namespace command_line {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("command_line::CommandLine", text);
}

QString Spelled(const QCommandLineOption& option)
{
    // The longest name is used, so an option named {h, help} reads "--help". An option whose
    // longest name is a single letter gets a single dash.
    const QString longest =
        *std::max_element(option.names().cbegin(), option.names().cend(),
                          [](const QString& a, const QString& b) { return a.size() < b.size(); });
    return (longest.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + longest;
}

} // namespace

CommandLine::CommandLine(const std::vector<std::unique_ptr<Mode>>& modes)
    : help_({QStringLiteral("h"), QStringLiteral("help")}, tr("Zeigt diese Hilfe.")),
      version_({QStringLiteral("v"), QStringLiteral("version")}, tr("Zeigt die Version."))
{
    parser_.setApplicationDescription(
        tr("Berechnet die Fläche eines viereckigen Grundstücks aus sieben Maßbandmessungen, "
           "zeichnet den Plan und druckt ihn. Ohne Optionen öffnet Parzello sein Fenster, "
           "mit einer Berechnungsdatei gleich mit deren Maßen."));
    // Copies of help_ and version_ go into options_. Parse later queries the parser with the
    // members, which carry the same names.
    options_.push_back({help_, nullptr, false});
    options_.push_back({version_, nullptr, false});
    for (const std::unique_ptr<Mode>& mode : modes) {
        options_.push_back({mode->Selector(), mode.get(), true});
        for (const QCommandLineOption& option : mode->Options())
            options_.push_back({option, mode.get(), false});
    }
    // Registered only after options_ is complete, so every option the parser knows has an entry in
    // options_.
    for (const OwnedOption& owned : options_)
        parser_.addOption(owned.option);
    parser_.addPositionalArgument(tr("DATEI.ber"), tr("Die Berechnungsdatei, die zu öffnen ist."),
                                  tr("[DATEI.ber]"));
}

Request CommandLine::Parse(const QStringList& arguments)
{
    Request request;
    // Each early return keeps this action, so any failed check yields a usage error with
    // request.error set.
    request.action = Request::Action::ShowUsageError;
    if (!parser_.parse(arguments)) {
        request.error = parser_.errorText();
        return request;
    }
    const QStringList files = parser_.positionalArguments();
    if (files.size() > 1) {
        request.error = tr("Bitte nur eine Berechnungsdatei angeben.");
        return request;
    }
    // value(0) gives an empty string when no file was given.
    request.file = files.value(0);

    const bool help = parser_.isSet(help_);
    const bool version = parser_.isSet(version_);
    if (help || version) {
        // optionNames lists an option each time it is given, so "--help --help" and "-h --version"
        // both fail here.
        if (parser_.optionNames().size() > 1 || !files.isEmpty()) {
            request.error = tr("%1 steht allein.").arg(Spelled(help ? help_ : version_));
            return request;
        }
        request.action = help ? Request::Action::ShowHelp : Request::Action::ShowVersion;
        return request;
    }

    Mode* mode = nullptr;
    if (const std::optional<QString> error = CheckOptionsTogether(mode)) {
        request.error = *error;
        return request;
    }
    // No mode was selected and no other option given: the window opens, with the file if one was
    // named.
    if (!mode) {
        request.action = Request::Action::ShowWindow;
        return request;
    }
    if (mode->NeedsFile() && request.file.isEmpty()) {
        request.error = tr("Es fehlt die Berechnungsdatei.");
        return request;
    }
    if (const std::optional<QString> error = mode->CheckOptions(parser_)) {
        request.error = *error;
        return request;
    }
    request.action = Request::Action::RunMode;
    request.mode = mode;
    return request;
}

// Every option once, at most one mode, and each option of a mode only with
// that mode's selector.
std::optional<QString> CommandLine::CheckOptionsTogether(Mode*& chosenMode) const
{
    std::vector<const OwnedOption*> given;
    // Names come as typed, so "-h" and "--help" map to the same owner and count as a repeat.
    for (const QString& name : parser_.optionNames()) {
        const OwnedOption* owned = OwnerOf(name);
        if (std::find(given.cbegin(), given.cend(), owned) != given.cend())
            return tr("Die Option %1 ist mehrfach angegeben.").arg(Spelled(owned->option));
        given.push_back(owned);
    }
    const OwnedOption* selector = nullptr;
    for (const OwnedOption* owned : given) {
        if (!owned->selectsMode)
            continue;
        // A second selector, whichever mode it belongs to, is refused by naming both.
        if (selector)
            return tr("Die Optionen %1 und %2 passen nicht zusammen.")
                .arg(Spelled(selector->option), Spelled(owned->option));
        selector = owned;
    }
    // With no selector, any option left is a mode's option without its selector. --help and
    // --version never get here, because Parse returned for them earlier.
    for (const OwnedOption* owned : given) {
        if (!selector || owned->mode != selector->mode) {
            // Finds the selector of the option's own mode, to name it in the message.
            const auto modeSelector =
                std::find_if(options_.cbegin(), options_.cend(), [owned](const OwnedOption& o) {
                    return o.selectsMode && o.mode == owned->mode;
                });
            return tr("Die Option %1 gilt nur zusammen mit %2.")
                .arg(Spelled(owned->option), Spelled(modeSelector->option));
        }
    }
    chosenMode = selector ? selector->mode : nullptr;
    return std::nullopt;
}

const CommandLine::OwnedOption* CommandLine::OwnerOf(const QString& name) const
{
    // Every name the parser accepted was registered from options_, so some entry always holds it.
    return &*std::find_if(options_.cbegin(), options_.cend(), [&name](const OwnedOption& owned) {
        return owned.option.names().contains(name);
    });
}

} // namespace command_line
