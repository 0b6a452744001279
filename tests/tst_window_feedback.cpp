// The main window for a collection of thousands: room to grow and a kept
// place, the status bar, the focus after each command, Undo of a delete,
// and MAME's reports that outlive the dialogs open when they came.

#include "platform/translations.h"
#include "shell/about_dialog.h"
#include "shell/help_window.h"
#include "shell/main_window.h"
#include "shell/window_state.h"
#include "ui/qt_services.h"
#include "window_driver.h"

#include <QAction>
#include <QDesktopServices>
#include <QDialog>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTest>
#include <QTextBrowser>
#include <QTreeView>
#include <QUrl>
#include <QWindow>

using namespace zarvel;
using namespace zarvel::test;

Q_DECLARE_METATYPE(QList<zarvel::ScreenArea>)

namespace {

const QByteArray kThreeGames = "[Setup]\r\nMAMEPath=C:\\MAME\\MAME.EXE\r\n"
                               "[Games]\r\nITEM0=Alpha;ALPHA;C:\\A.BMP\r\n"
                               "ITEM1=Bravo;BRAVO;\r\nITEM2=Charlie;CHARLIE;\r\nITEM3=END\r\n";

// Two runs of paragraphs for each system, in either order, among others.
const QString kSystemsGuide =
    "# Help\n\n**On** its own.\n\n**On Linux**, A.\n\n**On Windows**, B.\n\n"
    "Between.\n\n**On Windows**, C.\n\n**On Linux**, D.\n\nEnd.\n";

// Takes the links the program opens in the system's programs.
class LinkOpener : public QObject {
    Q_OBJECT
public slots:
    void Open(const QUrl& url) { opened << url; }

public:
    QList<QUrl> opened;
};

// Gathers what a widget is asked to paint.
class PaintRecorder : public QObject {
    Q_OBJECT
public:
    QRegion painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        return QObject::eventFilter(watched, event);
    }
};

QByteArray ManyGames(int count) {
    QByteArray ini = "[Setup]\r\nMAMEPath=C:\\MAME\\MAME.EXE\r\n[Games]\r\n";
    for (int i = 0; i < count; ++i)
        ini +=
            QStringLiteral("ITEM%1=Game %2;G%2;\r\n").arg(i).arg(i, 4, 10, QChar('0')).toLatin1();
    return ini + QStringLiteral("ITEM%1=END\r\n").arg(count).toLatin1();
}

} // namespace

class WindowFeedbackTest : public QObject {
    Q_OBJECT
public:
    // The tests' screens, given to the offscreen platform.
    static void initMain() { UseTestScreens(); }

private slots:
    void cleanup() {
        m_d.reset();
        m_fx.reset();
    }
    void sizePlaceAndMaximisedAreKept();
    void placeOnScreens_data();
    void placeOnScreens();
    void keptPlaceIsBroughtOntoTheScreen_data();
    void keptPlaceIsBroughtOntoTheScreen();
    void selectedGameIsSelectedAtTheNextStart();
    void focusReturnsToTheListAfterEachDialog_data();
    void focusReturnsToTheListAfterEachDialog();
    void focusIsInTheListAfterTheFirstStartsSetup();
    void menusOpenWithTheirAccessKeys();
    void undoBringsDeletedGamesBack();
    void statusBarCountsAndTells();
    void helpTellsEveryCommand_data();
    void helpTellsEveryCommand();
    void helpPutsThisSystemFirst_data();
    void helpPutsThisSystemFirst();
    void aboutBoxGivesTheSettingsFileWhole();
    void previewWithoutPictureSaysSo();
    void reportOutlivesADialogOpenWhenItCame();
    void marksOfEveryGameRepaintTheRowsInView_data();
    void marksOfEveryGameRepaintTheRowsInView();

private:
    void Start(const QByteArray& ini = kThreeGames) {
        if (!m_fx) {
            m_fx = std::make_unique<GuiFixture>();
            WriteBytes(m_fx->iniPath(), ini);
        }
        m_d = std::make_unique<WindowDriver>(*m_fx);
        m_d->Start();
    }
    void Restart() {
        m_d->w->ShutDown();
        QVERIFY(!m_d->w->isVisible());
        m_d.reset();
        Start();
    }
    QTreeView* List() { return Child<QTreeView>(m_d->w.get(), "lstGames"); }
    int SelectedRow() {
        const QModelIndexList rows = List()->selectionModel()->selectedRows();
        return rows.isEmpty() ? -1 : rows.first().row();
    }
    void ClickRow(int row) {
        // As a user does: brought into view, then clicked.
        List()->scrollTo(List()->model()->index(row, 0));
        const QRect rect = List()->visualRect(List()->model()->index(row, 0));
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, rect.center());
    }
    QString Count() { return Child<QLabel>(m_d->w.get(), "lblGameCount")->text(); }
    QString Status() { return m_d->w->statusBar()->currentMessage(); }
    QStringList Games() {
        QStringList out;
        for (qsizetype i = 0; i < m_d->w->session().catalogue().Count(); ++i)
            out << m_d->w->session().catalogue().DescriptionAt(i) + u'|' +
                       m_d->w->session().catalogue().DirectoryAt(i) + u'|' +
                       m_d->w->session().catalogue().PreviewAt(i);
        return out;
    }

    std::unique_ptr<GuiFixture> m_fx;
    std::unique_ptr<WindowDriver> m_d;
};

void WindowFeedbackTest::sizePlaceAndMaximisedAreKept() {
    if (WithoutTestScreens())
        QSKIP("the tests' 1280 x 1024 screen is not given under Wine");
    Start();
    const QSize designed = m_d->w->size();
    QVERIFY(m_d->w->minimumSize().width() <= designed.width());
    // The window grows: the room goes to the list; the preview keeps its
    // width, and its height grows with the history's under it: the picture
    // takes the larger share (3 to 2), since at the preview's width a much
    // taller picture would mostly stay empty while the history shows more
    // lines.
    const QSize listBefore = List()->size();
    auto* preview = Child<QLabel>(m_d->w.get(), "imgGamePrev");
    auto* history = Child<QWidget>(m_d->w.get(), "fraHistory");
    const QSize previewBefore = preview->size();
    const int historyBefore = history->height();
    // Grown where it still lies on the screen (a first window may take three
    // quarters of its width), so that the place kept is the place given.
    m_d->w->setGeometry(10, 50, designed.width() + 300, designed.height() + 200);
    QVERIFY(m_d->w->screen()->availableGeometry().contains(m_d->w->frameGeometry()));
    QTRY_VERIFY(List()->width() >= listBefore.width() + 300);
    QVERIFY(List()->height() > listBefore.height() + 150);
    QCOMPARE(preview->width(), previewBefore.width());
    QVERIFY(preview->height() + history->height() > previewBefore.height() + historyBefore + 150);
    QVERIFY(preview->height() - previewBefore.height() > history->height() - historyBefore);
    QVERIFY(history->height() > historyBefore);
    // The user widens the preview by dragging the splitter's handle.
    auto* split = Child<QSplitter>(m_d->w.get(), "splMain");
    const QList<int> before = split->sizes();
    QSplitterHandle* handle = split->handle(1);
    const QPoint grip = handle->rect().center();
    QTest::mousePress(handle, Qt::LeftButton, {}, grip);
    QTest::mouseMove(handle, grip - QPoint(120, 0));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, grip - QPoint(120, 0));
    QTRY_COMPARE(split->sizes()[1], before[1] + 120);
    const QList<int> dragged = split->sizes();
    // And gives the history more room by dragging the boundary under the
    // picture up.
    auto* pictureAndText = Child<QSplitter>(m_d->w.get(), "splPreview");
    const QList<int> keptBefore = pictureAndText->sizes();
    QSplitterHandle* boundary = pictureAndText->handle(1);
    const QPoint hold = boundary->rect().center();
    QTest::mousePress(boundary, Qt::LeftButton, {}, hold);
    QTest::mouseMove(boundary, hold - QPoint(0, 40));
    QTest::mouseRelease(boundary, Qt::LeftButton, {}, hold - QPoint(0, 40));
    QTRY_COMPARE(pictureAndText->sizes()[1], keptBefore[1] + 40);
    const QList<int> draggedPreview = pictureAndText->sizes();
    const QRect grown = m_d->w->geometry();

    Restart();
    QCOMPARE(m_d->w->geometry(), grown);
    QCOMPARE(Child<QSplitter>(m_d->w.get(), "splMain")->sizes(), dragged);
    QTRY_COMPARE(Child<QSplitter>(m_d->w.get(), "splPreview")->sizes(), draggedPreview);
    QVERIFY(!m_d->w->isMaximized());
    QVERIFY(ReadBytes(m_fx->iniPath()).contains("[Window]\r\n"));
    // A damaged boundary is passed over: the picture and the history share
    // the room as at a start that kept none.
    const auto startWithPreviewSplit = [&](const QByteArray& line) {
        m_d->w->ShutDown();
        m_d.reset();
        QByteArray ini = ReadBytes(m_fx->iniPath());
        const qsizetype at = ini.indexOf("PreviewSplit=");
        QVERIFY(at >= 0);
        WriteBytes(m_fx->iniPath(), ini.replace(at, ini.indexOf("\r\n", at) + 2 - at, line));
        Start();
    };
    startWithPreviewSplit({});
    const QList<int> unkept = Child<QSplitter>(m_d->w.get(), "splPreview")->sizes();
    QVERIFY(unkept != draggedPreview);
    for (const char* damaged :
         {"PreviewSplit=abc\r\n", "PreviewSplit=0,300\r\n", "PreviewSplit=240\r\n",
          "PreviewSplit=1,2,3\r\n", "PreviewSplit=-5,200\r\n", "PreviewSplit=9e9,1\r\n",
          "PreviewSplit\r\n"}) {
        startWithPreviewSplit(damaged);
        QCOMPARE(Child<QSplitter>(m_d->w.get(), "splPreview")->sizes(), unkept);
    }
    QCOMPARE(m_d->w->geometry(), grown);

    m_d->w->showMaximized();
    QTRY_VERIFY(m_d->w->isMaximized());
    Restart();
    QVERIFY(m_d->w->isMaximized());
    // What is kept of a maximised window is the size it comes back to.
    Restart();
    const QByteArray saved = ReadBytes(m_fx->iniPath());
    QVERIFY(saved.contains("Maximized=1\r\n"));
    QVERIFY2(saved.contains(QStringLiteral("Width=%1\r\nHeight=%2\r\n")
                                .arg(grown.width())
                                .arg(grown.height())
                                .toLatin1()),
             saved.constData());
}

void WindowFeedbackTest::placeOnScreens_data() {
    QTest::addColumn<QRect>("kept");
    QTest::addColumn<qreal>("keptScale");
    QTest::addColumn<QList<ScreenArea>>("screens");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QRect>("placed");
    // A 1280 x 1024 screen with a task bar along its bottom and a
    // 1920 x 1080 one to its right.
    const QList<ScreenArea> two = {{{0, 0, 1280, 1024}, {0, 0, 1280, 984}, 1},
                                   {{1280, 0, 1920, 1080}, {1280, 0, 1920, 1080}, 1}};
    const QRect inside(100, 80, 900, 700);
    QTest::newRow("same scale, fits") << inside << 1.0 << two << QMargins() << inside;
    QTest::newRow("no scale kept (an older file), fits")
        << inside << 0.0 << two << QMargins() << inside;
    QTest::newRow("on the second screen")
        << QRect(1500, 60, 1200, 800) << 1.0 << two << QMargins() << QRect(1500, 60, 1200, 800);
    QTest::newRow("larger than the screen: shrunk and moved inside")
        << QRect(-50, -40, 1600, 1300) << 1.0 << two << QMargins() << QRect(0, 0, 1280, 984);
    QTest::newRow("no scale kept, larger than the screen")
        << QRect(-400, 100, 2200, 1700) << 0.0 << two << QMargins() << QRect(0, 0, 1280, 984);
    QTest::newRow("off every screen: onto the first")
        << QRect(5000, 3000, 800, 600) << 1.0 << two << QMargins() << QRect(480, 384, 800, 600);
    QTest::newRow("past the second screen's right edge")
        << QRect(2600, 100, 800, 600) << 1.0 << two << QMargins() << QRect(2400, 100, 800, 600);
    QTest::newRow("larger than the screen, with its frame")
        << QRect(-50, -40, 1600, 1300) << 1.0 << two << QMargins(2, 30, 2, 2)
        << QRect(2, 30, 1276, 952);
    // 2560 x 2048 device pixels at 2x and at 1x.
    const QList<ScreenArea> at2 = {{{0, 0, 1280, 1024}, {0, 0, 1280, 1024}, 2}};
    const QList<ScreenArea> at1 = {{{0, 0, 2560, 2048}, {0, 0, 2560, 2048}, 1}};
    QTest::newRow("kept at 1x, back at 2x")
        << QRect(200, 100, 2200, 1700) << 1.0 << at2 << QMargins() << QRect(100, 50, 1100, 850);
    QTest::newRow("kept at 2x, back at 1x")
        << QRect(100, 50, 1100, 850) << 2.0 << at1 << QMargins() << QRect(200, 100, 2200, 1700);
    // 1920 x 1080 device pixels at 1.5x.
    const QList<ScreenArea> at15 = {{{0, 0, 1280, 720}, {0, 0, 1280, 680}, 1.5}};
    QTest::newRow("kept at 1x, back at 1.5x")
        << QRect(360, 150, 1200, 780) << 1.0 << at15 << QMargins() << QRect(240, 100, 800, 520);
    QTest::newRow("kept at 1x, back at 1.5x, larger than the screen")
        << QRect(0, 0, 1920, 1040) << 1.0 << at15 << QMargins() << QRect(0, 0, 1280, 680);
    // Windows keeps a screen's corner in device pixels whatever its scale.
    const QList<ScreenArea> secondAt2 = {{{0, 0, 1280, 1024}, {0, 0, 1280, 984}, 1},
                                         {{1280, 0, 960, 540}, {1280, 0, 960, 540}, 2}};
    QTest::newRow("second screen now at 2x") << QRect(1400, 100, 1600, 800) << 1.0 << secondAt2
                                             << QMargins() << QRect(1340, 50, 800, 400);
}

// A kept place comes back in the same device pixels on the screen it lands
// on, never larger than that screen's available area and never off it.
void WindowFeedbackTest::placeOnScreens() {
    QFETCH(QRect, kept);
    QFETCH(qreal, keptScale);
    QFETCH(QList<ScreenArea>, screens);
    QFETCH(QMargins, frame);
    QFETCH(QRect, placed);
    QCOMPARE(PlaceOnScreens(kept, keptScale, screens, 0, frame), placed);
}

void WindowFeedbackTest::keptPlaceIsBroughtOntoTheScreen_data() {
    QTest::addColumn<QByteArray>("window");
    QTest::addColumn<bool>("maximised");
    QTest::addColumn<QSize>("size"); // before it is fitted to the screen
    QTest::newRow("off the screen")
        << QByteArray("Left=5000\r\nTop=4000\r\nWidth=1000\r\nHeight=700\r\n") << false
        << QSize(1000, 700);
    QTest::newRow("larger than the screen")
        << QByteArray("Left=-300\r\nTop=-200\r\nWidth=5000\r\nHeight=4000\r\nScale=1\r\n") << false
        << QSize(5000, 4000);
    QTest::newRow("kept at half this scale")
        << QByteArray("Left=20\r\nTop=10\r\nWidth=2200\r\nHeight=1700\r\nScale=0.5\r\n") << false
        << QSize(1100, 850);
    QTest::newRow("maximised, larger than the screen")
        << QByteArray("Left=100\r\nTop=100\r\nWidth=5000\r\nHeight=4000\r\nMaximized=1\r\n") << true
        << QSize(5000, 4000);
}

// A kept place that is off the screen or larger than it is brought onto
// the screen; a maximised window stays maximised.
void WindowFeedbackTest::keptPlaceIsBroughtOntoTheScreen() {
    QFETCH(QByteArray, window);
    QFETCH(bool, maximised);
    QFETCH(QSize, size);
    m_fx = std::make_unique<GuiFixture>();
    WriteBytes(m_fx->iniPath(), kThreeGames + "[Window]\r\n" + window);
    Start();
    MainWindow& w = *m_d->w;
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(w.isMaximized(), maximised);
    // Its frame, title bar included, inside the screen's available area.
    const QMargins margins = w.windowHandle()->frameMargins();
    const QRect normal = maximised ? w.normalGeometry() : w.geometry();
    const QRect frame = normal.marginsAdded(margins);
    QVERIFY2(room.contains(frame), qPrintable(QStringLiteral("%1,%2 %3 x %4 on %5 x %6")
                                                  .arg(frame.x())
                                                  .arg(frame.y())
                                                  .arg(frame.width())
                                                  .arg(frame.height())
                                                  .arg(room.width())
                                                  .arg(room.height())));
    // Not the first start's size: the kept size, as far as it fits.
    QCOMPARE(normal.size(), size.boundedTo(room.marginsRemoved(margins).size()));
    // The scale is kept with the place.
    Restart();
    QVERIFY(ReadBytes(m_fx->iniPath()).contains("Scale=1\r\n"));
}

void WindowFeedbackTest::selectedGameIsSelectedAtTheNextStart() {
    QByteArray ini = "[Setup]\r\nMAMEPath=C:\\MAME\\MAME.EXE\r\n[Games]\r\n";
    for (int i = 0; i < 300; ++i)
        ini +=
            QStringLiteral("ITEM%1=Game %2;G%2;\r\n").arg(i).arg(i, 3, 10, QChar(u'0')).toLatin1();
    ini += "ITEM300=END\r\n";
    m_fx = std::make_unique<GuiFixture>();
    WriteBytes(m_fx->iniPath(), ini);
    Start();
    List()->setFocus();
    QTest::keyClick(List(), Qt::Key_End);
    QTest::keyClick(List(), Qt::Key_Up);
    QCOMPARE(SelectedRow(), 298);
    Restart();
    QCOMPARE(SelectedRow(), 298);
    QVERIFY(Child<QPushButton>(m_d->w.get(), "cmdRun")->isEnabled());
    const QRect row = List()->visualRect(List()->model()->index(298, 0));
    // Scrolled into view (its columns may be wider than the list).
    QVERIFY(row.top() >= 0 && row.bottom() < List()->viewport()->height());
}

void WindowFeedbackTest::focusReturnsToTheListAfterEachDialog_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("game editor") << "M_Edit(1)"
                                 << "frmAdd";
    QTest::newRow("default options") << "M_File(1)"
                                     << "frmOptions";
    QTest::newRow("setup") << "M_File(0)"
                           << "frmSetup";
    QTest::newRow("find") << "M_EditFind"
                          << "frmFind";
    QTest::newRow("about") << "M_Help(0)"
                           << "frmAbout";
    QTest::newRow("add, then cancel") << "M_Edit(0)"
                                      << "frmAdd";
}

void WindowFeedbackTest::focusReturnsToTheListAfterEachDialog() {
    QFETCH(QString, action);
    QFETCH(QString, dialog);
    Start();
    ClickRow(0);
    // The focus is on a button, as after the last command's click.
    Child<QPushButton>(m_d->w.get(), "cmdAuto")->setFocus();
    const QFont listFont = List()->font(),
                buttonFont = Child<QPushButton>(m_d->w.get(), "cmdRun")->font();
    bool icon = false;
    OnModal(dialog, [&icon](QWidget* d) {
        icon = !d->windowIcon().isNull();
        QTest::keyClick(d, Qt::Key_Escape);
    });
    m_d->w->findChild<QAction*>(action)->trigger();
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QVERIFY(icon);
    // The dialog fitted its own captions: the window reads as before.
    QCOMPARE(List()->font(), listFont);
    QCOMPARE(Child<QPushButton>(m_d->w.get(), "cmdRun")->font(), buttonFont);
    // The window manager gives the window back its activation; its focus
    // is in the list.
    m_d->w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_d->w.get()));
    QCOMPARE(QApplication::focusWidget(), List());
    // Down moves in the list, not among the buttons.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(SelectedRow(), 1);
}

void WindowFeedbackTest::focusIsInTheListAfterTheFirstStartsSetup() {
    m_fx = std::make_unique<GuiFixture>();
    WriteBytes(m_fx->iniPath(),
               "[Games]\r\nITEM0=Alpha;ALPHA;\r\nITEM1=Bravo;BRAVO;\r\nITEM2=END\r\n");
    OnModal("frmSetup", [](QWidget* d) { QTest::keyClick(d, Qt::Key_Escape); });
    Start();
    QCOMPARE(QApplication::focusWidget(), List());
    QTest::keyClick(List(), Qt::Key_Down); // the arrows act in the list
    QVERIFY(SelectedRow() >= 0);
}

void WindowFeedbackTest::menusOpenWithTheirAccessKeys() {
    Start();
    // No button shares an access key with a menu.
    QSet<QChar> menuKeys;
    for (QAction* menu : m_d->w->menuBar()->actions())
        menuKeys << menu->text().at(menu->text().indexOf(u'&') + 1).toLower();
    QCOMPARE(menuKeys, QSet<QChar>({u'f', u'e', u'v', u'h'}));
    for (QPushButton* button : m_d->w->findChildren<QPushButton*>()) {
        const qsizetype amp = button->text().indexOf(u'&');
        if (amp >= 0)
            QVERIFY2(!menuKeys.contains(button->text().at(amp + 1).toLower()),
                     qPrintable(button->text()));
    }
    // Alt+E opens the Edit menu at once.
    auto* edit = m_d->w->findChild<QMenu*>("mnuEdit(0)");
    QTest::keyClick(m_d->w.get(), Qt::Key_E, Qt::AltModifier);
    QTRY_VERIFY(edit->isVisible());
    QTest::keyClick(edit, Qt::Key_Escape);
    QTRY_VERIFY(!edit->isVisible());
}

void WindowFeedbackTest::undoBringsDeletedGamesBack() {
    Start();
    const QStringList all = Games();
    auto* undo = m_d->w->findChild<QAction*>("M_EditUndo");
    QVERIFY(!undo->isEnabled());
    ClickRow(0); // Alpha, with its preview path
    QTest::keyClick(m_d->w.get(), Qt::Key_Delete, Qt::ShiftModifier);
    ClickRow(1); // Charlie
    QTest::mouseClick(Child<QPushButton>(m_d->w.get(), "cmdRemove"), Qt::LeftButton);
    QCOMPARE(Games(), QStringList({"Bravo|BRAVO|"}));
    QVERIFY(Status().contains("Charlie") && Status().contains("Ctrl+Z"));
    // Latest first, each at its sorted place with its texts, selected.
    QTest::keyClick(m_d->w.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Games(), QStringList({"Bravo|BRAVO|", "Charlie|CHARLIE|"}));
    QCOMPARE(SelectedRow(), 1);
    QTest::keyClick(m_d->w.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Games(), all);
    QCOMPARE(SelectedRow(), 0);
    QVERIFY(!undo->isEnabled());
    QTest::keyClick(m_d->w.get(), Qt::Key_Z, Qt::ControlModifier); // nothing left: nothing happens
    QCOMPARE(Games(), all);
    // A stray Down and Enter after a delete act in the list, not on a button.
    QCOMPARE(QApplication::focusWidget(), List());
}

void WindowFeedbackTest::statusBarCountsAndTells() {
    Start();
    QCOMPARE(Count(), QStringLiteral("3 games"));
    // Auto Scan: two new folders, then nothing new.
    QDir().mkpath(m_fx->host("MAME/DELTA"));
    QDir().mkpath(m_fx->host("MAME/ECHO"));
    WriteBytes(m_fx->host("MAME/MAME.EXE"), "");
    // (MAME's folder is listed on the work pool: the games come from the
    // event loop.)
    QTest::mouseClick(Child<QPushButton>(m_d->w.get(), "cmdAuto"), Qt::LeftButton);
    QTRY_COMPARE(Status(), QStringLiteral("Auto Scan added 2 games."));
    QCOMPARE(Count(), QStringLiteral("5 games"));
    QTest::mouseClick(Child<QPushButton>(m_d->w.get(), "cmdAuto"), Qt::LeftButton);
    QTRY_COMPARE(Status(), QStringLiteral("Nothing new in MAME's folders."));
    ClickRow(0);
    QTest::keyClick(m_d->w.get(), Qt::Key_Delete, Qt::ShiftModifier);
    QCOMPARE(Count(), QStringLiteral("4 games"));
    QTest::keyClick(m_d->w.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Count(), QStringLiteral("5 games"));
    m_d->w->session().catalogue().AddGame("Foxtrot", "FOXTROT", "");
    QCOMPARE(Count(), QStringLiteral("6 games"));
    // Run says that MAME is on its way.
    ClickRow(1);
    QTest::mouseClick(Child<QPushButton>(m_d->w.get(), "cmdRun"), Qt::LeftButton);
    QCOMPARE(m_fx->fs->commands.size(), 1);
    QCOMPARE(Status(), QStringLiteral("Starting Bravo\u2026"));
    // Thousands are counted with a separator, whatever the user's language.
    QList<std::array<QString, 3>> many;
    for (int i = 0; i < 1500; ++i)
        many.append({QStringLiteral("G%1").arg(i), QStringLiteral("G%1").arg(i), QString()});
    m_d->w->session().catalogue().AddGames(many);
    QCOMPARE(Count(), QStringLiteral("1,506 games"));
    // A message longer than its room is cut with "…" beside the count, and
    // whole in its tooltip and for a screen reader.
    auto* message = Child<QLabel>(m_d->w.get(), "lblMessage");
    auto* count = Child<QLabel>(m_d->w.get(), "lblGameCount");
    m_d->w->session().catalogue().AddGame(QString(200, u'W'), "LONG", "");
    ClickRow(int(m_d->w->session().catalogue().Count() - 1));
    QTest::keyClick(m_d->w.get(), Qt::Key_B, Qt::ControlModifier);
    const QString said = QString(200, u'W') + QStringLiteral(" is a favourite.");
    QCOMPARE(Status(), said);
    QVERIFY(message->text().endsWith(u'\u2026'));
    QVERIFY(message->geometry().right() < count->geometry().left());
    QCOMPARE(message->toolTip(), said);
    QCOMPARE(message->accessibleName(), said);
}

void WindowFeedbackTest::previewWithoutPictureSaysSo() {
    Start();
    auto* preview = Child<QLabel>(m_d->w.get(), "imgGamePrev");
    QVERIFY(!preview->pixmap().isNull()); // the start-up picture
    ClickRow(1);                          // Bravo: no preview path
    QVERIFY(preview->pixmap().isNull());
    QCOMPARE(preview->text(), QStringLiteral("No preview"));
}

void WindowFeedbackTest::reportOutlivesADialogOpenWhenItCame() {
    Start();
    QtMessageService messages;
    messages.SetReportOwner(m_d->w.get());
    // MAME ends while a dialog is open; the user closes the dialog.
    QDialog dialog(m_d->w.get());
    dialog.setObjectName("frmFind");
    OnModal("frmFind", [&](QWidget* d) {
        messages.ShowReport("Zarvel", "MAME could not find the files.", "details");
        d->close();
    });
    dialog.exec();
    QMessageBox* report = m_d->w->findChild<QMessageBox*>("mameReport");
    QVERIFY(report);
    QVERIFY(report->isVisible());
    QCOMPARE(report->text(), QStringLiteral("MAME could not find the files."));
    report->close();
}

void WindowFeedbackTest::helpTellsEveryCommand_data() {
    QTest::addColumn<QString>("language");
    for (const QString& language : ProgramLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

// The guide in each language names every command as the window in that
// language does.
void WindowFeedbackTest::helpTellsEveryCommand() {
    QFETCH(QString, language);
    InstallTranslations(language, true);
    const auto english = qScopeGuard([] { InstallTranslations(QStringLiteral("en"), true); });
    Start();
    // F1 opens the guide beside the window.
    QTest::keyClick(List(), Qt::Key_F1);
    auto* help = m_d->w->findChild<HelpWindow*>("frmHelp");
    QVERIFY(help);
    QTRY_VERIFY(help->isVisible());
    QVERIFY(!help->isModal());
    const QString guide = Child<QTextBrowser>(help, "txtHelp")->toPlainText();
    QVERIFY(guide.size() > 2000);
    // Every command of the menus and every button is named in it.
    QStringList commands;
    for (QAction* menu : m_d->w->menuBar()->actions())
        for (QAction* action : menu->menu()->actions())
            if (!action->isSeparator())
                commands << action->text();
    for (QPushButton* button : m_d->w->findChildren<QPushButton*>())
        if (button->window() == m_d->w.get())
            commands << button->text();
    QVERIFY(commands.size() > 20);
    for (QString command : commands) {
        command.remove(u'&').remove(u'\u2026');
        QVERIFY2(guide.contains(command, Qt::CaseInsensitive), qPrintable(command));
    }
    // Every link within the guide leads to one of its headings.
    const QRegularExpression link(QStringLiteral("\\]\\(#([^)]*)\\)"));
    int links = 0;
    for (const QRegularExpressionMatch& m : link.globalMatch(HelpWindow::GuideText())) {
        ++links;
        QVERIFY2(help->Anchors().contains(m.captured(1)), qPrintable(m.captured(1)));
    }
    QVERIFY(links > 5);
    help->close();
    // The About box leads there too, and names the settings file.
    OnModal("frmAbout", [this](QWidget* d) {
        QVERIFY(Child<QLabel>(d, "lblSettingsFile")->toolTip().contains("ZARVEL.INI"));
        QTest::mouseClick(Child<QPushButton>(d, "cmdHelp"), Qt::LeftButton);
    });
    m_d->w->findChild<QAction*>("M_Help(0)")->trigger();
    QTRY_VERIFY(m_d->w->findChild<HelpWindow*>("frmHelp") &&
                m_d->w->findChild<HelpWindow*>("frmHelp")->isVisible());
}

void WindowFeedbackTest::helpPutsThisSystemFirst_data() {
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("shown");
    QTest::newRow("Linux") << "Linux"
                           << "# Help\n\n**On** its own.\n\n**On Linux**, A.\n\n**On Windows**, "
                              "B.\n\nBetween.\n\n**On Linux**, D.\n\n**On Windows**, C.\n\nEnd.\n";
    QTest::newRow("Windows")
        << "Windows"
        << "# Help\n\n**On** its own.\n\n**On Windows**, B.\n\n**On Linux**, "
           "A.\n\nBetween.\n\n**On Windows**, C.\n\n**On Linux**, D.\n\nEnd.\n";
    QTest::newRow("another system") << "Plan 9" << kSystemsGuide;
}

void WindowFeedbackTest::helpPutsThisSystemFirst() {
    QFETCH(QString, system);
    QFETCH(QString, shown);
    QCOMPARE(HelpWindow::SystemFirst(kSystemsGuide, system), shown);
    if (system != HelpWindow::RunningSystem())
        return;
    // The window shows the guide so: the running system's paragraphs come
    // first in setting up MAME and in where the files are.
    HelpWindow help;
    const QString text = Child<QTextBrowser>(&help, "txtHelp")->toPlainText();
    const QString ours = "On " + system, other = system == "Linux" ? QStringLiteral("On Windows")
                                                                   : QStringLiteral("On Linux");
    for (const char* heading : {"Setting up MAME\n", "Files\n"}) {
        // The heading, not its line in the contents.
        const qsizetype section = text.lastIndexOf(QString::fromLatin1(heading));
        QVERIFY2(section >= 0, heading);
        const qsizetype first = text.indexOf(ours, section), second = text.indexOf(other, section);
        QVERIFY2(first >= 0 && second > first, heading);
    }
}

void WindowFeedbackTest::aboutBoxGivesTheSettingsFileWhole() {
    // An installed Zarvel's settings, deep in the user's folders.
    QTemporaryDir home;
    const QString folder = home.filePath("AppData/Roaming/A folder with a rather long name/Zarvel");
    const QString path = folder + "/zarvel.INI";
    AboutDialog about(path);
    about.show();
    // OK has the focus, as before the folder's button came: Enter closes
    // the box.
    QCOMPARE(about.focusWidget(), Child<QPushButton>(&about, "cmdOk"));
    auto* line = Child<QLabel>(&about, "lblSettingsFile");
    const QString whole = QDir::toNativeSeparators(path);
    // Cut in the middle: where it starts and the file's name stay in sight.
    const QString shown = line->text();
    QVERIFY2(shown.contains(QChar(0x2026)), qPrintable(shown));
    QVERIFY2(shown.startsWith("Settings: ") && shown.endsWith("zarvel.INI"), qPrintable(shown));
    QVERIFY(line->fontMetrics().horizontalAdvance(shown) <= line->contentsRect().width());
    // Whole in the tooltip and to a screen reader.
    QCOMPARE(line->toolTip(), whole);
    QCOMPARE(line->accessibleDescription(), whole);

    // Open Folder hands the folder to the system's program for folders.
    LinkOpener opener;
    QDesktopServices::setUrlHandler("file", &opener, "Open");
    QTest::mouseClick(Child<QPushButton>(&about, "cmdOpenFolder"), Qt::LeftButton);
    QCOMPARE(opener.opened, QList<QUrl>{QUrl::fromLocalFile(folder)});
    QVERIFY(Child<QLabel>(&about, "lblFolderProblem")->text().isEmpty());
    // No program takes it: the box says so.
    QDesktopServices::setUrlHandler("file", &opener, "Refuse");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("No such method .*Refuse"));
    QTest::mouseClick(Child<QPushButton>(&about, "cmdOpenFolder"), Qt::LeftButton);
    QDesktopServices::unsetUrlHandler("file");
    QCOMPARE(Child<QLabel>(&about, "lblFolderProblem")->text(),
             QStringLiteral("The folder could not be opened."));
    QCOMPARE(opener.opened.size(), 1);
}

void WindowFeedbackTest::marksOfEveryGameRepaintTheRowsInView_data() {
    QTest::addColumn<int>("top");
    QTest::newRow("at the top") << 0;
    QTest::newRow("in the middle") << 250;
    QTest::newRow("at the end") << 600;
}

// The notes of every game change at once (MAME's verdicts read): the list
// repaints only the rows in view, and every one of them.
void WindowFeedbackTest::marksOfEveryGameRepaintTheRowsInView() {
    QFETCH(int, top);
    Start(ManyGames(600));
    QTreeView* list = List();
    list->verticalScrollBar()->setValue(top);
    PaintRecorder recorder;
    list->viewport()->installEventFilter(&recorder);
    QTest::qWait(50);
    recorder.painted = QRegion();
    m_d->catalogue().NotesChanged();
    QTRY_VERIFY(!recorder.painted.isEmpty());
    const int first = list->verticalScrollBar()->value();
    QCOMPARE(first, std::min(top, list->verticalScrollBar()->maximum()));
    const QRect viewport = list->viewport()->rect();
    int rows = 0;
    for (int row = first; row < list->model()->rowCount(); ++row) {
        const QRect cell = list->visualRect(list->model()->index(row, 0));
        if (cell.top() > viewport.bottom())
            break;
        const QRect shown = QRect(0, cell.top(), viewport.width(), cell.height()) & viewport;
        QVERIFY2((QRegion(shown) - recorder.painted).isEmpty(), qPrintable(QString::number(row)));
        ++rows;
    }
    QVERIFY(rows > 3);
    list->viewport()->removeEventFilter(&recorder);
}

QTEST_MAIN(WindowFeedbackTest)
#include "tst_window_feedback.moc"
