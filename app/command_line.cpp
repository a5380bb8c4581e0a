// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <cstring>

namespace {

void SetUp(QCommandLineParser& parser) {
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine",
        "Vantilo: desktop clock with chimes, alarm, countdown, stopwatch and a "
        "formula calculator."));
    parser.addHelpOption();
    parser.addVersionOption();
}

}  // namespace

// Works on the raw arguments, so it can run before any application object exists. Only exact
// spellings match, and the program's name at index 0 is skipped.
bool AsksForInformation(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        // After "--" everything is positional, so "-- --help" is no request for help.
        if (std::strcmp(arg, "--") == 0) return false;
        for (const char* option : {"-h", "--help", "-?", "--help-all", "-v", "--version"}) {
            if (std::strcmp(arg, option) == 0) return true;
        }
    }
    return false;
}

std::optional<int> AnswerCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    SetUp(parser);
    // parse() only records errors, whereas process() would print them and exit. That leaves the
    // order of the answers to the code below.
    const bool parsed = parser.parse(arguments);
    // Help and version win over anything else on the line (Qt's options among it).
    // Qt's own listing, with the options it takes itself.
    if (parsed && parser.isSet(QStringLiteral("help-all"))) parser.process(arguments);
    // Reached with help-all only when parsing failed, as for "--help-all" beside an unknown
    // option: process() would report the error instead of the help. showHelp and showVersion exit
    // the process and do not return.
    if (parser.isSet(QStringLiteral("help-all"))) parser.showHelp(0);
    if (parser.isSet(QStringLiteral("help"))) parser.showHelp(0);
    if (parser.isSet(QStringLiteral("version"))) parser.showVersion();
    QString error;
    if (!parsed) {
        error = parser.errorText();
    } else if (!parser.positionalArguments().isEmpty()) {
        // Only the first stray argument is named.
        error =
            QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first());
    }
    if (error.isEmpty()) return std::nullopt;
    std::fprintf(stderr, "vantilo: %s\n%s", qPrintable(error), qPrintable(parser.helpText()));
    return 2;
}
