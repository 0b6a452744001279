#include "qt_services.h"

#include "platform/file_system.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace zarvel {

void QtMessageService::Show(const QString& title, const QString& text, MessageIcon icon) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title);
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    switch (icon) {
    case MessageIcon::Stop:
        box.setIcon(QMessageBox::Critical);
        break;
    case MessageIcon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case MessageIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    }
    box.exec();
}

void QtMessageService::ShowReport(const QString& title, const QString& text,
                                  const QString& details) {
    // Not modal: the list, the dialogs and Run stay usable while it is open.
    auto* box = new QMessageBox(QApplication::activeWindow());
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
        const QFileInfo initial(m_fs.ToHostPath(options.initialFileName));
        dialog.setDirectory(initial.isDir() ? initial.filePath() : initial.path());
        if (!initial.isDir())
            dialog.selectFile(initial.fileName());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return m_fs.ToDosPath(dialog.selectedFiles().constFirst());
}

} // namespace zarvel
