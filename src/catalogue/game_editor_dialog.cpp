/*
 * Builds the form behind both adding and editing a game and writes its three texts to the
 * catalogue. The constructor lays out the widgets, then sets the title for the mode and, when
 * editing, loads the selected game's texts. The browse handlers only fill the boxes, so the
 * catalogue stays untouched until OnOk has checked the texts. A failed check shows a message and
 * leaves the dialog open with what was typed.
 */
#include "game_editor_dialog.h"

#include "catalogue.h"
#include "platform/services.h"
#include "settings/names.h"
#include "settings/text_case.h"
#include "ui/artwork.h"
#include "ui/fixed_dialog.h"
#include "ui/twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zarvel {

namespace {
const QString& kTitle = kProgramTitle;
}

GameEditorDialog::GameEditorDialog(Mode editMode, Catalogue& catalogue, const AppServices& services,
                                   DirectoryPicker pickDirectory, std::function<void()> showPreview,
                                   QWidget* parent)
    : QDialog(parent, kFixedDialogFlags), m_editMode(editMode), m_catalogue(catalogue),
      m_services(services), m_pickDirectory(std::move(pickDirectory)),
      m_showPreview(std::move(showPreview)) {
    //: The dialog's title until it is told whether it adds or edits a game.
    BuildFixedDialog(this, {QStringLiteral("frmAdd"), tr("Add"), ProgramIcon(), 5415, 1695},
                     [this] {
                         // The widgets must exist before they are connected, and this callback
                         // must have run before BuildFixedDialog returns: the code after it uses
                         // the boxes.
                         createWidgets();
                         connectWidgets();
                     });

    if (m_editMode == Editing) {
        setWindowTitle(tr("Edit game"));
        // A value the catalogue does not have shows as an empty box.
        m_txtDescription->setText(m_catalogue.SelectedDescription().value_or(QString()));
        m_txtPath->setText(m_catalogue.SelectedDirectory().value_or(QString()));
        m_txtPrev->setText(m_catalogue.SelectedPreview().value_or(QString()));
        // OnOk still reads this disabled box, so an edit writes back the directory loaded here.
        m_txtPath->setEnabled(false);
        m_cmdBrowse->setEnabled(false);
    } else {
        setWindowTitle(tr("Add game"));
    }
}

void GameEditorDialog::createWidgets() {
    const auto addBox = [this](const char* name, const char* labelName, const QString& caption,
                               int labelLeft, int labelWidth, int top) {
        auto* label = new QLabel(caption, this);
        label->setObjectName(QString::fromLatin1(labelName));
        PlaceInTwips(label, labelLeft, top, labelWidth, 255);
        auto* box = new QLineEdit(this);
        box->setObjectName(QString::fromLatin1(name));
        box->setAccessibleName(caption);
        // All boxes share one left edge and end at 1200 + 3615 = 4815, which leaves 105 twips
        // before the browse buttons at 4920.
        PlaceInTwips(box, 1200, top, 3615, 285);
        label->setBuddy(box);
        return box;
    };
    m_txtDescription = addBox("txtDescription", "Label1", tr("Description:"), 240, 975, 120);
    m_txtPath = addBox("txtPath", "Label2", tr("Directory:"), 360, 855, 480);
    m_txtPrev = addBox("txtPrev", "Label3", tr("Preview path:"), 120, 975, 840);

    const auto addButton = [this](const char* name, const QString& caption, int left, int top,
                                  int width, int height) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(QString::fromLatin1(name));
        PlaceInTwips(button, left, top, width, height);
        // Enter on a focused button presses that button; elsewhere it
        // presses OK, the default.
        button->setAutoDefault(true);
        return button;
    };
    m_cmdBrowse = addButton("cmdBrowse", QStringLiteral("..."), 4920, 480, 375, 255);
    m_cmdBrowse->setAccessibleName(tr("Choose directory"));
    m_cmdPictBrowse = addButton("cmdPictBrowse", QStringLiteral("..."), 4920, 840, 375, 255);
    m_cmdPictBrowse->setAccessibleName(tr("Choose preview file"));
    // The bottom row ends at 1200 + 375 = 1575, within the dialog's height of 1695.
    m_cmdOk = addButton("cmdOk", tr("&Ok"), 1320, 1200, 1215, 375);
    m_cmdCancel = addButton("cmdCancel", tr("&Cancel"), 3120, 1200, 1215, 375);
    m_cmdOk->setDefault(true);

    // Each call puts its second widget right after its first, so the chain is built from front to
    // back. Creation order alone would visit all three boxes before either browse button.
    setTabOrder(m_txtDescription, m_txtPath);
    setTabOrder(m_txtPath, m_cmdBrowse);
    setTabOrder(m_cmdBrowse, m_txtPrev);
    setTabOrder(m_txtPrev, m_cmdPictBrowse);
    setTabOrder(m_cmdPictBrowse, m_cmdOk);
    setTabOrder(m_cmdOk, m_cmdCancel);
    m_txtDescription->setFocus();
}

void GameEditorDialog::connectWidgets() {
    connect(m_cmdOk, &QPushButton::clicked, this, &GameEditorDialog::OnOk);
    connect(m_cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_cmdBrowse, &QPushButton::clicked, this, &GameEditorDialog::OnBrowseDirectory);
    connect(m_cmdPictBrowse, &QPushButton::clicked, this, &GameEditorDialog::OnBrowsePreview);
}

void GameEditorDialog::OnOk() {
    const QString description = m_txtDescription->text();
    const QString directory = m_txtPath->text();
    const QString preview = m_txtPrev->text();
    // The settings file could not give such texts back whole.
    if (const Result checked = Catalogue::CheckGameTexts(description, directory, preview);
        !checked) {
        // Returning without accept() keeps the dialog open, so the user can correct the text.
        m_services.messages.Show(kTitle, checked.reason, MessageIcon::Stop);
        return;
    }
    // Only a new game is looked up by directory; when editing, the lookup would meet the selected
    // game itself.
    if (m_editMode == Adding) {
        // The lookup gets a copy, so the message and AddGame below use the directory exactly as it
        // was entered.
        QString candidate = directory;
        const QString existing = m_catalogue.DescriptionForDirectory(candidate);
        if (!existing.isEmpty()) {
            //: %1 is a game's directory, %2 the description it has on the list.
            m_services.messages.Show(
                kTitle,
                tr("%1 is already on the list as %2").arg(UpperOneToOne(directory), existing),
                MessageIcon::Exclamation);
            return;
        }
        m_catalogue.AddGame(description, directory, preview);
    } else {
        m_catalogue.SetSelectedDescription(description);
        m_catalogue.SetSelectedDirectory(directory);
        m_catalogue.SetSelectedPreview(preview);
    }
    // Called once the catalogue holds the new texts and before the dialog closes. The callback is
    // optional, and calling an empty std::function would throw.
    if (m_showPreview)
        m_showPreview();
    accept();
}

void GameEditorDialog::OnBrowseDirectory() {
    // Without a picker the button does nothing.
    if (!m_pickDirectory)
        return;
    // No choice leaves the box as it was.
    if (const std::optional<QString> chosen = m_pickDirectory(this))
        m_txtPath->setText(*chosen);
}

void GameEditorDialog::OnBrowsePreview() {
    FileChooserOptions options;
    options.title = tr("Preview file");
    options.defaultExtension = QStringLiteral("bmp");
    options.filter = tr("Bitmap (*.bmp)");
    options.hideReadOnly = true;
    // The chooser starts from the path now in the box, even one typed but not yet saved.
    options.initialFileName = m_txtPrev->text();
    const std::optional<QString> chosen = m_services.chooser.ChooseOpenFile(options);
    // Both no result and an empty name keep the present path; to remove a preview the user clears
    // the box.
    if (chosen && !chosen->isEmpty())
        m_txtPrev->setText(*chosen);
}

} // namespace zarvel
