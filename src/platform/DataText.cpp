#include "platform/DataText.h"

#include <QGroupBox>
#include <QLabel>
#include <QWidget>

namespace DataText
{

void setText(QLabel* label, const QString& text)
{
    // Set before the text: a label in AutoText guesses from the text itself.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
}

void setTitle(QGroupBox* box, const QString& text)
{
    box->setTitle(QString(text).replace(u'&', QStringLiteral("&&")));
}

void setWindowTitle(QWidget* window, const QString& text)
{
    // Qt shows a run of "[*]" halved when it is even: doubled, every one stays.
    window->setWindowTitle(QString(text).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")));
}

} // namespace DataText
