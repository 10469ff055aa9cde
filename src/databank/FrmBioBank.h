#pragma once

#include <QWidget>

class QGroupBox;
class QLabel;

// One character's whole record: name in the title, then name, appearances, gender and bio
// in a wrapped text block. The user chooses the width; the height always fits the text.
class FrmBioBank : public QWidget
{
    Q_OBJECT
public:
    // name: the entry as the charset list shows it; line: the character's databank line.
    FrmBioBank(const QString& name, const QString& line, QWidget* parent = nullptr);

    static QString bioText(const QString& line);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void layOut();

    QGroupBox* m_frame;
    QLabel* m_bio;
};
