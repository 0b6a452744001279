#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>
#include <vector>

namespace zarvel {

namespace {

// The program's translations are built into it; Qt's own are the files
// Qt ships: the system's on Linux, the translations folder beside the
// program in the Windows packages.
const QString kProgramTexts = QStringLiteral(":/zarvel/i18n");

QString& InstalledCode() {
    static QString code = QStringLiteral("en");
    return code;
}

std::vector<std::unique_ptr<QTranslator>>& Installed() {
    static std::vector<std::unique_ptr<QTranslator>> installed;
    return installed;
}

void Install(std::unique_ptr<QTranslator> translator) {
    QCoreApplication::installTranslator(translator.get());
    Installed().push_back(std::move(translator));
}

bool LoadQtTexts(QTranslator& translator, const QString& language) {
    const QString name = QStringLiteral("qtbase_") + language;
    const QString folders[] = {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                               QCoreApplication::applicationDirPath() +
                                   QStringLiteral("/translations")};
    for (const QString& folder : folders) {
        if (translator.load(name, folder))
            return true;
    }
    return false;
}

} // namespace

QStringList ProgramLanguages() {
    return {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es")};
}

QString LanguageFor(const QString& kept, const QStringList& desktop) {
    const QStringList ours = ProgramLanguages();
    if (ours.contains(kept))
        return kept;
    for (const QString& wanted : desktop) {
        // "de-DE", "de_AT", "de" all ask for German.
        const QString code =
            wanted.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (ours.contains(code))
            return code;
    }
    return ours.first();
}

void InstallTranslations(const QString& language, bool chosen) {
    for (const auto& translator : Installed())
        QCoreApplication::removeTranslator(translator.get());
    Installed().clear();
    // English's plural forms ("1 game", "2 games") are a translation of
    // their own; a later translator is asked first, so the language's own
    // texts come before them.
    QStringList languages{QStringLiteral("en")};
    if (language != languages.first())
        languages.append(language);
    for (const QString& code : languages) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(QStringLiteral("zarvel_") + code, kProgramTexts))
            Install(std::move(translator));
        if (code == QLatin1String("en"))
            continue;
        auto qt = std::make_unique<QTranslator>();
        if (LoadQtTexts(*qt, code))
            Install(std::move(qt));
    }
    if (chosen)
        QLocale::setDefault(QLocale(language));
    InstalledCode() = language;
}

QString InstalledLanguage() {
    return InstalledCode();
}

QString InstallStartLanguage(const QString& kept) {
    const QString language = LanguageFor(kept, QLocale::system().uiLanguages());
    InstallTranslations(language, ProgramLanguages().contains(kept));
    return language;
}

} // namespace zarvel
