#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace zarvel {

enum class MessageIcon { Stop, Exclamation, Information };

// Message boxes with a single OK button. The Qt implementation shows a
// QMessageBox; tests install one that records what was shown.
class MessageService {
public:
    virtual ~MessageService() = default;
    virtual void Show(const QString& title, const QString& text, MessageIcon icon) = 0;
    // A report that does not block the window it belongs to: the program
    // goes on while it is open. details is shown on request.
    virtual void ShowReport(const QString& title, const QString& text, const QString& details) {
        Show(title, text + QStringLiteral("\n\n") + details, MessageIcon::Stop);
    }
    // A question with a button for each choice (captions with "&" access
    // keys); the first is the default. Gives the index of the button
    // pressed, or -1 when the box was closed with Esc or its close box.
    virtual int Ask(const QString& title, const QString& text, MessageIcon icon,
                    const QStringList& choices) {
        Q_UNUSED(choices);
        Show(title, text, icon);
        return -1;
    }
};

struct FileChooserOptions {
    QString title;
    QString defaultExtension; // without the dot, e.g. "EXE" or "bmp"
    QString filter;           // Qt form: "Bitmap (*.bmp)"; empty for all files
    QString initialFileName;  // a DOS path
    bool hideReadOnly = false;
    // Gives the chosen file's path as the system writes it ("/usr/games/mame"),
    // except for a file named dosName (in any case), whose DOS path is given.
    bool systemPaths = false;
    QString dosName;
};

// The file-open chooser. It gives the chosen file as a DOS path, or nothing
// when the user cancelled.
class FileChooser {
public:
    virtual ~FileChooser() = default;
    virtual std::optional<QString> ChooseOpenFile(const FileChooserOptions& options) = 0;
};

// The clock and the pseudo-random sequence that game keys are drawn from.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double SecondsSinceMidnight() = 0;
    virtual double NextRandom() = 0; // uniform in [0, 1)
};

// The system clock and a generator seeded from it once.
class SystemClock final : public Clock {
public:
    SystemClock();
    double SecondsSinceMidnight() override;
    double NextRandom() override;

private:
    quint64 m_state;
    qint64 m_midnightMs = 0;
    qint64 m_validUntilMs = 0;
};

} // namespace zarvel
