#include "match/FrmTX5.h"
#include "platform/PictureStore.h"
#include "platform/QtPrompter.h"
#include "platform/RandomSource.h"
#include "platform/Services.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tandemix"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tandemix"));
    QApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                            .arg(TANDEMIX_VERSION_MAJOR)
                                            .arg(TANDEMIX_VERSION_MINOR)
                                            .arg(TANDEMIX_VERSION_PATCH));
    QGuiApplication::setDesktopFileName(QStringLiteral("tandemix"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/tandemix.svg")));

    QtPrompter prompter;
    ClockRandomSource random;
    PictureStore pictures;
    const Services services{&prompter, &random, &pictures};

    FrmTX5 main(services);
    main.show();
    return app.exec();
}
