#include "platform/Prompter.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

QString Prompter::withDefaultSuffix(const QString& path, const QString& suffix)
{
    if (suffix.isEmpty() || path.isEmpty())
        return path;
    if (!QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QLatin1Char('.') + suffix;
}

QStringList Prompter::nameFilters(const QString& filter)
{
    if (filter.isEmpty())
        return {};
    // The filter text shows the description and its patterns separated by '|'; Qt wants
    // "description (patterns)". Collect every pattern and keep the text as the description.
    static const QRegularExpression pattern(QStringLiteral(R"(\*\.[A-Za-z0-9*]+)"));
    QStringList patterns;
    for (auto it = pattern.globalMatch(filter); it.hasNext();) {
        const QString p = it.next().captured(0);
        if (!patterns.contains(p))
            patterns << p;
    }
    const QString description = filter.section(QLatin1Char('|'), 0, 0).trimmed();
    if (patterns.isEmpty())
        return {description};
    return {QStringLiteral("%1 (%2)").arg(description, patterns.join(QLatin1Char(' '))),
            QCoreApplication::translate("Prompter", "All files (*)")};
}
