#include "options_dialog.h"

#include "option_schema.h"
#include "platform/services.h"
#include "program_check_box.h"
#include "settings/locked_save.h"
#include "settings/names.h"
#include "settings/record.h"
#include "settings/settings.h"
#include "ui/fixed_dialog.h"
#include "ui/save_failure.h"
#include "ui/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

namespace zarvel {

namespace {

const QString& kSection = kDefaultSection;

// The editor frames' two places: shown over "Current option", or parked
// below the window's inner area.
// The list is taller than the original window made it (which showed four
// of the options), so that ten and more are seen at once; the window grows
// by as much below the list and the editor (and more where the system's
// rows are taller: FitListToRows).
constexpr int kTaller = 2100;
constexpr int kRowsShown = 10;
constexpr int kShownLeft = 3600, kShownTop = 480;
constexpr int kParkedLeft = 120, kParkedTop = 3360 + kTaller;

// What an option does, in words, for the options whose flag says more than
// their caption.
QString OptionHelp(const QString& flag) {
    if (flag == u"-rompath")
        return OptionsDialog::tr("MAME also looks for a game's files in the folders beside MAME "
                                 "(a game's own folder), before its own ROM folders.");
    if (flag == u"-bios")
        return OptionsDialog::tr("The BIOS the game starts with, among those MAME has for it.");
    if (flag == u"-skip_gameinfo")
        return OptionsDialog::tr("MAME starts the game without showing its information screen "
                                 "first.");
    return {};
}

} // namespace

OptionsDialog::OptionsDialog(OptionSchema& schema, MessageService& messages, QWidget* parent)
    : QDialog(parent, kFixedDialogFlags), m_schema(schema), m_messages(messages) {
    BuildFixedDialog(
        this, {QStringLiteral("frmOptions"), tr("Options"), QIcon(), 6855, 2295 + kTaller}, [this] {
            createWidgets();
            connectWidgets();
        });

    m_schema.LoadOptionSchema(kSection);
    Fill();
}

OptionsDialog::OptionsDialog(OptionSchema& schema, Game game, MessageService& messages,
                             QWidget* parent)
    : QDialog(parent, kFixedDialogFlags), m_schema(schema), m_messages(messages),
      m_game(std::move(game)) {
    BuildFixedDialog(this,
                     {QStringLiteral("frmGameOptions"),
                      //: %1 is the game's description.
                      tr("Game Options: %1").arg(m_game->description), QIcon(), 6855,
                      2295 + kTaller},
                     [this] {
                         createWidgets();
                         createAsDefault();
                         connectWidgets();
                     });
    m_schema.SetRecords(m_game->view.records);
    Fill();
}

void OptionsDialog::Fill() {
    m_lstOptionsMenu->addItems(m_schema.Captions());
    // Each entry shows whether its option is on, so the whole set is seen
    // at a glance; the marks follow the editor below.
    for (int row = 0; row < m_lstOptionsMenu->count(); ++row) {
        MarkEntry(row, m_schema.StateOf(row));
        ShowOwnEntry(row);
    }
    FitListToRows(kRowsShown);
    InitCurrentOption();
}

void OptionsDialog::FitListToRows(int rows) {
    if (m_lstOptionsMenu->count() == 0)
        return;
    const int needed =
        m_lstOptionsMenu->sizeHintForRow(0) * rows + 2 * m_lstOptionsMenu->frameWidth();
    const int extra = needed - m_lstOptionsMenu->height();
    if (extra <= 0)
        return;
    // Everything below the list's top grows or moves down by as much.
    const QList<QWidget*> growing{m_lstOptionsMenu, m_lblHelp,
                                  findChild<QWidget*>(QStringLiteral("Frame1")),
                                  findChild<QWidget*>(QStringLiteral("Frame2"))};
    for (QWidget* grows : growing)
        grows->resize(grows->width(), grows->height() + extra);
    for (QPushButton* moves : {m_cmdOk, m_cmdCancel})
        moves->move(moves->x(), moves->y() + extra);
    m_parkedBelow = extra;
    setFixedSize(width(), height() + extra);
    CenterForm(this);
}

void OptionsDialog::MarkEntry(qsizetype row, int state) {
    QListWidgetItem* item = m_lstOptionsMenu->item(int(row));
    if (!item)
        return;
    const QSignalBlocker quiet(m_lstOptionsMenu);
    item->setData(Qt::CheckStateRole, state == kChecked  ? Qt::Checked
                                      : state == kGreyed ? Qt::PartiallyChecked
                                                         : Qt::Unchecked);
}

void OptionsDialog::createWidgets() {
    auto* frame2 = new QGroupBox(tr("Options menu"), this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    PlaceInTwips(frame2, 120, 120, 3255, 1455 + kTaller);
    auto* frame1 = new QGroupBox(tr("Current option"), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    PlaceInTwips(frame1, 3480, 120, 3255, 1455 + kTaller);

    m_lstOptionsMenu = new QListWidget(this);
    m_lstOptionsMenu->setObjectName(QStringLiteral("lstOptionsMenu"));
    m_lstOptionsMenu->setAccessibleName(tr("Options menu"));
    PlaceInTwips(m_lstOptionsMenu, 240, 360, 3015, 1035 + kTaller);
    m_lstOptionsMenu->setSelectionMode(QAbstractItemView::SingleSelection);
    // A caption wider than the list is cut with "…" (the editor's frame
    // shows it whole), so no scroll bar takes a row's room.
    m_lstOptionsMenu->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_lstOptionsMenu->setTextElideMode(Qt::ElideRight);

    m_lblReadOnly = new QLabel(tr("This option cannot be changed here."), this);
    m_lblReadOnly->setObjectName(QStringLiteral("lblReadOnly"));
    m_lblReadOnly->setWordWrap(true);
    PlaceInTwips(m_lblReadOnly, 3600, 480, 3015, 615);
    m_lblReadOnly->hide();

    m_lblHelp = new QLabel(this);
    m_lblHelp->setObjectName(QStringLiteral("lblOptionHelp"));
    m_lblHelp->setWordWrap(true);
    m_lblHelp->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_lblHelp->setProperty(kGrowsWithText, true);
    PlaceInTwips(m_lblHelp, 3600, 1200, 3015, 1455 + kTaller - 1200);

    createSwitchEditor();
    createChoiceEditor();
    createNumberEditor();

    m_cmdOk = MakeDialogButton(this, "cmdOk", tr("&Ok"), 2160, 1800 + kTaller, 1215);
    m_cmdOk->setDefault(true);
    m_cmdCancel = MakeDialogButton(this, "cmdCancel", tr("&Cancel"), 3480, 1800 + kTaller, 1215);

    frame2->lower();
    frame1->lower();
    setTabOrder(m_cmdOk, m_cmdCancel);
    setTabOrder(m_cmdCancel, m_chkType1);
    setTabOrder(m_chkType1, m_chkType4);
    setTabOrder(m_chkType4, m_cboType4);
    setTabOrder(m_cboType4, m_chkType5);
    setTabOrder(m_chkType5, m_hsc5);
    setTabOrder(m_hsc5, m_txtHSC5);
    setTabOrder(m_txtHSC5, m_lstOptionsMenu);
}

// A game's dialog: under the editor, whether the option is as in Default
// options (the editor shows Default's and is locked) or set for the game.
void OptionsDialog::createAsDefault() {
    m_chkAsDefault = new QCheckBox(tr("&Same as Default options"), this);
    m_chkAsDefault->setObjectName(QStringLiteral("chkAsDefault"));
    PlaceInTwips(m_chkAsDefault, 3600, 1140, 3015, 255);
    m_chkAsDefault->hide();
    PlaceInTwips(m_lblHelp, 3600, 1500, 3015, 1455 + kTaller - 1500);
    setTabOrder(m_txtHSC5, m_chkAsDefault);
    setTabOrder(m_chkAsDefault, m_lstOptionsMenu);
    connect(m_chkAsDefault, &QCheckBox::toggled, this, &OptionsDialog::OnAsDefault);
}

void OptionsDialog::ShowOwnEntry(qsizetype row) {
    QListWidgetItem* item = m_lstOptionsMenu->item(int(row));
    if (!m_game || !item)
        return;
    const bool own = m_game->view.own.value(row);
    QFont font = m_lstOptionsMenu->font();
    font.setBold(own);
    const QSignalBlocker quiet(m_lstOptionsMenu);
    item->setFont(font);
    item->setData(Qt::AccessibleDescriptionRole,
                  own ? tr("Set for this game") : tr("Same as Default options"));
}

void OptionsDialog::OnAsDefault(bool asDefault) {
    const qsizetype row = m_schema.CurrentIndex;
    if (!m_game || row < 0 || row >= m_game->view.own.size() || m_game->view.own[row] == !asDefault)
        return;
    ParkOptionEditor();
    m_game->view.own[row] = !asDefault;
    // Back to Default's: the option shows Default's state and value again.
    if (asDefault)
        m_schema.ReplaceRecord(row, m_game->view.defaults[row]);
    ShowOptionEditor();
    MarkEntry(row, m_schema.StateOf(row));
    ShowOwnEntry(row);
}

// The current option's editor is locked while the option is as in
// Default options.
void OptionsDialog::ShowAsDefault() {
    const qsizetype row = m_schema.CurrentIndex;
    if (!m_game || !m_schema.CurrentEditable)
        return;
    const bool own = m_game->view.own.value(row);
    {
        const QSignalBlocker quiet(m_chkAsDefault);
        m_chkAsDefault->setChecked(!own);
    }
    m_chkAsDefault->show();
    if (QGroupBox* frame = EditorFrame(m_schema.CurrentType))
        frame->setEnabled(own);
}

WriteResult OptionsDialog::SaveGame() {
    m_schema.CommitCurrentOption();
    m_game->view.records = m_schema.OptionRecords();
    return m_game->sets->Write(m_game->directory, OwnOptionsOf(m_game->view));
}

QGroupBox* OptionsDialog::createEditorFrame(OptionType type, const QString& caption, int left,
                                            int top) {
    auto* frame = new QGroupBox(caption, this);
    frame->setObjectName(QStringLiteral("fraOption(%1)").arg(int(type)));
    PlaceInTwips(frame, left, top, 3015, 615);
    frame->hide();
    m_fraOption.insert(type, frame);
    return frame;
}

ProgramCheckBox* OptionsDialog::createEditorCheck(QGroupBox* frame, const char* name,
                                                  const QString& caption, int width) {
    auto* check = new ProgramCheckBox(caption, frame);
    check->setObjectName(QString::fromLatin1(name));
    PlaceInTwips(check, 120, 240, width, 255);
    check->setState(kChecked);
    return check;
}

void OptionsDialog::createSwitchEditor() {
    QGroupBox* fra1 = createEditorFrame(OptionType::Switch, QStringLiteral("Type1"), 3480, 2640);
    m_chkType1 = createEditorCheck(fra1, "chkType1", QStringLiteral("Check1"), 2775);
}

void OptionsDialog::createChoiceEditor() {
    QGroupBox* fra4 =
        createEditorFrame(OptionType::Choice, QStringLiteral("Type4"), kShownLeft, kShownTop);
    m_chkType4 = createEditorCheck(fra4, "chkType4", QStringLiteral("Check2"), 255);
    m_cboType4 = new QComboBox(fra4);
    m_cboType4->setObjectName(QStringLiteral("cboType4"));
    PlaceInTwips(m_cboType4, 480, 240, 2415, 315);
    // Typing into the field changes nothing: no insertion, no completion,
    // and finishing an edit does not pick the entry whose label was typed
    // (QComboBox would). The guard is raised by a slot that runs before the
    // combo box's own and lowered by one that runs after it.
    auto* field = new QLineEdit;
    connect(field, &QLineEdit::editingFinished, this, [this] {
        m_typedIndex = m_cboType4->currentIndex();
        m_typing = true;
    });
    m_cboType4->setLineEdit(field);
    connect(field, &QLineEdit::editingFinished, this, [this] { m_typing = false; });
    m_cboType4->setInsertPolicy(QComboBox::NoInsert);
    m_cboType4->setDuplicatesEnabled(true);
    m_cboType4->setCompleter(nullptr);
}

void OptionsDialog::createNumberEditor() {
    QGroupBox* fra5 = createEditorFrame(OptionType::Number, QStringLiteral("Type5"), 240, 2520);
    m_chkType5 = createEditorCheck(fra5, "chkType5", QStringLiteral("Check1"), 255);
    m_hsc5 = new QScrollBar(Qt::Horizontal, fra5);
    m_hsc5->setObjectName(QStringLiteral("hsc5"));
    PlaceInTwips(m_hsc5, 480, 240, 1575, 255);
    m_hsc5->setRange(0, 32767);
    m_hsc5->setSingleStep(1);
    m_hsc5->setPageStep(1);
    m_hsc5->setTracking(false);         // a drag counts when the thumb is released
    m_hsc5->setInvertedControls(false); // Right and Up raise the number
    m_hsc5->setFocusPolicy(Qt::StrongFocus);
    m_txtHSC5 = new QLineEdit(fra5);
    m_txtHSC5->setObjectName(QStringLiteral("txtHSC5"));
    PlaceInTwips(m_txtHSC5, 2280, 240, 615, 285);
    m_txtHSC5->setReadOnly(true);
}

// A tick changed in the list (a click on it, Space) is the option's
// state: the entry becomes the current option and its editor's check
// box takes the state, so that what the list shows is what OK saves.
void OptionsDialog::OnEntryTicked(QListWidgetItem* item) {
    const int row = m_lstOptionsMenu->row(item);
    const int state = item->checkState() == Qt::Unchecked ? kUnchecked : kChecked;
    if (row != m_schema.CurrentIndex)
        m_lstOptionsMenu->setCurrentRow(row);
    if (row != m_schema.CurrentIndex)
        return;
    ProgramCheckBox* box = m_schema.CurrentType == OptionType::Switch   ? m_chkType1
                           : m_schema.CurrentType == OptionType::Choice ? m_chkType4
                           : m_schema.CurrentType == OptionType::Number ? m_chkType5
                                                                        : nullptr;
    if (box && box->isEnabled())
        box->setState(state);
    // The tick shows what the editor holds (a read-only option stays).
    MarkEntry(row, box ? box->state() : m_schema.StateOf(row));
}

void OptionsDialog::connectWidgets() {
    connect(m_lstOptionsMenu, &QListWidget::itemChanged, this, &OptionsDialog::OnEntryTicked);
    connect(m_lstOptionsMenu, &QListWidget::itemSelectionChanged, this, [this] {
        if (m_lstOptionsMenu->selectedItems().isEmpty())
            return;
        ParkOptionEditor();
        ShowOptionEditor();
    });
    connect(m_chkType1, &ProgramCheckBox::stateSet, this, [this](int state) {
        m_schema.CurrentEnabled = state;
        m_schema.CurrentValue = state;
        MarkEntry(m_schema.CurrentIndex, state);
    });
    connect(m_chkType4, &ProgramCheckBox::stateSet, this, [this](int state) {
        m_schema.CurrentEnabled = state;
        MarkEntry(m_schema.CurrentIndex, state);
        m_cboType4->setEnabled(state != kUnchecked);
    });
    connect(m_cboType4, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (m_typing) {
            const QSignalBlocker block(m_cboType4);
            m_cboType4->setCurrentIndex(m_typedIndex);
            return;
        }
        m_schema.CurrentValue = index;
    });
    connect(m_hsc5, &QScrollBar::valueChanged, this, [this](int value) {
        m_schema.CurrentValue = value;
        m_txtHSC5->setText(SignedNumberText(value));
    });
    connect(m_txtHSC5, &QLineEdit::textChanged, this, &OptionsDialog::CheckNumberBox);
    connect(m_chkType5, &ProgramCheckBox::stateSet, this, [this](int state) {
        m_schema.CurrentEnabled = state;
        MarkEntry(m_schema.CurrentIndex, state);
        m_hsc5->setEnabled(state != kUnchecked);
        m_txtHSC5->setEnabled(state != kUnchecked);
    });
    m_save = new LockedSave(
        m_schema.settings().file(),
        [this] { return m_game ? SaveGame() : m_schema.SaveOptionSchema(kSection); }, this);
    connect(m_save, &LockedSave::finished, this, &OptionsDialog::Saved);
    connect(m_cmdOk, &QPushButton::clicked, this, &OptionsDialog::OnOk);
    connect(m_cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void OptionsDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (m_cmdOk->isEnabled())
        m_cmdOk->setFocus();
}

void OptionsDialog::InitCurrentOption() {
    if (m_lstOptionsMenu->count() > 0) {
        m_schema.SetCurrent(0);
    } else {
        m_lstOptionsMenu->setEnabled(false);
        m_cmdOk->setEnabled(false);
    }
}

void OptionsDialog::ParkOptionEditor() {
    if (QGroupBox* frame = EditorFrame(m_schema.CurrentType)) {
        frame->move(TwipsToPixels(this, kParkedLeft),
                    TwipsToPixels(this, kParkedTop) + m_parkedBelow);
        frame->hide();
    }
    m_lblReadOnly->hide();
    m_lblHelp->clear();
    if (m_chkAsDefault)
        m_chkAsDefault->hide();
    m_schema.CommitCurrentOption();
}

void OptionsDialog::ShowOptionEditor() {
    // The selected entry, not the current row: a drag across the list
    // selects where it ends before Qt moves the current row there.
    const QList<QListWidgetItem*> selected = m_lstOptionsMenu->selectedItems();
    if (selected.isEmpty())
        return;
    m_schema.SetCurrent(m_lstOptionsMenu->row(selected.first()));
    const QString& record = m_schema.CurrentRecord;
    const QString caption = RecordField(record, u';', OptionField::Caption).toText();
    m_lblHelp->setText(OptionHelp(RecordFlag(record)));
    QGroupBox* frame = EditorFrame(m_schema.CurrentType);
    if (!m_schema.CurrentEditable || !frame) {
        // A record the editors cannot show faithfully is listed but left
        // alone: it is written back exactly as it was read.
        //: %1 is the option's caption.
        m_lblReadOnly->setText(tr("\"%1\" cannot be changed here.").arg(caption));
        m_lblReadOnly->show();
        return;
    }
    frame->move(TwipsToPixels(this, kShownLeft), TwipsToPixels(this, kShownTop));
    frame->show();
    frame->setTitle(caption);
    const int state = m_schema.CurrentEnabled;
    const int value = m_schema.CurrentValue;
    switch (m_schema.CurrentType) {
    case OptionType::Switch:
        m_chkType1->setState(value);
        m_chkType1->setText(RecordField(record, u';', OptionField::SwitchCaption).toText());
        break;
    case OptionType::Choice: {
        {
            const QSignalBlocker block(m_cboType4);
            m_cboType4->clear();
            m_cboType4->addItems(OptionLabels(record));
        }
        m_chkType4->setAccessibleName(caption);
        m_cboType4->setAccessibleName(caption);
        m_chkType4->setState(state);
        m_cboType4->setCurrentIndex(value);
        break;
    }
    case OptionType::Number:
        m_chkType5->setAccessibleName(caption);
        m_hsc5->setAccessibleName(caption);
        m_txtHSC5->setAccessibleName(caption);
        m_hsc5->setMinimum(RecordField(record, u';', OptionField::Minimum).toInt16().value_or(0));
        m_hsc5->setMaximum(RecordField(record, u';', OptionField::Maximum).toInt16().value_or(0));
        m_hsc5->setValue(value);
        // When the value was already the scroll bar's, no change told the
        // number box; it shows the value all the same.
        m_txtHSC5->setText(SignedNumberText(m_hsc5->value()));
        m_chkType5->setState(state);
        break;
    case OptionType::None:
        break;
    }
    ShowAsDefault();
}

void OptionsDialog::CheckNumberBox() {
    const NumberBoxReading reading =
        ReadNumberBox(m_txtHSC5->text(), m_hsc5->minimum(), m_hsc5->maximum());
    if (reading.reset)
        m_txtHSC5->setText(NumberText(reading.value));
    m_hsc5->setValue(reading.value);
}

void OptionsDialog::OnOk() {
    if (m_save->IsRunning())
        return;
    // While another program holds the settings file's lock, the dialog
    // stays open and answering; OK is pressed once.
    m_cmdOk->setEnabled(false);
    setCursor(Qt::BusyCursor);
    m_save->Start();
}

void OptionsDialog::SetLongestLockWait(int ms) {
    m_save->SetLongestWait(ms);
}

void OptionsDialog::Saved(const Result& result) {
    unsetCursor();
    m_cmdOk->setEnabled(true);
    if (result) {
        accept();
        return;
    }
    if (result.reason != IniFile::kLockedTooLong) {
        ReportSaveFailure(m_messages, result);
        return;
    }
    const int choice = m_messages.Ask(
        kProgramTitle,
        //: %1 says why the settings could not be saved.
        tr("%1\n\nThe options are kept until you choose: try again, or go back to them.")
            .arg(SaveFailureText(result)),
        MessageIcon::Stop, {tr("&Try Again"), tr("&Go Back")});
    if (choice == 0)
        OnOk();
}

} // namespace zarvel
