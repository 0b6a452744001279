/*
 * Opens the dialog that adds or edits a game from the real main window, fills it in, and checks
 * what reached the catalogue, the preview picture and the recorded messages. Before each test a
 * fixture with a MAME path but no games is set up and the window is started; tests put games
 * straight into the catalogue where they need them. The dialogs are modal, so the code that works
 * one is handed over before the press that opens it, and the picker's is handed over from inside
 * the editor's.
 */
#include "shell/main_window.h"
#include "window_driver.h"

#include <QAccessible>
#include <QAction>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

using namespace zarvel;
using namespace zarvel::test;

class GameEditorTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void addsTextsExactlyAsTyped();
    void duplicateDirectory_data();
    void duplicateDirectory();
    void refusesTextsTheFileCannotHold_data();
    void refusesTextsTheFileCannotHold();
    void addWhileAnotherIsSelected();
    void editMode();
    void editOnlyThePreview();
    void previewChooser();
    void enterAndEscape();
    void keyPressesTheFocusedButton_data();
    void keyPressesTheFocusedButton();
    void pickerKeysAndOrder();
    void previewPixels();
    void directoryPicker();
    void pickerAfterFailedWalk();
    void controlsHaveAccessibleNames();

private:
    // Opens the editor with a command and runs act on it.
    void WithEditor(const char* command, std::function<void(QWidget*)> act) {
        // The handler runs while the press or trigger below is still under way, and act has to
        // leave the editor closed. The flag tells whether it ran, so a command that opens nothing
        // fails the test.
        bool opened = false;
        OnModal("frmAdd", [&](QWidget* d) {
            opened = true;
            act(d);
        });
        if (QString::fromLatin1(command).startsWith("cmd"))
            Child<QPushButton>(m_d->w.get(), command)->click();
        else
            m_d->w->findChild<QAction*>(QString::fromLatin1(command))->trigger();
        QVERIFY(opened);
    }
    // Replaces the whole text without going through the keyboard, so a test can put in what keys
    // would not give, such as a line break.
    static void Type(QWidget* d, const char* box, const QString& text) {
        Child<QLineEdit>(d, box)->setText(text);
    }
    static void Click(QWidget* d, const char* button) { Child<QPushButton>(d, button)->click(); }
    void Select(int row) {
        auto* list = Child<QTreeView>(m_d->w.get(), "lstGames");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(row, 0)).center());
    }
    // Writes the file under the fixture's host folder and returns its path as the program sees it
    // on drive C:. One colour fills the bitmap, so scaling cannot change the colour that the pixel
    // checks look for.
    QString Bitmap(const QString& name, QColor colour) {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(colour);
        image.save(m_fx->host(name), "BMP");
        return "C:\\" + name;
    }
    // Looks at the label as it is drawn, not at the pixmap it was given. The middle is worked out
    // from the grabbed image's own size, which may differ from the widget's on a scaled screen.
    QColor PictureCentre() {
        auto* picture = Child<QLabel>(m_d->w.get(), "imgGamePrev");
        const QImage shown = picture->grab().toImage();
        return shown.pixelColor(shown.width() / 2, shown.height() / 2);
    }
    QStringList Games() {
        QStringList out;
        Catalogue& c = m_d->w->session().catalogue();
        for (qsizetype i = 0; i < c.Count(); ++i)
            out << c.DescriptionAt(i) + "|" + c.DirectoryAt(i) + "|" + c.PreviewAt(i);
        return out;
    }

    std::unique_ptr<GuiFixture> m_fx;
    std::unique_ptr<WindowDriver> m_d;
};

// The ini names a MAME that is not on disk. Tests that need a working picker create the MAME
// folder and its MAME.EXE themselves; pickerAfterFailedWalk relies on their absence.
void GameEditorTest::init() {
    m_fx = std::make_unique<GuiFixture>();
    WriteBytes(m_fx->iniPath(), "[Setup]\r\nMAMEPath=C:\\MAME\\MAME.EXE\r\n");
    m_d = std::make_unique<WindowDriver>(*m_fx);
    m_d->Start();
}

void GameEditorTest::cleanup() {
    m_d.reset();
    m_fx.reset();
}

void GameEditorTest::addsTextsExactlyAsTyped() {
    WithEditor("cmdAdd", [&](QWidget* d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Add game"));
        QVERIFY(Child<QLineEdit>(d, "txtPath")->isEnabled());
        // The spaces at both ends, and the small letters of the directory, have to arrive in the
        // catalogue unchanged.
        Type(d, "txtDescription", " Pac-Man (Midway) ");
        Type(d, "txtPath", "pacman");
        Click(d, "cmdOk");
    });
    QCOMPARE(Games(), QStringList({" Pac-Man (Midway) |pacman|"}));
    QCOMPARE(m_d->w->EditMode(), GameEditorDialog::Adding);
    // The first game of an empty list is added and not selected.
    QVERIFY(!Child<QPushButton>(m_d->w.get(), "cmdRun")->isEnabled());
    QVERIFY(m_fx->messages.shown.isEmpty());
}

// An empty message stands for a game that is accepted. The check behaves as if the typed directory
// were raised to upper case and the stored one taken as it is, so "rockets" meets a stored
// "ROCKETS" but not a stored "rockets". A stored game without a description holds nothing back. An
// empty directory counts like any other, which is why its message begins with a space.
void GameEditorTest::duplicateDirectory_data() {
    QTest::addColumn<QString>("storedDescription");
    QTest::addColumn<QString>("storedDirectory");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("ROCKETS held back") << "Rockets"
                                       << "ROCKETS"
                                       << "rockets"
                                       << "ROCKETS is already on the list as Rockets";
    QTest::newRow("stored in lower case") << "Rockets"
                                          << "rockets"
                                          << "rockets"
                                          << "";
    QTest::newRow("stored without description") << ""
                                                << "ROCKETS"
                                                << "rockets"
                                                << "";
    QTest::newRow("empty directory held back") << "Blank"
                                               << ""
                                               << ""
                                               << " is already on the list as Blank";
    // The message is one sentence with the names put in: a name that holds
    // a place marker of its own stays as it is.
    QTest::newRow("names holding place markers") << "100%2 Fun %1"
                                                 << "PCT%1"
                                                 << "pct%1"
                                                 << "PCT%1 is already on the list as 100%2 Fun %1";
}

void GameEditorTest::duplicateDirectory() {
    QFETCH(QString, storedDescription);
    QFETCH(QString, storedDirectory);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    m_d->w->session().catalogue().AddGame(storedDescription, storedDirectory, "");
    bool stayedOpen = false;
    WithEditor("M_Edit(0)", [&](QWidget* d) {
        Type(d, "txtDescription", "New");
        Type(d, "txtPath", typed);
        Click(d, "cmdOk");
        // Ok closes the editor when it accepts the game. One that stayed open has to be cancelled
        // here, or the modal call would not come back.
        stayedOpen = d->isVisible();
        if (stayedOpen) {
            QCOMPARE(Child<QLineEdit>(d, "txtPath")->text(), typed); // the box keeps its text
            Click(d, "cmdCancel");
        }
    });
    if (message.isEmpty()) {
        QVERIFY(!stayedOpen);
        QVERIFY(m_fx->messages.shown.isEmpty());
        QCOMPARE(m_d->w->session().catalogue().Count(), 2);
    } else {
        QVERIFY(stayedOpen);
        QCOMPARE(m_fx->messages.texts(), QStringList({message}));
        QCOMPARE(m_fx->messages.shown[0].icon, MessageIcon::Exclamation);
        QCOMPARE(m_fx->messages.shown[0].title, QStringLiteral("Zarvel"));
        QCOMPARE(m_d->w->session().catalogue().Count(), 1);
    }
}

// A semicolon would be read as the end of a field and a line break as the end of the entry, so
// neither can be stored inside a text. In the last row the texts come to 490 + 4 + 30 = 524
// characters before any separators are counted.
void GameEditorTest::refusesTextsTheFileCannotHold_data() {
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("directory");
    QTest::addColumn<QString>("preview");
    QTest::newRow("separator in description") << "Color Computer 3 (NTSC; HD6309)"
                                              << "COCO3H"
                                              << "";
    QTest::newRow("separator in preview path") << "Game"
                                               << "GAME"
                                               << "C:\\a;b.bmp";
    QTest::newRow("line break") << "Two\nlines"
                                << "GAME"
                                << "";
    QTest::newRow("too long") << QString(490, u'x') << "GAME" << QString(30, u'p');
}

void GameEditorTest::refusesTextsTheFileCannotHold() {
    QFETCH(QString, description);
    QFETCH(QString, directory);
    QFETCH(QString, preview);
    WithEditor("cmdAdd", [&](QWidget* d) {
        Type(d, "txtDescription", description);
        Type(d, "txtPath", directory);
        Type(d, "txtPrev", preview);
        Click(d, "cmdOk");
        QVERIFY(d->isVisible());
        QCOMPARE(Child<QLineEdit>(d, "txtDescription")->text(), description);
        Click(d, "cmdCancel");
    });
    QCOMPARE(m_fx->messages.shown.size(), 1);
    QCOMPARE(m_fx->messages.shown[0].icon, MessageIcon::Stop);
    QCOMPARE(m_d->w->session().catalogue().Count(), 0);
}

void GameEditorTest::addWhileAnotherIsSelected() {
    m_d->w->session().catalogue().AddGame("Moon", "MOON", Bitmap("moon.bmp", Qt::blue));
    Select(0);
    QCOMPARE(PictureCentre(), QColor(Qt::blue));
    // The picture is wiped by hand so that the last check can tell a picture shown anew by Ok from
    // one that was never touched.
    Child<QLabel>(m_d->w.get(), "imgGamePrev")->setPixmap(QPixmap());
    WithEditor("cmdAdd", [&](QWidget* d) {
        Type(d, "txtDescription", "Asteroids");
        Type(d, "txtPath", "ASTEROID");
        Click(d, "cmdOk");
    });
    // Asteroids sorts before Moon and pushes it from index 0 to 1. The selection has to follow the
    // game, not the number.
    QCOMPARE(m_d->w->session().catalogue().SelectedDescription(), std::optional<QString>("Moon"));
    QCOMPARE(m_d->w->session().catalogue().SelectedIndex(), 1);
    QCOMPARE(PictureCentre(), QColor(Qt::blue)); // shown again by OK
}

void GameEditorTest::editMode() {
    m_d->w->session().catalogue().AddGame("Alpha", "ALPHA", "C:\\a.bmp");
    m_d->w->session().catalogue().AddGame("bravo", "BRAVO", "");
    Select(0);
    m_fx->messages.shown.clear();
    WithEditor("cmdEdit", [&](QWidget* d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Edit game"));
        QCOMPARE(Child<QLineEdit>(d, "txtDescription")->text(), QStringLiteral("Alpha"));
        QCOMPARE(Child<QLineEdit>(d, "txtPath")->text(), QStringLiteral("ALPHA"));
        QCOMPARE(Child<QLineEdit>(d, "txtPrev")->text(), QStringLiteral("C:\\a.bmp"));
        QVERIFY(!Child<QLineEdit>(d, "txtPath")->isEnabled());
        QVERIFY(!Child<QPushButton>(d, "cmdBrowse")->isEnabled());
        // In sorted order zulu would come after bravo, so an edit that sorted again would change
        // the order and the index checked below.
        Type(d, "txtDescription", "zulu");
        Type(d, "txtPrev", "");
        Click(d, "cmdOk");
    });
    QCOMPARE(m_d->w->EditMode(), GameEditorDialog::Editing);
    // The entry keeps its place until the next start.
    QCOMPARE(Games(), QStringList({"zulu|ALPHA|", "bravo|BRAVO|"}));
    QCOMPARE(m_d->w->session().catalogue().SelectedIndex(), 0);
}

void GameEditorTest::editOnlyThePreview() {
    m_d->w->session().catalogue().AddGame("Game", "GAME", Bitmap("red.bmp", Qt::red));
    Select(0);
    QCOMPARE(PictureCentre(), QColor(Qt::red));
    const QString green = Bitmap("green.bmp", Qt::green);
    WithEditor("M_Edit(1)", [&](QWidget* d) {
        // The path alone changes, and the picture has to follow without a new selection. The empty
        // path further down clears it and must not bring up the message about a missing preview.
        Type(d, "txtPrev", green);
        Click(d, "cmdOk");
    });
    QCOMPARE(PictureCentre(), QColor(Qt::green));
    WithEditor("cmdEdit", [&](QWidget* d) {
        Type(d, "txtPrev", "");
        Click(d, "cmdOk");
    });
    QVERIFY(Child<QLabel>(m_d->w.get(), "imgGamePrev")->pixmap().isNull());
    QCOMPARE(m_fx->messages.shown.size(), 0);
}

void GameEditorTest::previewChooser() {
    // The answers are used in turn: the first browse is cancelled and leaves the box alone, the
    // second puts its path there. The request examined below is the cancelled one, so its initial
    // file name is still OLD.BMP.
    m_fx->chooser.answers = {std::nullopt, QString("C:\\PICS\\NEW.BMP")};
    WithEditor("cmdAdd", [&](QWidget* d) {
        Type(d, "txtPrev", "C:\\PICS\\OLD.BMP");
        Click(d, "cmdPictBrowse");
        QCOMPARE(Child<QLineEdit>(d, "txtPrev")->text(), QStringLiteral("C:\\PICS\\OLD.BMP"));
        Click(d, "cmdPictBrowse");
        QCOMPARE(Child<QLineEdit>(d, "txtPrev")->text(), QStringLiteral("C:\\PICS\\NEW.BMP"));
        Click(d, "cmdCancel");
    });
    const FileChooserOptions& asked = m_fx->chooser.asked[0];
    QCOMPARE(asked.title, QStringLiteral("Preview file"));
    QCOMPARE(asked.filter, QStringLiteral("Bitmap (*.bmp)"));
    QCOMPARE(asked.defaultExtension, QStringLiteral("bmp"));
    QCOMPARE(asked.initialFileName, QStringLiteral("C:\\PICS\\OLD.BMP"));
    QVERIFY(asked.hideReadOnly);
    QCOMPARE(m_d->w->session().catalogue().Count(), 0); // Cancel changes nothing
}

void GameEditorTest::enterAndEscape() {
    WithEditor("cmdAdd", [&](QWidget* d) {
        Type(d, "txtDescription", "Enter");
        Type(d, "txtPath", "ENTER");
        // Enter in a text box counts as Ok and Escape as Cancel: the first round adds a game, and
        // after the second the count is still 1.
        QTest::keyClick(Child<QLineEdit>(d, "txtPrev"), Qt::Key_Return);
    });
    QCOMPARE(m_d->w->session().catalogue().Count(), 1);
    WithEditor("cmdAdd", [&](QWidget* d) {
        Type(d, "txtDescription", "Escape");
        QTest::keyClick(Child<QLineEdit>(d, "txtDescription"), Qt::Key_Escape);
    });
    QCOMPARE(m_d->w->session().catalogue().Count(), 1);
}

// The last three columns are what the key must cause: how many games are added, whether the picker
// opens, and how often the file chooser is asked. Enter in a text box means Ok, so the rows for
// Cancel and the browse buttons show that a focused button takes the key for itself.
void GameEditorTest::keyPressesTheFocusedButton_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("added");
    QTest::addColumn<bool>("pickerOpened");
    QTest::addColumn<int>("chooserAsked");
    QTest::newRow("Enter on Cancel") << "cmdCancel" << int(Qt::Key_Return) << 0 << false << 0;
    QTest::newRow("Space on Cancel") << "cmdCancel" << int(Qt::Key_Space) << 0 << false << 0;
    QTest::newRow("Enter on OK") << "cmdOk" << int(Qt::Key_Return) << 1 << false << 0;
    QTest::newRow("keypad Enter on OK") << "cmdOk" << int(Qt::Key_Enter) << 1 << false << 0;
    QTest::newRow("Enter on the directory ...")
        << "cmdBrowse" << int(Qt::Key_Return) << 0 << true << 0;
    QTest::newRow("Enter on the preview ...")
        << "cmdPictBrowse" << int(Qt::Key_Return) << 0 << false << 1;
}

void GameEditorTest::keyPressesTheFocusedButton() {
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(int, added);
    QFETCH(bool, pickerOpened);
    QFETCH(int, chooserAsked);
    bool picker = false;
    WithEditor("cmdAdd", [&](QWidget* d) {
        Type(d, "txtDescription", "Typed");
        Type(d, "txtPath", "TYPED");
        // The picker's handler is set just for the row that expects it. It has to be there before
        // the key is sent, because the picker is modal and opens inside keyClick.
        if (pickerOpened) {
            OnModal("frmDir", [&](QWidget* p) {
                picker = true;
                QTest::keyClick(p, Qt::Key_Escape); // Esc closes it like Cancel
            });
        }
        auto* b = Child<QPushButton>(d, button.toLatin1().constData());
        b->setFocus();
        QTest::keyClick(b, Qt::Key(key));
        if (d->isVisible()) // a browse button leaves the editor open
            Click(d, "cmdCancel");
    });
    QCOMPARE(m_d->w->session().catalogue().Count(), added);
    QCOMPARE(picker, pickerOpened);
    QCOMPARE(Child<QLineEdit>(m_d->w.get(), "txtPath"), nullptr); // the editor is gone
    QCOMPARE(m_fx->chooser.asked.size(), chooserAsked);
}

void GameEditorTest::pickerKeysAndOrder() {
    // The picker sorts as the main list does ("A_B" before "AB", since "_"
    // folds below the letters), Enter in its list closes nothing, and Enter
    // on a focused Cancel cancels.
    for (const char* d : {"MAME/AB", "MAME/a_b", "MAME/Ab1"})
        QDir().mkpath(m_fx->host(d));
    // Without a MAME in place the picker would come up with an empty list and a message about the
    // installation, as pickerAfterFailedWalk shows.
    WriteBytes(m_fx->host("MAME/MAME.EXE"), "");
    QStringList listed;
    bool openAfterEnter = false;
    WithEditor("cmdAdd", [&](QWidget* d) {
        Type(d, "txtPath", "KEEP");
        OnModal("frmDir", [&](QWidget* picker) {
            auto* list = Child<QListWidget>(picker, "lstGameDir");
            for (int i = 0; i < list->count(); ++i)
                listed << list->item(i)->text();
            // A folder is selected before Cancel, so KEEP staying in the box shows that the
            // selection was dropped.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(list->item(0)).center());
            QTest::keyClick(list, Qt::Key_Return);
            openAfterEnter = picker->isVisible();
            auto* cancel = Child<QPushButton>(picker, "cmdCancel");
            cancel->setFocus();
            QTest::keyClick(cancel, Qt::Key_Return);
        });
        Click(d, "cmdBrowse");
        QCOMPARE(Child<QLineEdit>(d, "txtPath")->text(), QStringLiteral("KEEP"));
        Click(d, "cmdCancel");
    });
    QVERIFY(openAfterEnter);
    // Added after the picker has closed, since it leaves out folders that are already on the list.
    // They go in unsorted. In lower case "_" (0x5F) comes before "b" (0x62), which gives A_B, AB,
    // AB1; in upper case "B" is 0x42 and A_B would come last.
    m_d->w->session().catalogue().AddGame("AB", "AB", "");
    m_d->w->session().catalogue().AddGame("A_B", "A_B", "");
    m_d->w->session().catalogue().AddGame("AB1", "AB1", "");
    QStringList main;
    for (qsizetype i = 0; i < m_d->w->session().catalogue().Count(); ++i)
        main << m_d->w->session().catalogue().DescriptionAt(i);
    QCOMPARE(listed, main);
}

void GameEditorTest::previewPixels() {
    // A real small BMP is scaled up to fill the picture box as far as its
    // proportions allow, centred; a damaged file gives the message and
    // keeps the picture.
    m_d->w->session().catalogue().AddGame("A good one", "GOOD",
                                          Bitmap("good.bmp", QColor(200, 30, 40)));
    WriteBytes(m_fx->host("bad.bmp"), "BM this is not a bitmap");
    m_d->w->session().catalogue().AddGame("Broken", "BROKEN", "C:\\bad.bmp");
    m_d->w->session().catalogue().AddGame("Missing", "MISSING", "C:\\nowhere\\gone.bmp");
    Select(0);
    QCOMPARE(PictureCentre(), QColor(200, 30, 40));
    auto* box = Child<QLabel>(m_d->w.get(), "imgGamePrev");
    const QSize shown = box->pixmap().deviceIndependentSize().toSize();
    QCOMPARE(shown.width(), shown.height()); // square, as the bitmap
    QCOMPARE(shown.height(), std::min(box->width(), box->height()));
    const QImage edge = box->grab().toImage();
    // The square picture reaches the two sides that lie closer together, and the point is one
    // pixel in from one of them. In a box 100 wide and 160 high the picture would run from y = 30
    // to 130, and the point would be (1, 80).
    const QPoint edgeMiddle =
        edge.width() <= edge.height() ? QPoint(1, edge.height() / 2) : QPoint(edge.width() / 2, 1);
    QCOMPARE(edge.pixelColor(edgeMiddle), QColor(200, 30, 40));
    // One file is damaged and the other does not exist; both must give the same message and leave
    // the first game's picture standing.
    Select(1);
    Select(2);
    QCOMPARE(m_fx->messages.texts(),
             QStringList({"Game preview not found.", "Game preview not found."}));
    QCOMPARE(m_fx->messages.shown[0].icon, MessageIcon::Stop);
    QCOMPARE(PictureCentre(), QColor(200, 30, 40));
}

void GameEditorTest::directoryPicker() {
    for (const char* d : {"MAME/ABC", "MAME/xyz", "MAME/.hidden"})
        QDir().mkpath(m_fx->host(d));
    WriteBytes(m_fx->host("MAME/MAME.EXE"), "");
    WriteBytes(m_fx->host("MAME/README.TXT"), "");
    m_d->w->session().catalogue().AddGame("", "ABC",
                                          ""); // held back by the picker, not by Auto Scan
    QStringList listed;
    bool okAtFirst = true;
    WithEditor("cmdAdd", [&](QWidget* d) {
        OnModal("frmDir", [&](QWidget* picker) {
            auto* list = Child<QListWidget>(picker, "lstGameDir");
            for (int i = 0; i < list->count(); ++i)
                listed << list->item(i)->text();
            // Read before a folder is chosen, while there is nothing that Ok could take.
            okAtFirst = Child<QPushButton>(picker, "cmdOk")->isEnabled();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(list->item(0)).center());
            Click(picker, "cmdOk");
        });
        Click(d, "cmdBrowse");
        QCOMPARE(Child<QLineEdit>(d, "txtPath")->text(), QStringLiteral("XYZ"));
        Click(d, "cmdCancel");
    });
    // Of what lies in the MAME folder only xyz is offered, in capitals: ABC is on the list
    // already, .hidden is skipped, and MAME.EXE and README.TXT are no folders.
    QCOMPARE(listed, QStringList({"XYZ"}));
    QVERIFY(!okAtFirst);

    // Auto Scan adds ABC beside the stored entry for the same folder, because that entry has no
    // description; the picker above left the folder out. The result is waited for, as the scan may
    // finish after the click returns.
    m_d->w->session().catalogue().Clear();
    m_d->w->session().catalogue().AddGame("", "ABC", "");
    Child<QPushButton>(m_d->w.get(), "cmdAuto")->click();
    QTRY_COMPARE(Games(), QStringList({"|ABC|", "ABC|ABC|", "XYZ|XYZ|"}));
}

void GameEditorTest::pickerAfterFailedWalk() {
    bool listEmpty = false;
    WithEditor("cmdAdd", [&](QWidget* d) {
        Type(d, "txtPath", "KEEP");
        OnModal("frmDir", [&](QWidget* picker) {
            // No MAME folder exists in this fixture. The picker opens all the same, so this
            // handler runs and has to cancel it, and the directory typed earlier must survive.
            listEmpty = Child<QListWidget>(picker, "lstGameDir")->count() == 0;
            Click(picker, "cmdCancel");
        });
        Click(d, "cmdBrowse");
        QCOMPARE(Child<QLineEdit>(d, "txtPath")->text(), QStringLiteral("KEEP"));
        Click(d, "cmdCancel");
    });
    QVERIFY(listEmpty);
    QCOMPARE(m_fx->messages.texts(), QStringList({"Incorrect MAME installation."}));
}

void GameEditorTest::controlsHaveAccessibleNames() {
    // Text boxes are named by their labels' captions, buttons by theirs.
    const QMap<QString, QString> expected = {
        {"txtDescription", "Description:"},
        {"txtPath", "Directory:"},
        {"txtPrev", "Preview path:"},
        {"cmdOk", "Ok"},
        {"cmdCancel", "Cancel"},
    };
    WithEditor("cmdAdd", [&](QWidget* d) {
        for (auto it = expected.begin(); it != expected.end(); ++it) {
            QWidget* widget = d->findChild<QWidget*>(it.key());
            // Checked before use, so a control that cannot be found gives a failure with its name
            // in place of a crash on the next line.
            QVERIFY2(widget, qPrintable(it.key()));
            QCOMPARE(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name),
                     it.value());
        }
        for (const char* browse : {"cmdBrowse", "cmdPictBrowse"})
            QVERIFY(!QAccessible::queryAccessibleInterface(Child<QPushButton>(d, browse))
                         ->text(QAccessible::Name)
                         .isEmpty());
        Click(d, "cmdCancel");
    });
}

QTEST_MAIN(GameEditorTest)
#include "tst_game_editor.moc"
