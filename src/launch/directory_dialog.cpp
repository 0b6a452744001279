#include "directory_dialog.h"

#include "catalogue/catalogue.h"
#include "ui/artwork.h"
#include "ui/twips.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

namespace zarvel {

DirectoryDialog::DirectoryDialog(QStringList names, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmDir"));
    setWindowTitle(QStringLiteral("Directory"));
    setWindowIcon(ProgramIcon());
    FixInnerSizeInTwips(this, 2655, 2430);

    m_lstGameDir = new QListWidget(this);
    m_lstGameDir->setObjectName(QStringLiteral("lstGameDir"));
    m_lstGameDir->setAccessibleName(QStringLiteral("Directory"));
    PlaceInTwips(m_lstGameDir, 120, 120, 2415, 1620);

    m_cmdOk = new QPushButton(QStringLiteral("&Ok"), this);
    m_cmdOk->setObjectName(QStringLiteral("cmdOk"));
    PlaceInTwips(m_cmdOk, 120, 1920, 1095, 375);
    m_cmdOk->setEnabled(false);
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    PlaceInTwips(cancel, 1440, 1920, 1095, 375);
    // Neither button is the default, so Enter in the list does not close the
    // picker (an auto-default button would become the default when the
    // dialog shows); keyPressEvent lets Enter press a focused button. Esc
    // closes the picker as its close box and Cancel do.
    m_cmdOk->setAutoDefault(false);
    cancel->setAutoDefault(false);

    connect(m_lstGameDir, &QListWidget::itemSelectionChanged, this, [this] {
        if (!m_lstGameDir->selectedItems().isEmpty())
            m_cmdOk->setEnabled(true);
    });
    connect(m_lstGameDir, &QListWidget::itemDoubleClicked, this, &DirectoryDialog::OnOk);
    connect(m_cmdOk, &QPushButton::clicked, this, &DirectoryDialog::OnOk);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    FitFontToControls(this);
    CenterForm(this);

    // The catalogue's order, so that the picker and the main list agree
    // ("A_B" and "AB" stand in the same order in both).
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return CompareDescriptions(a, b) < 0;
    });
    m_lstGameDir->addItems(names);
}

void DirectoryDialog::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
        if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
            if (button->isEnabled())
                button->click();
        }
        event->accept(); // never a default button
        return;
    }
    QDialog::keyPressEvent(event);
}

void DirectoryDialog::OnOk() {
    const QList<QListWidgetItem*> selected = m_lstGameDir->selectedItems();
    if (selected.isEmpty())
        return;
    m_chosen = selected.first()->text();
    accept();
}

} // namespace zarvel
