#pragma once

#include "databank/DatabankDocument.h"
#include "platform/Services.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class Announcer;
class PictureStore;
class EditorCharactersModel;
class EditorFindingsModel;
class EditorSetsModel;

// The databank editor: the sets of a databank in file order, the characters of the chosen
// set and the chosen character's fields and picture, with the checker's findings kept
// current as the user types. Every change is one step of the document's undo history;
// the title marks unsaved changes, and closing with them asks first. The selector opens it
// ("Edit Databank...", "New Databank...") and is told of each save, to load the file again.
//
// The fields never take what would break a line of the file: "|" or a line break typed or
// pasted is refused, the reason shown under the fields, and the sound text offered.
class FrmDatabankEditor : public QWidget
{
    Q_OBJECT

public:
    // Edits `document`, read from `path` (empty for a new databank, which Save asks a name for).
    FrmDatabankEditor(const Services& services, DatabankDocument document, const QString& path,
                      QWidget* parent = nullptr);
    ~FrmDatabankEditor() override;

    // Opens the file for editing; null after telling the user why it cannot be.
    static FrmDatabankEditor* open(const Services& services, const QString& path, QWidget* parent = nullptr);

    const DatabankDocument& document() const { return m_doc; }
    QString path() const { return m_path; }
    // Called after each save that went well, with the file written.
    void setOnSaved(std::function<void(const QString&)> onSaved) { m_onSaved = std::move(onSaved); }

    // The chosen set and character (-1 for none).
    int currentSet() const { return m_set; }
    int currentRow() const { return m_row; }
    void choose(int set, int row);

    // The findings as the list shows them ("Line 12: ...").
    QStringList shownFindings() const;

    // The program is about to close: unsaved changes are offered for saving (Save, Discard or
    // Cancel). False when the user stays, or the save failed.
    bool mayClose();
    // The program is closing and takes the editor with it: unsaved changes are offered for
    // saving (Save or Discard; there is no staying).
    void offerToSaveBeforeQuit();

    bool save();
    bool saveAs();
    void undo();
    void redo();
    // Gives the chosen character the picture in the file: written as its portrait beside the
    // databank. False (after saying why) when it could not be.
    bool takePicture(const QString& file);

    static constexpr QSize kPictureBox{120, 120};

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Prepared {
    }; // the document already knows where its pictures are
    FrmDatabankEditor(const Services& services, DatabankDocument document, const QString& path, Prepared,
                      QWidget* parent);
    // The folders the program looks for this databank's pictures in, and the document told so.
    static QStringList pictureFolders(const Services& services, const QString& path);
    static DatabankDocument lookingForPictures(const Services& services, DatabankDocument document,
                                               const QString& path);

    void buildControls();
    // After a change of the document: the lists, the fields, the findings, the title.
    void changed(bool structure);
    void showFields();
    void showPicture();
    void showFindings();
    void updateTitle();
    void updateCommands();
    void showNote(const QString& text);
    void say(const QString& text);
    void problem(const QString& text);

    void fieldEdited(DatabankDocument::Field field, const QString& text);
    void useSoundText();
    void pointOutSharedPicture();
    void showChangedLine();
    void genderClicked(DatabankDocument::Gender gender);
    void addSet();
    void renameSet();
    void removeSet();
    void moveSet(int by);
    void addCharacter();
    void removeCharacter();
    void moveCharacter(int by);
    void moveToSet();
    void choosePicture();
    void findingActivated(int row);
    bool saveTo(const QString& path);
    // Asks before unsaved changes are lost: true when the window may go on (saved or dropped).
    bool settleChanges();

    QString folder() const;
    // Where pictures are looked for: the program's store when it reads this databank's
    // folder, else a store of the editor's own for it.
    PictureStore& pictures();
    void updatePictureLookup();

    Services m_services;
    DatabankDocument m_doc;
    QString m_path;
    std::function<void(const QString&)> m_onSaved;
    std::unique_ptr<PictureStore> m_ownPictures;
    int m_set = -1;
    int m_row = -1;
    bool m_showing = false; // fields being filled from the document, not typed
    // The text a field refused and the field, for "Use the Replacement".
    QString m_refused;
    int m_refusedField = -1;

    EditorSetsModel* m_setsModel = nullptr;
    EditorCharactersModel* m_charactersModel = nullptr;
    EditorFindingsModel* m_findingsModel = nullptr;
    QListView* m_sets = nullptr;
    QListView* m_characters = nullptr;
    QListView* m_findings = nullptr;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_source = nullptr;
    QPlainTextEdit* m_bio = nullptr;
    QGroupBox* m_genderFrame = nullptr;
    QRadioButton* m_male = nullptr;
    QRadioButton* m_female = nullptr;
    QLabel* m_picture = nullptr;
    QLabel* m_pictureNote = nullptr;
    QLabel* m_fieldNote = nullptr;
    QLabel* m_findingsSummary = nullptr;
    QComboBox* m_moveTarget = nullptr;
    QPushButton* m_soundText = nullptr;
    QPushButton* m_undo = nullptr;
    QPushButton* m_redo = nullptr;
    QPushButton* m_save = nullptr;
    Announcer* m_announcer = nullptr;
    QList<QWidget*> m_setCommands;       // need a chosen set
    QList<QWidget*> m_characterCommands; // need a chosen character
};
