#pragma once

#include "CharsetOf.h"
#include "ScriptedPrompter.h"
#include "ScriptedRandomSource.h"
#include "app/FrmTX5.h"
#include "databank/frmSelektor.h"
#include "platform/PictureStore.h"

#include <QLabel>
#include <QList>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <vector>

// The main window with scripted services and a picture folder of its own, as every window
// test, the benchmark and the screenshot tool drive it: controls found by name (the
// selector's too), clicked as the user does.
struct MainWindowRig {
    ScriptedPrompter prompter;
    ScriptedRandomSource random; // the window's unless another is given
    PictureStore pictures;
    QTemporaryDir images;
    QTemporaryDir work;
    std::unique_ptr<FrmTX5> window;

    enum class Show { No, Yes };
    // Own: an empty picture folder of the rig's (the pictures a test puts there); Installed:
    // where the program finds its pictures (the samples).
    enum class Pictures { Own, Installed };
    explicit MainWindowRig(Show show = Show::No, RandomSource* randomSource = nullptr,
                           Pictures folders = Pictures::Own);

    template <typename T = QWidget> T* control(const QString& name) const
    {
        T* w = window->findChild<T*>(name);
        if (!w && window->existingSelector())
            w = window->existingSelector()->template findChild<T*>(name);
        if (!w)
            qFatal("no control %s", qPrintable(name));
        return w;
    }
    void click(const QString& name) { QTest::mouseClick(control(name), Qt::LeftButton); }
    QString text(const QString& label) const { return control<QLabel>(label)->text(); }
    bool enabled(const QString& name) const { return control(name)->isEnabled(); }
    // A double-click on one line of a list or table, as the user gives it.
    void doubleClickLine(const QString& name, int row);

    // Two characters on each side: Ann and Bob against Cruella and Dracula.
    void standardCharsets();
    // Select Charsets, Load CharDB... with the file, Select ALL on both sides, OK.
    void loadAndSelectAll(const QString& path);
    // One match from these draws (three digits, two picks, the status choice).
    void match(const QList<double>& draws);
    // A click on the status display, the code typed, the submit button.
    void enterCheatCode(const QString& code);

    // Every window of the program, shown: "main", "selector" and "bio" (Ann's) as the main
    // window opens them, after loadAndSelectAll; "splash", "browser" (on the selector's
    // databank), "statistics", "batch" and "about" made here and kept until the rig goes;
    // "editor" on the databank loaded, as the selector's menu opens it.
    static QStringList windowNames();
    QWidget* showWindow(const QString& name);
    std::vector<std::unique_ptr<QWidget>> ownWindows;
};
