/*
 * Puts messages, questions, reports and the choice of a file on screen with Qt's dialogs. Show,
 * Ask and ChooseOpenFile wait in exec() for the user, over whichever window is active, while
 * ShowReport returns at once. CloseModalDialogs ends such waits from outside by rejecting the open
 * dialogs.
 */
#include "qt_services.h"

#include "platform/file_system.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace zarvel {

namespace {

QMessageBox::Icon BoxIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Stop:
        return QMessageBox::Critical;
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Information:
        break;
    }
    return QMessageBox::Information;
}

} // namespace

void QtMessageService::Show(const QString& title, const QString& text, MessageIcon icon) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title);
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.setIcon(BoxIcon(icon));
    box.exec();
}

int QtMessageService::Ask(const QString& title, const QString& text, MessageIcon icon,
                          const QStringList& choices) {
    QMessageBox box(QApplication::activeWindow());
    box.setObjectName(QStringLiteral("question"));
    box.setWindowTitle(title);
    box.setText(text);
    box.setIcon(BoxIcon(icon));
    QList<QAbstractButton*> buttons;
    // Esc presses the last choice, which callers make the one that changes
    // nothing.
    for (qsizetype i = 0; i < choices.size(); ++i)
        buttons << box.addButton(choices[i], i + 1 == choices.size() && i > 0
                                                 ? QMessageBox::RejectRole
                                                 : QMessageBox::AcceptRole);
    if (!buttons.isEmpty())
        box.setDefaultButton(qobject_cast<QPushButton*>(buttons.constFirst()));
    box.exec();
    // The index follows the order of choices, however the platform arranges the buttons; it is -1
    // when none of them was pressed.
    return int(buttons.indexOf(box.clickedButton()));
}

void QtMessageService::ShowReport(const QString& title, const QString& text,
                                  const QString& details) {
    // Not modal: the list, the dialogs and Run stay usable while it is open.
    auto* box = new QMessageBox(m_reportOwner);
    // No pointer to the box is kept after this returns, so closing it has to free it.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->setObjectName(QStringLiteral("mameReport"));
    box->setWindowTitle(title);
    box->setIcon(QMessageBox::Warning);
    box->setText(text);
    box->setDetailedText(details);
    box->setStandardButtons(QMessageBox::Ok);
    box->show();
}

std::optional<QString> QtFileChooser::ChooseOpenFile(const FileChooserOptions& options) {
    QFileDialog dialog(QApplication::activeWindow(), options.title);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setDefaultSuffix(options.defaultExtension);
    if (!options.filter.isEmpty())
        dialog.setNameFilter(options.filter);
    if (options.hideReadOnly)
        dialog.setOption(QFileDialog::ReadOnly, false);
    if (!options.initialFileName.isEmpty()) {
        // An absolute path without a colon, such as /home/a/x.ini, is used as it stands;
        // C:\A\X.INI has one and goes through ToHostPath.
        const bool system = QDir::isAbsolutePath(options.initialFileName) &&
                            !options.initialFileName.contains(u':');
        const QFileInfo initial(system ? options.initialFileName
                                       : m_fs.ToHostPath(options.initialFileName));
        // A folder is opened itself. Anything else, even a file that does not exist, opens its
        // parent folder with the name filled in.
        dialog.setDirectory(initial.isDir() ? initial.filePath() : initial.path());
        if (!initial.isDir())
            dialog.selectFile(initial.fileName());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString chosen = dialog.selectedFiles().constFirst();
    // With systemPaths the host's own path is returned, unless the file's name equals dosName in
    // any case: with dosName "a.exe", choosing A.EXE still gives a DOS path.
    if (options.systemPaths &&
        QFileInfo(chosen).fileName().compare(options.dosName, Qt::CaseInsensitive) != 0)
        return QDir::toNativeSeparators(chosen);
    return m_fs.ToDosPath(chosen);
}

void CloseModalDialogs() {
    // A dialog that refuses to close is passed over after a few tries.
    for (int tries = 0; tries < 32; ++tries) {
        // Asked afresh each round, since rejecting the innermost dialog uncovers the one beneath.
        // All dialogs share the 32 rounds, so one that stays open cannot hold the loop for ever.
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }
}

} // namespace zarvel
