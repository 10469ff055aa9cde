#pragma once

#include <QLocale>
#include <QString>

// The program's texts in the user's language. English is written in the sources; each other
// language is a catalogue compiled from translations/tandemix_<language>.ts into the program
// (":/i18n"). English has a catalogue of its own too, holding only the texts whose English
// changes with a number ("1 field", "2 fields"), so it is always installed first.
namespace Translations
{

// Installs the catalogues for the language of `locale` on the running application, replacing
// any installed before: English, then the language's own catalogue when there is one, then
// Qt's texts for its standard dialogs in that language when they are installed on the system
// (Debian's qt6-translations-l10n). Returns the language chosen, e.g. "de"; empty for English.
QString install(const QLocale& locale);

// The same for the user's locale as Qt reads it from LANGUAGE, LC_ALL, LC_MESSAGES and LANG.
// The C and POSIX locales mean English whatever LANGUAGE says, as they do to gettext.
QString install();

// How many times catalogues have been installed: a text translated once stays right for as
// long as this stays the same.
int generation();

// One of Qt's own texts as Qt shows it now, to recognise it or find it in what Qt wrote
// ("Usage: %1", "Unknown error"); never one of ours, so never in our catalogues.
QString qtText(const char* context, const char* text);

} // namespace Translations
