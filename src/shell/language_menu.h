#pragma once

#include <QMenu>

namespace zarvel {

class MessageService;
class Settings;

// Help > Language: the desktop's language or one of the languages Zarvel
// speaks, each named in its own words. The choice is kept in the settings
// file ([Window] Language) and is spoken from the next start on.
class LanguageMenu : public QMenu {
    Q_OBJECT
public:
    LanguageMenu(Settings& settings, MessageService& messages, QWidget* parent = nullptr);

private:
    void Choose(const QString& code);

    Settings& m_settings;
    MessageService& m_messages;
};

} // namespace zarvel
