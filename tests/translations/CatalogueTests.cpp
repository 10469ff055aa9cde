// The translations kept in step with the sources. lupdate, run on a copy of each committed
// catalogue with the options and sources of the update_translations target, changes
// nothing: a text handed to tr() that no catalogue has yet, or one a catalogue still holds
// that no source uses, fails here until the catalogues are updated. German is complete,
// and every translation keeps what the program fills in or breaks on.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace
{

const QString kFolder = QStringLiteral(TANDEMIX_TRANSLATIONS);

struct Message {
    QString context;
    QString source;
    bool numerus = false;
    QString type; // the translation's: empty when finished, "unfinished", "obsolete", "vanished"
    QStringList forms;
};

// The text of the element the reader stands on, lupdate's <byte value="xd"/> included.
QString elementText(QXmlStreamReader& xml)
{
    QString text;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == QLatin1String("byte"))
            text += QChar(xml.attributes().value(QLatin1String("value")).mid(1).toUInt(nullptr, 16));
        else if (xml.isEndElement() && xml.name() != QLatin1String("byte"))
            break;
    }
    return text;
}

QList<Message> messagesOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QXmlStreamReader xml(&file);
    QList<Message> out;
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
            continue;
        }
        if (xml.name() != QLatin1String("message"))
            continue;
        Message m;
        m.context = context;
        m.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("source")) {
                m.source = elementText(xml);
            } else if (xml.name() == QLatin1String("translation")) {
                m.type = xml.attributes().value(QLatin1String("type")).toString();
                if (!m.numerus) {
                    m.forms << elementText(xml);
                    continue;
                }
                while (xml.readNextStartElement())
                    m.forms << elementText(xml);
            } else {
                xml.skipCurrentElement();
            }
        }
        out << m;
    }
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return out;
}

QSet<QString> keysOf(const QList<Message>& messages)
{
    QSet<QString> keys;
    for (const Message& m : messages)
        keys.insert(m.context + QStringLiteral(" | ") + m.source);
    return keys;
}

// What the program fills in (%1 to %99, %n) and the line breaks it lays out by.
QStringList marksOf(const QString& text)
{
    static const QRegularExpression mark(QStringLiteral("%(\\d{1,2}|n)"));
    QStringList marks;
    for (auto it = mark.globalMatch(text); it.hasNext();)
        marks << it.next().captured(0);
    marks.sort();
    marks.removeDuplicates();
    marks << QString(text.count(u'\n'), u'/') << QString(text.count(u'\r'), u'\\');
    return marks;
}

} // namespace

class TstCatalogues : public QObject
{
    Q_OBJECT

private slots:
    void upToDateWithTheSources_data();
    void upToDateWithTheSources();
    void germanIsComplete();
    void englishPluralsAreComplete();
};

void TstCatalogues::upToDateWithTheSources_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("options");
    const QStringList common = QStringLiteral(TANDEMIX_LUPDATE_OPTIONS).split(u' ', Qt::SkipEmptyParts);
    QTest::newRow("German") << "tandemix_de.ts" << common;
    QTest::newRow("template") << "tandemix.ts" << common;
    QTest::newRow("English plurals") << "tandemix_en.ts" << common + QStringList{QStringLiteral("-pluralonly")};
}

void TstCatalogues::upToDateWithTheSources()
{
    QFETCH(QString, file);
    QFETCH(QStringList, options);
    const QString committed = kFolder + u'/' + file;
    QTemporaryDir dir;
    // Named as committed: lupdate takes the language from the name.
    const QString copy = dir.filePath(file);
    QVERIFY(QFile::copy(committed, copy));
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);

    QProcess lupdate;
    lupdate.start(QStringLiteral(TANDEMIX_LUPDATE),
                  options + QStringList{QStringLiteral("@" TANDEMIX_LUPDATE_SOURCES), QStringLiteral("-ts"), copy});
    QVERIFY(lupdate.waitForFinished(120000));
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
             lupdate.readAllStandardError().constData());

    QFile before(committed);
    QFile after(copy);
    QVERIFY(before.open(QIODevice::ReadOnly) && after.open(QIODevice::ReadOnly));
    if (before.readAll() == after.readAll())
        return;
    // Say which texts differ, when that is what differs.
    const QSet<QString> was = keysOf(messagesOf(committed));
    const QSet<QString> is = keysOf(messagesOf(copy));
    QStringList news = QSet<QString>(is).subtract(was).values();
    QStringList gone = QSet<QString>(was).subtract(is).values();
    news.sort();
    gone.sort();
    QFAIL(qPrintable(QStringLiteral("%1 is not what cmake --build build --target update_translations makes of the "
                                    "sources.\nNew texts:\n  %2\nTexts no longer in the sources:\n  %3")
                         .arg(file, news.join(QStringLiteral("\n  ")), gone.join(QStringLiteral("\n  ")))));
}

void TstCatalogues::germanIsComplete()
{
    const QList<Message> messages = messagesOf(kFolder + QStringLiteral("/tandemix_de.ts"));
    QVERIFY(messages.size() > 200);
    for (const Message& m : messages) {
        const QString where = m.context + QStringLiteral(": ") + m.source;
        QVERIFY2(m.type.isEmpty(), qPrintable(m.type + QStringLiteral(" ") + where));
        // German has a singular and a plural, as English has.
        QCOMPARE(m.forms.size(), m.numerus ? 2 : 1);
        for (const QString& form : m.forms) {
            QVERIFY2(!form.trimmed().isEmpty(), qPrintable(where));
            QVERIFY2(marksOf(form) == marksOf(m.source), qPrintable(where + QStringLiteral("\n  ") + form));
            // Translated words only: no markup a label would not draw as written.
            QVERIFY2(form.count(u'<') == m.source.count(u'<'), qPrintable(where));
        }
    }
}

void TstCatalogues::englishPluralsAreComplete()
{
    const QList<Message> messages = messagesOf(kFolder + QStringLiteral("/tandemix_en.ts"));
    QVERIFY(!messages.isEmpty());
    for (const Message& m : messages) {
        const QString where = m.context + QStringLiteral(": ") + m.source;
        QVERIFY2(m.numerus && m.type.isEmpty(), qPrintable(where));
        QCOMPARE(m.forms.size(), 2);
        QVERIFY2(m.forms[0] != m.forms[1], qPrintable(where));
        for (const QString& form : m.forms)
            QVERIFY2(marksOf(form) == marksOf(m.source), qPrintable(where + QStringLiteral("\n  ") + form));
    }
}

QTEST_GUILESS_MAIN(TstCatalogues)

#include "CatalogueTests.moc"
