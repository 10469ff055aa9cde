// Prints the file type Qt's QMimeDatabase (which KDE's file manager uses) finds for each
// file given, one "FILE TYPE" line each: the package check compares it with gio's.
#include <QCoreApplication>
#include <QMimeDatabase>
#include <cstdio>

int main(int argc, char* argv[])
{
    const QCoreApplication app(argc, argv);
    const QMimeDatabase types;
    for (const QString& file : QCoreApplication::arguments().mid(1))
        std::printf("%s %s\n", qPrintable(file), qPrintable(types.mimeTypeForFile(file).name()));
    return 0;
}
