// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The PDF manuals the info window names, opened with the desktop's viewer (F1, the tray's
// help entry).
#include <QString>
#include <QStringList>
#include <QUrl>

class QWidget;
class WebBrowser;

// "Vantilo-Handbuch.pdf" for the interface language "de", "Vantilo-Manual.pdf" for any other.
QString ManualFileName(const QString& languageCode);

// Where the manuals are looked for, in this order: the installed documentation folder
// relative to the executable, then the build tree.
QStringList DefaultManualFolders();

// The file URL of the manual of a language from the first of folders that holds it; an empty
// URL when none does.
QUrl ManualUrl(const QString& languageCode, const QStringList& folders = DefaultManualFolders());

// Opens the manual of a language with the desktop's viewer. Help always answers: where the
// manual cannot be opened, a window beside parent shows its path for copying, or, when it is
// missing, the path where it belongs (in the first of folders). True when the viewer was asked.
bool OpenManual(WebBrowser& browser, const QString& languageCode, QWidget* parent,
                const QStringList& folders = DefaultManualFolders());
