/*
 * Turns the command line into Options and frames a program's run. runProgram parses first, then
 * either calls the program or prints the help. The checks in parsing throw StartError, and the one
 * catch in runProgram turns it into a line on stderr and exit code 2, as it does for a StartError
 * from the program itself.
 */
#include "app/Options.h"

#include "platform/Files.h"
#include "platform/Http.h"

#include <QCommandLineParser>
#include <QDir>
#include <QStandardPaths>

namespace korvi {
namespace {

Json readConfig(const QString& path) {
    const auto bytes = platform::readFile(path);
    if (!bytes) throw StartError("cannot read the settings file " + path);
    Json config = parseJson(*bytes);
    // A top-level array such as [1, 2] is valid JSON but has no named settings to lay over the
    // packed ones.
    if (!config.is_object()) throw StartError("the settings file " + path + " is not a JSON object");
    return config;
}

} // namespace

Options Options::parse(const QStringList& arguments, bool offerSeed) {
    QCommandLineParser parser;
    parser.setApplicationDescription("Korvi Pool: eight-ball, online and on one device.");
    parser.addOptions({
        {"data", "Folder of this device and its player.", "DIR"},
        {"server", "Game server. Without it the local one is used, and started if need be.", "URL"},
        {"config", "JSON file laid over the packed settings.", "FILE"},
        {"touch", "Behave as on a phone."},
        {"verbose", "Keep the log on."},
        {"report-start", "Print, on the system clock, when the first frame and the home screen are drawn."},
        {{"h", "help"}, "Show this help."},
    });
    // Where the seed is not offered, --seed is an unknown option and the parse below fails.
    if (offerSeed) parser.addOption({"seed", "Seed of the random numbers.", "N"});
    if (!parser.parse(arguments)) throw StartError(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        throw StartError("Unexpected argument '" + parser.positionalArguments().first() + "'.");

    Options options;
    // Help does not end the parsing: a bad value beside it still throws, and then no help is
    // printed.
    if (parser.isSet("help")) options.helpText = parser.helpText();
    const QString standardFolder =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/korvi-pool";
    // An absolute path keeps a relative --data pointing at the same folder if the working
    // directory changes.
    options.dataFolder = QDir(parser.isSet("data") ? parser.value("data") : standardFolder).absolutePath();
    options.serverUrl = parser.value("server");
    // An absent option leaves the address empty, which stands for the local server, so only a
    // given one is checked. The loop then strips trailing slashes: an address ending in // loses
    // both.
    if (parser.isSet("server") && !platform::isWebAddress(options.serverUrl))
        throw StartError("--server takes an http or https address");
    while (options.serverUrl.endsWith('/')) options.serverUrl.chop(1);
    if (parser.isSet("config")) options.config = readConfig(parser.value("config"));
    options.touch = parser.isSet("touch");
    options.verbose = parser.isSet("verbose");
    options.reportStart = parser.isSet("report-start");
    if (offerSeed && parser.isSet("seed")) {
        bool isNumber = false;
        // Accepts decimal numbers from 0 to 4294967295; -1, 1.5 and 4294967296 leave isNumber
        // false.
        options.seed = parser.value("seed").toUInt(&isNumber);
        if (!isNumber) throw StartError("--seed takes a whole number");
    }
    return options;
}

int runProgram(int argc, char** argv, bool offerSeed, const std::function<int(const Options&)>& program) {
    try {
        Options options;
        {
            // The inner scope destroys this object before the program runs, because Qt allows one
            // application object at a time and the program makes its own.
            const QCoreApplication withoutDisplay(argc, argv); // bad options and --help need no screen
            options = Options::parse(QCoreApplication::arguments(), offerSeed);
        }
        if (options.helpText.isEmpty()) return program(options);
        std::fputs(qUtf8Printable(options.helpText), stdout);
        return 0;
    } catch (const StartError& error) {
        std::fprintf(stderr, "%s: %s\n", qUtf8Printable(QFileInfo(argv[0]).fileName()), error.what());
        return 2;
    }
}

} // namespace korvi
