#include "browser/FrmBioBank.h"

FrmBioBank::FrmBioBank(const QString& name, const QString& line, QWidget* parent) : QWidget(parent)
{
    Q_UNUSED(name);
    Q_UNUSED(line);
}
