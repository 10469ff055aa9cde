// Figures of the databank editor: opening a databank of 100,000 characters in the editor
// window, up to its first live check on screen, and one key typed into the Name up to the
// findings brought up to date. The file has no pictures, so every character is a finding:
// the list the editor keeps current is as long as the databank.
#include "Bench.h"

#include "ScriptedPrompter.h"
#include "databank/FrmDatabankEditor.h"
#include "platform/PictureStore.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <malloc.h>
#include <memory>
#include <vector>

namespace
{

constexpr qsizetype kCharacters = 100'000;

double elapsedMs(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

// The generator's shape, one set header about every 30 lines: enough lines for the
// characters asked for.
QString editorFile(const BenchOptions& options)
{
    const QString file = options.workDir + QStringLiteral("/editor.db");
    if (!QFileInfo::exists(file))
        BenchUtil::writeSyntheticDatabank(file, kCharacters + kCharacters / 29);
    return file;
}

qsizetype characters(const DatabankDocument& doc)
{
    qsizetype n = 0;
    for (int s = 0; s < doc.setCount(); ++s)
        n += doc.characterCount(s);
    return n;
}

struct Opened {
    ScriptedPrompter prompter;
    PictureStore pictures;
    std::unique_ptr<FrmDatabankEditor> editor;
    double ms = 0;

    explicit Opened(const QString& file)
    {
        QElapsedTimer t;
        t.start();
        editor.reset(FrmDatabankEditor::open(Services{&prompter, nullptr, &pictures}, file));
        if (!editor)
            qFatal("the editor did not open %s", qPrintable(file));
        editor->show();
        QApplication::processEvents(); // drawn, findings and all
        ms = elapsedMs(t);
        if (editor->shownFindings().isEmpty())
            qFatal("the editor showed no findings");
    }
};

FigureResult openFigure(const BenchOptions& options)
{
    const QString file = editorFile(options);
    malloc_trim(0);
    BenchUtil::resetPeak();
    FigureResult r;
    r.baselineMB = BenchUtil::currentMB();
    {
        Opened o(file);
        r.milliseconds = o.ms;
        r.entries = characters(o.editor->document());
        r.note = QStringLiteral("%1 findings listed").arg(o.editor->document().findings().size());
    }
    malloc_trim(0);
    return r;
}

// Keys typed into the Name of a character in the middle of the file, each timed up to the
// window's next paint; the figure is the median key.
FigureResult keystrokeFigure(const BenchOptions& options)
{
    Opened o(editorFile(options));
    FrmDatabankEditor& editor = *o.editor;
    editor.choose(editor.document().setCount() / 2, 0);
    auto* name = editor.findChild<QLineEdit*>(QStringLiteral("TxtName"));
    name->setFocus();
    name->end(false);
    QApplication::processEvents();
    std::vector<double> keys;
    const QString typed = QStringLiteral("Typed name");
    for (QChar c : typed) {
        QElapsedTimer t;
        t.start();
        QTest::keyClick(name, c.toLatin1());
        QApplication::processEvents();
        keys.push_back(elapsedMs(t));
    }
    const qsizetype findings = qsizetype(editor.document().findings().size());
    if (editor.shownFindings().size() != findings)
        qFatal("the findings list fell behind the document");
    std::sort(keys.begin(), keys.end());
    FigureResult r;
    r.milliseconds = keys[keys.size() / 2];
    r.entries = characters(editor.document());
    r.note = QStringLiteral("%1 keys: fastest %2 ms, slowest %3 ms; %4 findings kept current")
                 .arg(keys.size())
                 .arg(keys.front(), 0, 'f', 2)
                 .arg(keys.back(), 0, 'f', 2)
                 .arg(findings);
    return r;
}

const RegisterFigure registerOpen(QStringLiteral("editor-open"), openFigure);
const RegisterFigure registerKeystroke(QStringLiteral("editor-keystroke"), keystrokeFigure);

} // namespace
