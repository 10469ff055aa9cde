#include "MainWindowRig.h"

#include "databank/CharsetBuilder.h"
#include "databank/frmSelektor.h"

MainWindowRig::MainWindowRig(Show show, RandomSource* randomSource)
{
    pictures.setImageFolders({images.path()});
    window = std::make_unique<FrmTX5>(Services{&prompter, randomSource ? randomSource : &random, &pictures});
    if (show == Show::Yes)
        window->show();
}

void MainWindowRig::standardCharsets()
{
    window->MakeLists(
        charsetOf({QStringLiteral("Ann|bio|Source Ann|F"), QStringLiteral("Bob|bio|Source Bob|M")}),
        charsetOf({QStringLiteral("Cruella|bio|Source Cruella|F"), QStringLiteral("Dracula|bio|Source Dracula|m")}));
}

void MainWindowRig::loadAndSelectAll(const QString& path)
{
    click(QStringLiteral("CmdSelectChars"));
    prompter.answer(path);
    click(QStringLiteral("CmdLoadDb"));
    click(QStringLiteral("CmdAll1"));
    click(QStringLiteral("CmdAll2"));
    click(QStringLiteral("CmdClose"));
}

void MainWindowRig::match(const QList<double>& draws)
{
    for (double r : draws)
        random.push(r);
    window->Generate_Click();
}

void MainWindowRig::enterCheatCode(const QString& code)
{
    click(QStringLiteral("LblStatus"));
    QTest::keyClicks(window.get(), code);
    click(QStringLiteral("CmdCheatEnable"));
}
