#include "platform/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>
#include <atomic>
#include <memory>

namespace Translations
{

namespace
{

const QString kFolder = QStringLiteral(":/i18n");

std::atomic<int> g_generation{0};

// What this module installed, so that installing again replaces it.
QList<QPointer<QTranslator>>& installed()
{
    static QList<QPointer<QTranslator>> list;
    return list;
}

void removeInstalled()
{
    for (const QPointer<QTranslator>& t : installed()) {
        if (t) {
            QCoreApplication::removeTranslator(t);
            delete t.data();
        }
    }
    installed().clear();
}

// Installed last, so searched first.
bool add(std::unique_ptr<QTranslator> translator)
{
    if (!QCoreApplication::installTranslator(translator.get()))
        return false;
    installed().append(translator.release());
    return true;
}

// The language of the messages' locale as a POSIX program takes it: LC_ALL, then
// LC_MESSAGES, then LANG; true when that is C or POSIX (or nothing is set).
bool messagesInCLocale()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = qgetenv(variable);
        if (value.isEmpty())
            continue;
        const QByteArray name = value.split('.').constFirst().split('@').constFirst();
        return name == "C" || name == "POSIX";
    }
    return true;
}

} // namespace

QString install(const QLocale& locale)
{
    ++g_generation;
    removeInstalled();
    if (!QCoreApplication::instance())
        return {};
    auto english = std::make_unique<QTranslator>(QCoreApplication::instance());
    if (english->load(QStringLiteral("tandemix_en"), kFolder))
        add(std::move(english));
    if (locale.language() == QLocale::C)
        return {};
    auto own = std::make_unique<QTranslator>(QCoreApplication::instance());
    // Tries each of the locale's languages in turn (LANGUAGE=fr:de finds German when there
    // is no French); an English one among them ends the search.
    if (!own->load(locale, QStringLiteral("tandemix"), QStringLiteral("_"), kFolder) ||
        own->language().startsWith(QLatin1String("en")))
        return {};
    const QString language = own->language();
    add(std::move(own));
    // Qt's own buttons and dialogs in the same language, never in another one.
    auto qt = std::make_unique<QTranslator>(QCoreApplication::instance());
    if (qt->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        add(std::move(qt));
    return QLocale(language).name().section(u'_', 0, 0);
}

int generation()
{
    return g_generation;
}

QString qtText(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text);
}

QString install()
{
    return install(messagesInCLocale() ? QLocale::c() : QLocale::system());
}

} // namespace Translations
