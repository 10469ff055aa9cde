// Names, sources, bios, set names and paths that look like markup, through every window that
// shows them. Each must read as written, no label may take it for rich text, and nothing may
// make Qt read a file it names: "<img src=z>" once made Qt read z whole, and with z a link to
// /dev/zero the program ran out of memory and the session was lost.
#include "MainWindowRig.h"
#include "ScriptedRandomSource.h"
#include "WhenModalOpens.h"
#include "app/FrmTX5.h"
#include "browser/frmTX5Databank.h"
#include "databank/CharsetBuilder.h"
#include "databank/FrmBioBank.h"
#include "databank/FrmDatabankCheck.h"
#include "databank/FrmDatabankEditor.h"
#include "databank/frmSelektor.h"
#include "match/MatchCard.h"
#include "match/MatchEngine.h"
#include "stats/FrmSessionCharts.h"
#include "stats/FrmStatistics.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>
#include <functional>
#include <sys/inotify.h>
#include <unistd.h>

namespace
{

// As tests/fixtures/hostile/markup.db holds them, line by line.
const QStringList kNames{QStringLiteral("<b>x</b>"), QStringLiteral("&lt;"), QStringLiteral("<img src=z>"),
                         QStringLiteral("<h1>BIG</h1>"), QStringLiteral("Tom & [*] Jerry")};
const QStringList kSources{QStringLiteral("<u>Source</u> &amp;"), QStringLiteral("Source &lt;"),
                           QStringLiteral("<img src=z>"), QStringLiteral("<h1>Source</h1>"),
                           QStringLiteral("Source [*] & Co")};
const QStringList kBios{QStringLiteral("<b>bold</b> bio"), QStringLiteral("&lt; bio"),
                        QStringLiteral("<img src=z> bio"), QStringLiteral("<h1>BIG</h1> bio"),
                        QStringLiteral("[*] bio &nbsp;")};
const QString kSetName = QStringLiteral("[<i>Set</i> & Co]");
const QString kEmptySetName = QStringLiteral("[<s>Empty</s> &amp;]");
// The databank's folder: paths are shown too.
const QString kFolder = QStringLiteral("<img src=z> &amp; [*]");

// Every file opened in a folder, seen through inotify: a read leaves no other trace.
class OpenWatch
{
public:
    explicit OpenWatch(const QString& folder)
    {
        m_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (m_fd >= 0)
            m_watch = inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), IN_OPEN | IN_ACCESS);
    }
    ~OpenWatch()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;
    bool works() const { return m_fd >= 0 && m_watch >= 0; }

    // The files opened since the last call.
    QStringList opened()
    {
        QStringList names;
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            if (n <= 0)
                break;
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                const QString name = event->len > 0 ? QFile::decodeName(event->name) : QStringLiteral(".");
                if (!names.contains(name))
                    names << name;
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        return names;
    }

private:
    int m_fd = -1;
    int m_watch = -1;
};

// What the user reads off a set of windows, and every place that would read data as markup.
struct Seen {
    QStringList texts;
    QStringList problems;

    bool shows(const QString& text) const
    {
        return std::any_of(texts.cbegin(), texts.cend(), [&text](const QString& t) { return t.contains(text); });
    }
};

// A tool tip is drawn as rich text when it looks like rich text.
QString drawnToolTip(const QString& tip)
{
    if (!Qt::mightBeRichText(tip))
        return tip;
    QTextDocument document;
    document.setHtml(tip);
    return document.toPlainText();
}

bool holdsPicture(const QTextDocument* document)
{
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                return true;
    return false;
}

QString accessibleName(QObject* object)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(QAccessible::Name) : QString();
}

void readItems(QAbstractItemView* view, const QString& where, Seen& seen)
{
    // The stock delegate draws plain text; one of our own must be looked at before it is let in.
    if (view->itemDelegate() && view->itemDelegate()->metaObject() != &QStyledItemDelegate::staticMetaObject)
        seen.problems << where + QStringLiteral(" draws its items with a delegate of its own");
    const QAbstractItemModel* model = view->model();
    if (!model)
        return;
    for (int row = 0; row < std::min(model->rowCount(), 1000); ++row) {
        const QModelIndex index = model->index(row, 0);
        seen.texts << index.data(Qt::DisplayRole).toString();
        if (const QString tip = index.data(Qt::ToolTipRole).toString(); !tip.isEmpty())
            seen.texts << drawnToolTip(tip);
    }
}

// Reads a window (or a control) and everything inside it as it is drawn.
void read(QWidget* top, Seen& seen)
{
    QList<QWidget*> widgets{top};
    widgets += top->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        const QString where = QString::fromLatin1(w->metaObject()->className()) + u' ' + w->objectName();
        if (w->isWindow())
            seen.texts << QStringLiteral("title: ") + accessibleName(w);
        if (!w->toolTip().isEmpty())
            seen.texts << drawnToolTip(w->toolTip());
        if (auto* label = qobject_cast<QLabel*>(w)) {
            const Qt::TextFormat format = label->textFormat();
            if (format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(label->text())))
                seen.problems << where + QStringLiteral(" reads its text as markup: ") + label->text();
            else
                seen.texts << label->text();
        } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
            // The caption as drawn: "&&" shows one "&", a lone "&" marks a shortcut.
            seen.texts << accessibleName(box);
        } else if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) {
            seen.texts << edit->toPlainText();
        } else if (auto* line = qobject_cast<QLineEdit*>(w)) {
            seen.texts << line->text();
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < combo->count(); ++i)
                seen.texts << combo->itemText(i);
        } else if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
            readItems(view, where, seen);
        } else if (auto* chart = qobject_cast<QGraphicsView*>(w); chart && chart->scene()) {
            // Qt Charts lays every title, legend and axis label out as rich text.
            for (QGraphicsItem* item : chart->scene()->items()) {
                if (auto* text = qgraphicsitem_cast<QGraphicsTextItem*>(item)) {
                    seen.texts << text->toPlainText();
                    if (holdsPicture(text->document()))
                        seen.problems << where + QStringLiteral(" draws a picture in ") + text->toHtml();
                }
            }
        }
    }
}

// A chart's axis has room for a name's first 13 characters and "…".
QStringList cutForCharts(const QStringList& names)
{
    QStringList out;
    for (const QString& name : names)
        out << (name.size() > 14 ? name.left(13) + QChar(0x2026) : name);
    return out;
}

} // namespace

class TstMarkup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void markupShowsAsWritten_data();
    void markupShowsAsWritten();

private:
    QTemporaryDir m_workingFolder;
    QString m_previousFolder;
    std::unique_ptr<OpenWatch> m_watch;
};

void TstMarkup::initTestCase()
{
    // The picture "<img src=z>" names, in the working folder, where rich text looks for it.
    QVERIFY(m_workingFolder.isValid());
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::yellow);
    QVERIFY(picture.save(m_workingFolder.filePath(QStringLiteral("z")), "PNG"));
    m_previousFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_workingFolder.path()));
    m_watch = std::make_unique<OpenWatch>(m_workingFolder.path());
    QVERIFY(m_watch->works());

    // The watch sees what markup would do: a rich-text label reads z to draw it.
    QLabel rich;
    rich.setTextFormat(Qt::RichText);
    rich.setText(QStringLiteral("<img src=z>"));
    rich.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rich));
    rich.grab();
    QCOMPARE(m_watch->opened(), QStringList{QStringLiteral("z")});
}

void TstMarkup::cleanupTestCase()
{
    QDir::setCurrent(m_previousFolder);
}

void TstMarkup::markupShowsAsWritten_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("main window") << "main window" << kNames + kSources;
    QTest::newRow("history list") << "history list" << kNames;
    QTest::newRow("selector") << "selector" << kNames + QStringList{kSetName, kEmptySetName};
    QTest::newRow("bio") << "bio"
                         << kNames + kSources + kBios + QStringList{QStringLiteral("title: All about Tom & [*] Jerry")};
    QTest::newRow("browser") << "browser" << kNames + kSources + kBios;
    QTest::newRow("search results") << "search results"
                                    << kNames + QStringList{QStringLiteral("3 results for ''<''"),
                                                            QStringLiteral("2 results for ''&''")};
    QTest::newRow("statistics") << "statistics" << kNames;
    QTest::newRow("session charts") << "session charts" << cutForCharts(kNames);
    // Its findings name the empty set; the missing pictures it names by their file names.
    QTest::newRow("checker window") << "checker window"
                                    << QStringList{kFolder + QStringLiteral("/markup.db"), kEmptySetName};
    QTest::newRow("match card") << "match card" << kNames + kSources;
    QTest::newRow("editor") << "editor" << kNames + kSources + kBios + QStringList{kSetName, kEmptySetName};
}

void TstMarkup::markupShowsAsWritten()
{
    QFETCH(QString, window);
    QFETCH(QStringList, expected);
    m_watch->opened(); // what earlier rows left
    MainWindowRig rig(MainWindowRig::Show::Yes);
    QVERIFY(QDir(rig.work.path()).mkdir(kFolder));
    const QString db = rig.work.filePath(kFolder + QStringLiteral("/markup.db"));
    QVERIFY(QFile::copy(QStringLiteral(TANDEMIX_FIXTURES "/hostile/markup.db"), db));
    rig.loadAndSelectAll(db);
    QVERIFY(rig.prompter.messages().isEmpty());
    const QStringList order = rig.window->engine().charset(CharsetSide::One).names();
    QCOMPARE(order.size(), kNames.size());

    // Three matches show every name on one side or the other.
    Seen seen;
    const auto match = [&](int k) {
        const qsizetype n = order.size();
        rig.match(ScriptedRandomSource::matchDraws(1, 2, 3, order.indexOf(kNames[2 * k % n]), n,
                                                   order.indexOf(kNames[(2 * k + 1) % n]), n));
    };
    for (int k = 0; k < 3; ++k) {
        match(k);
        if (window == QLatin1String("main window"))
            read(rig.window.get(), seen);
        if (window == QLatin1String("bio")) {
            for (const char* name : {"LblChar1", "LblChar2"}) {
                QTest::mouseDClick(rig.control(QLatin1String(name)), Qt::LeftButton);
                FrmBioBank* bio = rig.window->selector()->bioWindow();
                QVERIFY(bio);
                read(bio, seen);
                QPointer<FrmBioBank> closing(bio);
                bio->close();
                QTRY_VERIFY(closing.isNull());
            }
        }
    }

    if (window == QLatin1String("history list")) {
        auto* history = rig.control<QAbstractItemView>(QStringLiteral("LstHistory"));
        QTRY_COMPARE(history->model()->rowCount(), 3);
        read(history, seen);
        rig.doubleClickLine(QStringLiteral("LstHistory"), 0);
        for (const ScriptedPrompter::Question& q : rig.prompter.messages())
            seen.texts << q.text;
    } else if (window == QLatin1String("selector")) {
        read(rig.window->selector(), seen);
    } else if (window == QLatin1String("browser")) {
        whenModalOpens<frmTX5Databank>(*rig.window, [&seen](frmTX5Databank& browser) {
            auto* position = browser.findChild<QScrollBar*>(QStringLiteral("HScrSelector"));
            for (int p = position->minimum(); p <= position->maximum(); ++p) {
                position->setValue(p);
                read(&browser, seen);
            }
        });
        rig.click(QStringLiteral("CmdDatabank"));
    } else if (window == QLatin1String("search results")) {
        whenModalOpens<frmTX5Databank>(*rig.window, [&rig, &seen](frmTX5Databank& browser) {
            for (const QString& fragment : {QStringLiteral("<"), QStringLiteral("&")}) {
                rig.prompter.answer(fragment);
                QTest::mouseClick(browser.findChild<QWidget*>(QStringLiteral("CmdSearch")), Qt::LeftButton);
                read(browser.findChild<QGroupBox*>(QStringLiteral("Frame1")), seen);
            }
        });
        rig.click(QStringLiteral("CmdDatabank"));
    } else if (window == QLatin1String("statistics") || window == QLatin1String("session charts")) {
        const bool charts = window == QLatin1String("session charts");
        whenModalOpens<FrmStatistics>(*rig.window, [&seen, charts](FrmStatistics& stats) {
            if (charts) {
                FrmSessionCharts* shown = stats.SessionCharts_Click();
                read(shown, seen);
                shown->close();
                return;
            }
            auto* names = stats.findChild<QComboBox*>(QStringLiteral("CmbTesting"));
            for (const char* side : {"OptSet1", "OptSet2"}) {
                stats.findChild<QRadioButton*>(QLatin1String(side))->setChecked(true);
                for (int i = 0; i < names->count(); ++i) {
                    names->setCurrentIndex(i);
                    read(&stats, seen);
                }
            }
        });
        rig.click(QStringLiteral("CmdShowStat"));
    } else if (window == QLatin1String("checker window")) {
        frmSelektor* selector = rig.window->selector();
        selector->findChild<QAction*>(QStringLiteral("MnuCheckDatabank"))->trigger();
        QTRY_VERIFY(selector->checkWindow() && selector->checkWindow()->isVisible());
        // The check runs beside the window: its summary is made when it has finished.
        QTRY_VERIFY(!selector->checkWindow()->isChecking());
        QVERIFY(selector->checkWindow()->shownLines().join(u'\n').contains(kEmptySetName));
        read(selector->checkWindow(), seen);
    } else if (window == QLatin1String("editor")) {
        frmSelektor* selector = rig.window->selector();
        selector->findChild<QAction*>(QStringLiteral("MnuEditDatabank"))->trigger();
        FrmDatabankEditor* editor = selector->editorWindow();
        QVERIFY(editor && editor->isVisible());
        // Each character chosen in turn shows its fields and its picture's name.
        for (int set = 0; set < editor->document().setCount(); ++set)
            for (int row = 0; row < std::max(1, editor->document().characterCount(set)); ++row) {
                editor->choose(set, row);
                read(editor, seen);
            }
    } else if (window == QLatin1String("match card")) {
        const QString file = rig.work.filePath(QStringLiteral("card.png"));
        rig.prompter.answer(file);
        rig.window->findChild<QAction*>(QStringLiteral("MnuSaveMatchCard"))->trigger();
        QVERIFY(!QImage(file).isNull());
        // The card draws its texts with QPainter, which never reads markup: what it draws
        // is what texts() gives.
        for (int k = 0; k < kNames.size(); ++k) {
            MatchOutcome m;
            m.digitPictures = {1, 2, 3};
            m.sides[CharsetSide::One].name = m.sides[CharsetSide::One].shown = kNames[k];
            m.sides[CharsetSide::Two].name = m.sides[CharsetSide::Two].shown = kNames[(k + 1) % kNames.size()];
            m.sides[CharsetSide::One].source = kSources[k];
            m.sides[CharsetSide::Two].source = kSources[(k + 1) % kSources.size()];
            const MatchCard::Texts t = MatchCard::texts(m);
            seen.texts << t.names[CharsetSide::One] << t.names[CharsetSide::Two] << t.sources[CharsetSide::One]
                       << t.sources[CharsetSide::Two];
            QVERIFY(!MatchCard(&rig.pictures).render(m).isNull());
        }
    }

    QVERIFY2(seen.problems.isEmpty(), qPrintable(seen.problems.join(u'\n')));
    for (const QString& text : expected)
        QVERIFY2(seen.shows(text), qPrintable(QStringLiteral("not shown as written: ") + text +
                                              QStringLiteral("\nshown:\n") + seen.texts.join(u'\n').left(4000)));
    // Nothing went to read the file "<img src=z>" names.
    QCOMPARE(m_watch->opened(), QStringList());
}

QObject* makeTstMarkup()
{
    return new TstMarkup;
}

#include "MarkupTests.moc"
