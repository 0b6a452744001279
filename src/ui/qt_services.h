#pragma once

#include "platform/services.h"

#include <QPointer>
#include <QWidget>

namespace zarvel {

class FileSystem;

// A standard QMessageBox with one OK button.
class QtMessageService final : public MessageService {
public:
    // The window that MAME's reports belong to (the main window): they stay
    // open until the user closes them, whatever dialog was open when they
    // came. Without one, a report belongs to no window.
    void SetReportOwner(QWidget* owner) { m_reportOwner = owner; }
    void Show(const QString& title, const QString& text, MessageIcon icon) override;
    void ShowReport(const QString& title, const QString& text, const QString& details) override;
    int Ask(const QString& title, const QString& text, MessageIcon icon,
            const QStringList& choices) override;

private:
    QPointer<QWidget> m_reportOwner;
};

// A QFileDialog that speaks DOS paths through the file system layer.
class QtFileChooser final : public FileChooser {
public:
    explicit QtFileChooser(const FileSystem& fs) : m_fs(fs) {}
    std::optional<QString> ChooseOpenFile(const FileChooserOptions& options) override;

private:
    const FileSystem& m_fs;
};

// Closes every modal dialog and message box that is open, the innermost
// first, as Esc would: the session ends and no one is there to answer.
void CloseModalDialogs();

} // namespace zarvel
