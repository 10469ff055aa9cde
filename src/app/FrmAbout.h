#pragma once

#include <QDialog>
#include <optional>

class QComboBox;
class QLabel;
class QPlainTextEdit;

// "About tX5": the about text and a credits box. Shown modally from the main window;
// it keeps nothing between openings. Below the credits it shows the session's draw seed,
// selectable, so a session can be replayed with --seed, and under it the copyright and
// licence. Controls carry their names as objectName (Label1, TxtCredit, CmbCredit,
// Shape1..Shape3, LblSeed, LblLicence).
class FrmAbout : public QDialog
{
    Q_OBJECT

public:
    explicit FrmAbout(QWidget* parent = nullptr, std::optional<quint64> drawSeed = std::nullopt);
    ~FrmAbout() override;

    void Form_Load();
    // Shows the entry named by the box's current text, or "NO ENTRY.".
    void CmbCredit_Click();

private:
    QLabel* m_heading = nullptr;
    QPlainTextEdit* m_text = nullptr;
    QComboBox* m_credit = nullptr;
    QLabel* m_seed = nullptr;
    QLabel* m_licence = nullptr;
};
