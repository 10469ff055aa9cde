/*
 * Keeps the credit entries as fixed name and text pairs, with their texts only marked for
 * translation. It hands out the about text, the names in listing order, and one entry's text,
 * translated when asked for.
 */
#include "app/Credits.h"

#include <QCoreApplication>
#include <array>

namespace Credits
{

namespace
{

// A credit entry: the name is shown as written; the text is the untranslated source, looked up
// under the Credits context when shown.
struct Entry {
    const char* name;
    const char* text;
};

// In the order the box lists them. The names are people's names, never translated; what
// they did is shown in the user's language.
constexpr std::array<Entry, 5> kEntries{{
    {"Brackenmoor", QT_TRANSLATE_NOOP("Credits", "Wrote a great many of the character profiles and put together "
                                                 "several complete character lists for the databank.")},
    {"Quillfeather", QT_TRANSLATE_NOOP("Credits", "Sent in stacks of character profiles and compiled whole character "
                                                  "lists, one series after another.")},
    {"QZ7R", QT_TRANSLATE_NOOP("Credits", "Wrote the source code for this and previous versions.  The lead "
                                          "programmer.  In other words... ME!!")},
    {"Tidewhistle", QT_TRANSLATE_NOOP("Credits", "Brought a crowd of new characters into the databank and wrote the "
                                                 "profiles that go with them.")},
    {"Others", QT_TRANSLATE_NOOP("Credits", "Will be filled in later.")},
}};

// The order in which a typed or chosen name is looked up.
constexpr std::array<int, 5> kLookupOrder{0, 1, 3, 2, 4};

} // namespace

// Three translated pieces joined with nothing between them. The second opens with its own two
// spaces, and its closing 'but ' runs on into the third, so a translation must keep those joins.
QString aboutText()
{
    QString text;
    text += QCoreApplication::translate("Credits", "Well, it had to happen sometime.  I now have people to thank for "
                                                   "their contributions to the Tandemix 5 project.");
    text += QCoreApplication::translate(
        "Credits",
        "  Tandemix did not start out as a program at all.  It started as a little script, a dozen lines long, "
        "that pulled two names out of a hat, put them side by side and gave the pair a random percentage to say "
        "how well they would get along.  Friends fed it their own names, then the names of teachers, then of "
        "people off the television, and the results were silly enough that everybody wanted one more go.  Every "
        "go brought a new wish: keep a list of past matches, remember the best and the worst pairing, draw big "
        "glowing digits, show a picture of each victim, count how often the same pair turns up.  Version after "
        "version the script grew into a proper program, with a databank of characters, sets to choose from, "
        "batches of hundreds of matches in one go and statistics on all of it.  For a long time I typed in every "
        "character myself, but ");
    text += QCoreApplication::translate("Credits",
                                        "these days the databank is far too big for one pair of hands, and other "
                                        "people have pitched in with characters, profiles and whole lists.  Open the "
                                        "box in the top corner and pick a name to see what each of them has done for "
                                        "the project.");
    return text;
}

// One QString per entry, in the order kEntries holds them, so the box lists them in that order.
QStringList names()
{
    QStringList out;
    // Each name's bytes are read as Latin-1.
    for (const Entry& e : kEntries)
        out << QString::fromLatin1(e.name);
    return out;
}

QString textFor(const QString& name)
{
    // Entries are tried in kLookupOrder, and the first whose name equals the text exactly, letter
    // case included, wins. Translating under the same "Credits" context as the marks on the array
    // finds their translations.
    for (const int i : kLookupOrder) {
        if (name == QLatin1String(kEntries[i].name))
            return QCoreApplication::translate("Credits", kEntries[i].text);
    }
    // Any other text, an empty one included, gets this answer, itself translated.
    return QCoreApplication::translate("Credits", "NO ENTRY.");
}

} // namespace Credits
