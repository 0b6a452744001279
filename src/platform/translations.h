#pragma once

#include <QString>
#include <QStringList>

namespace zarvel {

// Where the chosen language is kept: [Window] Language= holds "de", "en",
// "es" or "fr"; empty or anything else follows the desktop.
inline const QString kLanguageKey = QStringLiteral("Language");

// The languages Zarvel speaks, by their codes: English first, then the
// translations built into the program.
QStringList ProgramLanguages();

// The language Zarvel shows for a kept choice: the choice when it is one
// of ProgramLanguages(), otherwise the first of the desktop's languages
// (`desktop`, most wanted first: "de-DE", "fr", ...) that Zarvel speaks,
// otherwise English.
QString LanguageFor(const QString& kept, const QStringList& desktop);

// Installs the program's texts and Qt's own (its standard dialogs' buttons)
// for `language` (a code of ProgramLanguages()); English needs only its
// plural forms. A language chosen in the program also sets the locale that
// numbers and dates are shown in; the desktop's choice leaves the
// desktop's own formats. Installing again replaces what was installed.
void InstallTranslations(const QString& language, bool chosen);
// The language last installed ("en" before any).
QString InstalledLanguage();
// Installs the language a start speaks: the kept choice ([Window] Language),
// or the desktop's (LANGUAGE, LC_ALL, LC_MESSAGES, LANG on Linux; the
// user's display language on Windows). Returns its code.
QString InstallStartLanguage(const QString& kept);

} // namespace zarvel
