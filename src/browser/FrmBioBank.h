/*
 * A window showing one databank entry's fields, red on black.
 */
#pragma once

#include <QWidget>

class FrmBioBank : public QWidget {
    Q_OBJECT
public:
    FrmBioBank(const QString& name, const QString& line, QWidget* parent = nullptr);
};
