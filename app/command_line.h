// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's own command-line options: --help and --version. Qt's options (-platform,
// -style, -display and the like) keep working: QApplication takes them out first.
#include <QStringList>

#include <optional>

// Whether the arguments ask for the help or the version text, which need no display.
bool AsksForInformation(int argc, char** argv);

// Answers the arguments (the program's name first) once a QCoreApplication exists: prints the
// help or the version text on standard output and gives 0; for an unknown option or an
// argument prints the error and the usage on standard error and gives 2; gives nothing when
// the program is to run.
std::optional<int> AnswerCommandLine(const QStringList& arguments);
