/*
 * Builds a menu of checkable language choices and writes the one picked to the settings file. The
 * constructor reads the kept code once to place the check mark; after that, each action hands its
 * own code to Choose, which saves it and then tells the user.
 */
#include "language_menu.h"

#include "platform/services.h"
#include "platform/translations.h"
#include "settings/names.h"
#include "settings/settings.h"
#include "ui/save_failure.h"

#include <QActionGroup>

namespace zarvel {

namespace {

// Each language is named in its own words, as a user looking for theirs
// reads it whatever language the menu is in.
QString NativeName(const QString& code) {
    if (code == QLatin1String("de"))
        return QStringLiteral("&Deutsch");
    if (code == QLatin1String("fr"))
        return QStringLiteral("&Fran\u00e7ais");
    if (code == QLatin1String("es"))
        return QStringLiteral("Es&pa\u00f1ol");
    // Every code not tested above ends here, so a new program language needs its own test or it is
    // listed as English.
    return QStringLiteral("&English");
}

} // namespace

LanguageMenu::LanguageMenu(Settings& settings, MessageService& messages, QWidget* parent)
    : QMenu(tr("&Language"), parent), m_settings(settings), m_messages(messages) {
    setObjectName(QStringLiteral("mnuLanguage"));
    const QString kept = settings.ReadIniValue(kWindowSection, kLanguageKey);
    auto* group = new QActionGroup(this);
    const auto add = [&](const QString& code, const QString& caption) {
        QAction* action = addAction(caption);
        action->setCheckable(true);
        action->setData(code);
        group->addAction(action);
        // setChecked emits toggled but not triggered, so marking the kept choice while building
        // saves nothing.
        connect(action, &QAction::triggered, this, [this, code] { Choose(code); });
        return action;
    };
    //: Help > Language: the language of the desktop, whichever it is
    add(QString(), tr("&Same as the Desktop"))->setChecked(true);
    addSeparator();
    // The group is exclusive: checking the kept language unchecks the desktop entry, which stays
    // checked when no code matches.
    for (const QString& code : ProgramLanguages()) {
        if (code == kept)
            add(code, NativeName(code))->setChecked(true);
        else
            add(code, NativeName(code));
    }
}

void LanguageMenu::Choose(const QString& code) {
    const WriteResult written = m_settings.WriteIniValue(kWindowSection, kLanguageKey, code);
    // Returns early so that no change is promised after a failed write.
    if (!written) {
        ReportSaveFailure(m_messages, written);
        return;
    }
    QString text;
    // The caption loses its mnemonic mark for the message: "&Deutsch" reads "Deutsch".
    if (code.isEmpty())
        text = tr("Zarvel will speak the desktop's language from its next start.");
    else
        text = tr("Zarvel will speak %1 from its next start.")
                   .arg(NativeName(code).remove(QLatin1Char('&')));
    m_messages.Show(kProgramTitle, text, MessageIcon::Information);
}

} // namespace zarvel
