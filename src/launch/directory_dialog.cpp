#include "directory_dialog.h"

#include "catalogue/catalogue.h"
#include "ui/artwork.h"
#include "ui/fixed_dialog.h"
#include "ui/twips.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

namespace zarvel {

DirectoryDialog::DirectoryDialog(QStringList names, QWidget* parent)
    : QDialog(parent, kFixedDialogFlags) {
    BuildFixedDialog(this, {QStringLiteral("frmDir"), tr("Directory"), ProgramIcon(), 2655, 2430},
                     [this] {
                         createWidgets();
                         connectWidgets();
                     });
    SetNames(std::move(names));
}

void DirectoryDialog::SetNames(QStringList names) {
    // The catalogue's order, so that the picker and the main list agree
    // ("A_B" and "AB" stand in the same order in both).
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return CompareDescriptions(a, b) < 0;
    });
    m_lstGameDir->clear();
    m_lstGameDir->addItems(names);
    m_lstGameDir->setEnabled(true);
    m_lstGameDir->setAccessibleDescription(QString());
    m_cmdOk->setEnabled(false);
}

void DirectoryDialog::SetWaiting(const QString& text) {
    // While MAME is asked, the list says so and cannot be chosen from.
    m_lstGameDir->clear();
    m_lstGameDir->addItem(text);
    m_lstGameDir->setEnabled(false);
    m_lstGameDir->setAccessibleDescription(text);
    m_cmdOk->setEnabled(false);
}

void DirectoryDialog::createWidgets() {
    m_lstGameDir = new QListWidget(this);
    m_lstGameDir->setObjectName(QStringLiteral("lstGameDir"));
    m_lstGameDir->setAccessibleName(tr("Directory"));
    PlaceInTwips(m_lstGameDir, 120, 120, 2415, 1620);

    m_cmdOk = MakeDialogButton(this, "cmdOk", tr("&Ok"), 120, 1920, 1095);
    m_cmdOk->setEnabled(false);
    m_cmdCancel = MakeDialogButton(this, "cmdCancel", tr("&Cancel"), 1440, 1920, 1095);
    // Neither button is the default, so Enter in the list does not close the
    // picker (an auto-default button would become the default when the
    // dialog shows); keyPressEvent lets Enter press a focused button. Esc
    // closes the picker as its close box and Cancel do.
    m_cmdOk->setAutoDefault(false);
    m_cmdCancel->setAutoDefault(false);
}

void DirectoryDialog::connectWidgets() {
    connect(m_lstGameDir, &QListWidget::itemSelectionChanged, this, [this] {
        if (!m_lstGameDir->selectedItems().isEmpty())
            m_cmdOk->setEnabled(true);
    });
    connect(m_lstGameDir, &QListWidget::itemDoubleClicked, this, &DirectoryDialog::OnOk);
    connect(m_cmdOk, &QPushButton::clicked, this, &DirectoryDialog::OnOk);
    connect(m_cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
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
