#pragma once

#include "game_options.h"
#include "option_schema.h"

#include "platform/result.h"

#include <QDialog>
#include <QMap>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QScrollBar;

namespace zarvel {

class LockedSave;
class MessageService;
class ProgramCheckBox;

// frmOptions: switches the options of the schema on and off and sets their
// values, one record at a time, with an editor frame for each record type.
// OK writes every record back; Cancel writes nothing.
class OptionsDialog : public QDialog {
    Q_OBJECT
public:
    OptionsDialog(OptionSchema& schema, MessageService& messages, QWidget* parent = nullptr);
    // The options of one game: each option as in Default options or set for
    // this game; OK writes the game's own to its section. schema holds
    // nothing of its own here: it is the dialog's edit of view's records.
    struct Game {
        QString directory, description;
        GameOptionView view;
        GameOptionSets* sets = nullptr;
    };
    OptionsDialog(OptionSchema& schema, Game game, MessageService& messages,
                  QWidget* parent = nullptr);

    void InitCurrentOption();
    void ParkOptionEditor();
    void ShowOptionEditor();
    void OnOk();
    // How long OK waits for another program's lock before the user is
    // asked (30 s).
    void SetLongestLockWait(int ms);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Fill();
    void createWidgets();
    void createAsDefault();
    // The current option of a game's dialog becomes as in Default options,
    // or set for the game.
    void OnAsDefault(bool asDefault);
    void ShowAsDefault();
    void ShowOwnEntry(qsizetype row);
    WriteResult SaveGame();
    // Marks the list entry of an option with its check-box state.
    void MarkEntry(qsizetype row, int state);
    // Makes the list tall enough for this many entries, the window with it.
    void FitListToRows(int rows);
    void createSwitchEditor();
    void createChoiceEditor();
    void createNumberEditor();
    QGroupBox* createEditorFrame(OptionType type, const QString& caption, int left, int top);
    ProgramCheckBox* createEditorCheck(QGroupBox* frame, const char* name, const QString& caption,
                                       int width);
    void connectWidgets();
    void CheckNumberBox();
    void OnEntryTicked(QListWidgetItem* item);
    void Saved(const Result& result);
    QGroupBox* EditorFrame(OptionType type) const { return m_fraOption.value(type, nullptr); }

    OptionSchema& m_schema;
    MessageService& m_messages;
    QListWidget* m_lstOptionsMenu = nullptr;
    QMap<OptionType, QGroupBox*> m_fraOption;
    ProgramCheckBox* m_chkType1 = nullptr;
    ProgramCheckBox* m_chkType4 = nullptr;
    QComboBox* m_cboType4 = nullptr;
    ProgramCheckBox* m_chkType5 = nullptr;
    QScrollBar* m_hsc5 = nullptr;
    QLineEdit* m_txtHSC5 = nullptr;
    QLabel* m_lblReadOnly = nullptr;
    QLabel* m_lblHelp = nullptr; // what the current option does
    QCheckBox* m_chkAsDefault = nullptr;
    std::optional<Game> m_game; // a game's options rather than Default's
    int m_parkedBelow = 0;      // how much lower the parked editors are
    QPushButton* m_cmdOk = nullptr;
    QPushButton* m_cmdCancel = nullptr;
    // OK saves without blocking while another program holds the lock.
    LockedSave* m_save = nullptr;
    bool m_typing = false;
    int m_typedIndex = -1;
};

} // namespace zarvel
