/*
 * Tests which language a start picks, whether the window's texts follow it, and whether its
 * captions have distinct access keys and enough room. The window tests write a settings file with
 * two games, start the window through WindowDriver and compare what it shows. The helpers turn
 * widgets into lists of strings: CollectMenus and DialogCaptions gather captions, Clashes looks
 * for shared keys in them, and CutCaptions measures them against their controls. The installed
 * language outlives a single test, so cleanup puts English back after each one.
 */
#include "platform/translations.h"
#include "test_support.h"
#include "window_driver.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QSysInfo>
#include <QtTest>

using namespace zarvel;
using namespace zarvel::test;

namespace {

// The count "2 games" and its translations rest on this list: the END entry is not counted as a
// game.
const QByteArray kTwoGames = "[Setup]\r\nMAMEPath=C:\\MAME\\MAME.EXE\r\n"
                             "[Games]\r\nITEM0=Alpha;ALPHA;\r\nITEM1=Bravo;BRAVO;\r\nITEM2=END\r\n";

// Gives a caption as it is drawn. The doubled ampersand is parked as \x01 while the single ones
// are removed, so "Cut && &Paste" becomes "Cut & Paste"; removing first would lose the real
// ampersand too.
QString Plain(QString caption) {
    return caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
        .remove(u'&')
        .replace(u'\x01', u'&');
}

// The access key a caption gives ("&File" gives f), or nothing.
QChar AccessKey(const QString& caption) {
    // Stops one short of the end, so a lone ampersand at the end gives no key and caption[i + 1]
    // stays in range.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] != u'&')
            return caption[i + 1].toLower();
        // Steps over the second half of "&&". In "A && &B" the search goes on after the pair and
        // finds b; without this step the second ampersand would give the blank after it as the
        // key.
        ++i;
    }
    return {};
}

// The captions among `captions` that share an access key, as "f: File, Find".
QStringList Clashes(const QStringList& captions) {
    // Keys are already in lower case, so "&Find" and "Pre&fix" meet under f. Captions without a
    // key are left out and cannot clash.
    QMap<QChar, QStringList> byKey;
    for (const QString& caption : captions) {
        const QChar key = AccessKey(caption);
        if (!key.isNull())
            byKey[key] << caption;
    }
    QStringList clashes;
    for (auto it = byKey.cbegin(); it != byKey.cend(); ++it) {
        if (it.value().size() > 1)
            clashes << QString(it.key()) + ": " + it.value().join(", ");
    }
    return clashes;
}

// Every menu of the menu bar and their submenus, each with its entries'
// captions.
void CollectMenus(QMenu* menu, QList<QPair<QString, QStringList>>& menus) {
    QStringList captions;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        captions << action->text();
        // A submenu is appended before the menu that holds it, as a group of its own: the same key
        // may be used in both, since they are checked apart.
        if (action->menu())
            CollectMenus(action->menu(), menus);
    }
    menus.append({Plain(menu->title()), captions});
}

// What the user reads on a window's controls and cannot read whole: a
// caption wider than its control.
QStringList CutCaptions(QWidget* window) {
    QStringList cut;
    const auto check = [&](QWidget* w, const QString& text, int room) {
        if (!w->isVisible() || text.isEmpty())
            return;
        // Measured without the access key's ampersand, which takes no room on the control. A text
        // exactly as wide as its room passes.
        const int needed = w->fontMetrics().horizontalAdvance(Plain(text));
        if (needed > room)
            cut << QStringLiteral("%1 \"%2\": %3 of %4 pixels")
                       .arg(w->objectName(), Plain(text))
                       .arg(needed)
                       .arg(room);
    };
    // The amount taken off each width is what the text cannot use: a button 80 pixels wide leaves
    // 74, so a caption of 75 is reported.
    for (auto* button : window->findChildren<QPushButton*>())
        check(button, button->text(), button->width() - 6);
    for (auto* box : window->findChildren<QCheckBox*>())
        check(box, box->text(), box->width() - 18);
    for (auto* box : window->findChildren<QRadioButton*>())
        check(box, box->text(), box->width() - 18);
    // A search box's hint, beside its clear button.
    for (auto* edit : window->findChildren<QLineEdit*>()) {
        // The hint shows only while the box is empty. The clear button is reckoned as wide as the
        // box is high: a box of 200 by 24 leaves 200 - 24 - 8 = 168 pixels.
        if (edit->text().isEmpty())
            check(edit, edit->placeholderText(), edit->width() - edit->height() - 8);
    }
    for (auto* label : window->findChildren<QLabel*>()) {
        // Wrapped, rich and picture labels are passed over, because the width of their text on one
        // line says nothing about whether they fit.
        if (!label->wordWrap() && label->textFormat() != Qt::RichText &&
            !Qt::mightBeRichText(label->text()) && label->pixmap().isNull())
            check(label, label->text(), label->contentsRect().width());
    }
    return cut;
}

// The access keys a dialog's controls give, each once.
QStringList DialogCaptions(QWidget* dialog) {
    // Whole captions are returned, and Clashes draws the keys from them. The three searches cover
    // separate widget classes, so no control is listed twice and clashes with itself.
    QStringList captions;
    for (auto* button : dialog->findChildren<QAbstractButton*>())
        if (button->isVisible())
            captions << button->text();
    // A label's ampersand makes an access key only when the label has a buddy to pass the focus
    // to.
    for (auto* label : dialog->findChildren<QLabel*>())
        if (label->isVisible() && label->buddy())
            captions << label->text();
    for (auto* box : dialog->findChildren<QGroupBox*>())
        if (box->isVisible())
            captions << box->title();
    return captions;
}

} // namespace

// Qt Test runs each private slot as a test, once for each row its _data slot adds, so a helper
// must not be declared among them.
class LanguageTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { InstallTranslations(QStringLiteral("en"), true); }
    void languageOfAStart_data();
    void languageOfAStart();
    void windowSpeaksTheLanguage_data();
    void windowSpeaksTheLanguage();
    void accessKeysAreUniqueAndCaptionsFit_data();
    void accessKeysAreUniqueAndCaptionsFit();
    void languageChosenIsKeptForTheNextStart();
    void desktopLanguageIsSpoken();
};

// The rule the rows pin down: a kept choice that is a known language wins, else the first desktop
// language the program speaks, else English. Regions do not count, so with pt-BR and fr-CA the
// first is passed over and the second gives fr.
void LanguageTest::languageOfAStart_data() {
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QStringList>("desktop");
    QTest::addColumn<QString>("language");
    QTest::newRow("the desktop's") << "" << QStringList{"de-DE", "en-US"} << "de";
    QTest::newRow("the desktop's second") << "" << QStringList{"pt-BR", "fr-CA"} << "fr";
    QTest::newRow("an underscore") << "" << QStringList{"es_ES"} << "es";
    QTest::newRow("none spoken") << "" << QStringList{"pt-BR", "ja"} << "en";
    QTest::newRow("no desktop language") << "" << QStringList{} << "en";
    QTest::newRow("chosen over the desktop") << "fr" << QStringList{"de-DE"} << "fr";
    QTest::newRow("English chosen") << "en" << QStringList{"de-DE"} << "en";
    QTest::newRow("a damaged choice") << "Klingon" << QStringList{"es"} << "es";
    QTest::newRow("nothing kept (END)") << "END" << QStringList{"de"} << "de";
}

void LanguageTest::languageOfAStart() {
    QFETCH(QString, kept);
    QFETCH(QStringList, desktop);
    QFETCH(QString, language);
    QCOMPARE(LanguageFor(kept, desktop), language);
}

void LanguageTest::windowSpeaksTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("menus");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("undo"); // Qt's own: a text box's context menu
    QTest::newRow("English") << "en" << QStringList{"File", "Edit", "View", "Help"} << "2 games"
                             << "&Undo";
    QTest::newRow("German") << "de" << QStringList{"Datei", "Bearbeiten", "Ansicht", "Hilfe"}
                            << "2 Spiele" << QString::fromUtf8("&Rückgängig");
    QTest::newRow("French") << "fr"
                            << QStringList{"Fichier", QString::fromUtf8("Édition"), "Affichage",
                                           "Aide"}
                            << "2 jeux"
                            << "&Annuler";
    QTest::newRow("Spanish") << "es" << QStringList{"Archivo", "Editar", "Ver", "Ayuda"}
                             << "2 juegos"
                             << "&Deshacer";
}

// The menus, the status bar's count, a failure's message and Qt's own
// texts all speak the installed language.
void LanguageTest::windowSpeaksTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QStringList, menus);
    QFETCH(QString, count);
    QFETCH(QString, undo);
    // Installed before the window is built, so that it is in force when the captions are made.
    InstallTranslations(language, true);
    GuiFixture fx;
    WriteBytes(fx.iniPath(), kTwoGames);
    WindowDriver d(fx);
    d.Start();
    QStringList titles;
    for (QAction* menu : d.w->menuBar()->actions())
        titles << Plain(menu->text());
    QCOMPARE(titles, menus);
    QCOMPARE(d.Count(), count);

    // MAME is not where Setup says: Run says so in the language.
    d.ClickRow(0);
    QTest::mouseClick(d.Button("cmdRun"), Qt::LeftButton);
    QTRY_COMPARE(fx.messages.shown.size(), 1);
    const QString english = QStringLiteral("MAME path not found. Check Setup.");
    QCOMPARE(fx.messages.shown[0].text,
             QCoreApplication::translate("MameLocation", english.toUtf8().constData()));
    // translate gives back the English source where a translation is lacking, so the comparison
    // above would pass on an untranslated message. This one fails then: for German the left side
    // would be true and the right side false.
    QCOMPARE(fx.messages.shown[0].text == english, language == u"en");

    // The caller owns the menu this call makes, hence the unique_ptr.
    const std::unique_ptr<QMenu> edit(d.Find<QLineEdit>("txtSearch")->createStandardContextMenu());
    // Qt may put the shortcut after a tab in the entry's text; "&Undo\tCtrl+Z" is cut to "&Undo".
    QCOMPARE(edit->actions().first()->text().section(u'\t', 0, 0), undo);
}

void LanguageTest::accessKeysAreUniqueAndCaptionsFit_data() {
    QTest::addColumn<QString>("language");
    // The rows come from the program's own list, so a language added there is tested without a
    // change here.
    for (const QString& language : ProgramLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

// In every menu and dialog each access key is given once, and no caption is
// cut at the window's first size.
void LanguageTest::accessKeysAreUniqueAndCaptionsFit() {
    QFETCH(QString, language);
    InstallTranslations(language, true);
    GuiFixture fx;
    WriteBytes(fx.iniPath(), kTwoGames);
    WindowDriver d(fx);
    d.Start();
    d.ClickRow(0);

    QList<QPair<QString, QStringList>> menus;
    QStringList bar;
    for (QAction* menu : d.w->menuBar()->actions()) {
        bar << menu->text();
        CollectMenus(menu->menu(), menus);
    }
    // The bar's titles form one more group, since their keys must differ among themselves.
    menus.append({QStringLiteral("the menu bar"), bar});
    for (const auto& [menu, captions] : menus)
        QVERIFY2(Clashes(captions).isEmpty(),
                 qPrintable(menu + ": " + Clashes(captions).join("; ")));
    // The offscreen platform under Wine finds no fonts, so its captions
    // cannot be measured there (not even the English ones fit).
    const bool measurable =
        !(QSysInfo::productType() == u"windows" && QGuiApplication::platformName() == u"offscreen");
    // Only the widths depend on fonts; the access keys above are checked on every platform.
    if (measurable)
        QVERIFY2(CutCaptions(d.w.get()).isEmpty(), qPrintable(CutCaptions(d.w.get()).join("\n")));

    const std::pair<const char*, const char*> dialogs[] = {{"M_File(0)", "frmSetup"},
                                                           {"M_File(1)", "frmOptions"},
                                                           {"M_Edit(0)", "frmAdd"},
                                                           {"M_EditFind", "frmFind"},
                                                           {"M_EditGameOptions", "frmGameOptions"}};
    for (const auto& [action, name] : dialogs) {
        QStringList clashes, cut;
        // Tells a dialog that never opened from one with nothing to report, as both leave the
        // lists empty.
        bool seen = false;
        // Set up before the action is triggered, because a modal dialog can hold up trigger until
        // it is closed. The handler only collects strings and closes the dialog; the checks come
        // afterwards, so a failing one cannot leave it open.
        OnModal(name, [&](QWidget* dialog) {
            seen = true;
            clashes = Clashes(DialogCaptions(dialog));
            cut = CutCaptions(dialog);
            dialog->close();
        });
        d.Action(action)->trigger();
        QTRY_VERIFY2(seen, name);
        QVERIFY2(clashes.isEmpty(), qPrintable(QString(name) + ": " + clashes.join("; ")));
        QVERIFY2(cut.isEmpty() || !measurable, qPrintable(QString(name) + ": " + cut.join("\n")));
    }
}

// Help > Language keeps the choice in the settings file for the next start,
// and says when it applies.
void LanguageTest::languageChosenIsKeptForTheNextStart() {
    GuiFixture fx;
    WriteBytes(fx.iniPath(), kTwoGames);
    WindowDriver d(fx);
    d.Start();
    auto* menu = d.Find<QMenu>("mnuLanguage");
    QVERIFY(menu);
    const auto choose = [&](int entry) {
        // Separators are not counted, so entry 0 is the desktop's language and entry 2 is Deutsch.
        QList<QAction*> entries;
        for (QAction* action : menu->actions())
            if (!action->isSeparator())
                entries << action;
        // popup returns at once, unlike exec, which leaves the test free to click the entry as a
        // user would.
        menu->popup(d.w->geometry().center());
        QTRY_VERIFY(menu->isVisible());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entries[entry]).center());
        QTRY_VERIFY(!menu->isVisible());
    };
    choose(2); // Deutsch
    // A fresh Settings reads the file itself, so this shows that the choice was written and not
    // merely held by the window.
    QCOMPARE(Settings(fx.iniPath()).ReadIniValue("Window", "Language"), QStringLiteral("de"));
    QCOMPARE(LanguageFor(Settings(fx.iniPath()).ReadIniValue("Window", "Language"), {"fr"}),
             QStringLiteral("de"));
    QTRY_COMPARE(fx.messages.shown.size(), 1);
    QVERIFY(fx.messages.shown[0].text.contains(QStringLiteral("Deutsch")));
    choose(0); // the desktop's again
    // QString counts null and empty as equal, so this asks only that no language is left in the
    // file.
    QCOMPARE(Settings(fx.iniPath()).ReadIniValue("Window", "Language"), QString());
    // The exit save keeps the choice.
    d.w->ShutDown();
    QTRY_VERIFY(!d.w->isVisible());
    // Read again after the shutdown: an exit save that wrote back the earlier "de" would show
    // here.
    QCOMPARE(Settings(fx.iniPath()).ReadIniValue("Window", "Language"), QString());
}

// Run with the desktop in another language (ZARVEL_TEST_DESKTOP_LANGUAGE
// names it, LANG and LANGUAGE or Windows' own setting make it so), a
// start speaks it with nothing chosen.
void LanguageTest::desktopLanguageIsSpoken() {
    const QString expected = qEnvironmentVariable("ZARVEL_TEST_DESKTOP_LANGUAGE");
    if (expected.isEmpty())
        QSKIP("run with the desktop in another language (tst_language_desktop)");
    // END stands for nothing chosen, as in the rows of languageOfAStart, so the desktop's language
    // decides.
    QCOMPARE(InstallStartLanguage(QStringLiteral("END")), expected);
    GuiFixture fx;
    WriteBytes(fx.iniPath(), kTwoGames);
    WindowDriver d(fx);
    d.Start();
    // Needed beside the next comparison, which would also hold for an untranslated menu because
    // translate falls back to "&File". The language named in the variable must therefore not be
    // English.
    QVERIFY(d.w->menuBar()->actions().first()->text() != QStringLiteral("&File"));
    QCOMPARE(d.w->menuBar()->actions().first()->text(),
             QCoreApplication::translate("zarvel::MenuBar", "&File"));
}

QTEST_MAIN(LanguageTest)
#include "tst_language.moc"
