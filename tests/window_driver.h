#pragma once

// The one way tests start and drive the main window: it makes the
// services over a fixture, starts the window as main.cpp does, and finds
// its widgets and actions by their object names. The session's rooms are
// reached through MainWindow::session().

#include "gui_support.h"
#include "mame/mame.h"
#include "shell/main_window.h"
#include "shell/session.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTreeView>
#include <memory>

namespace zarvel::test {

// Drives the main window over a fixture through its real widgets, as a
// user does: start, exit and start again, click a row, read the count,
// pick a View filter.
struct WindowDriver {
    GuiFixture& fx;
    // What the next window's session is started with (tests shorten waits
    // and point a first start at their own MAME).
    SessionTuning tuning;
    std::unique_ptr<MainWindow> w;

    explicit WindowDriver(GuiFixture& fixture) : fx(fixture) {}

    // Makes the window over the fixture's services, or over services of
    // the test's own; it is not started.
    MainWindow& Make() { return Make(fx.services()); }
    MainWindow& Make(AppServices services) {
        services.tuning = tuning;
        w = std::make_unique<MainWindow>(services);
        return *w;
    }
    // Makes the window, starts it and shows it, as main.cpp does.
    void Start() { Start(fx.services()); }
    void Start(const AppServices& services) {
        Make(services);
        w->StartUp();
        Show();
    }
    void Show() {
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
    }
    // Exits (the exit save runs) and starts again over the same file.
    void Restart() {
        w->ShutDown();
        QTRY_VERIFY(!w->isVisible());
        w.reset();
        Start();
    }

    Session& session() { return w->session(); }
    Catalogue& catalogue() { return w->session().catalogue(); }
    template <typename T = QWidget> T* Find(const char* name) {
        return w->findChild<T*>(QString::fromLatin1(name));
    }
    QAction* Action(const char* name) { return Find<QAction>(name); }
    QPushButton* Button(const char* name) { return Find<QPushButton>(name); }
    QTreeView* List() { return Find<QTreeView>("lstGames"); }
    void ClickRow(int row) {
        // As a user does: brought into view, then clicked.
        List()->scrollTo(List()->model()->index(row, 0));
        const QRect rect = List()->visualRect(List()->model()->index(row, 0));
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, rect.center());
    }
    // The descriptions of the rows the list shows.
    QStringList Shown() {
        QStringList out;
        for (int row = 0; row < List()->model()->rowCount(); ++row)
            out << List()->model()->index(row, 0).data().toString();
        return out;
    }
    QString Count() { return Find<QLabel>("lblGameCount")->text(); }
    // Opens the View menu with Alt+V and picks an entry by its access key.
    void ViewMenu(Qt::Key key) {
        auto* view = Find<QMenu>("mnuView");
        QTest::keyClick(w.get(), Qt::Key_V, Qt::AltModifier);
        QTRY_VERIFY(view->isVisible());
        QTest::keyClick(view, key);
        QTRY_VERIFY(!view->isVisible());
    }
};

} // namespace zarvel::test
