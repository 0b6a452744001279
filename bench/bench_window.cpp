// The main window's View filters on a catalogue of MAME's machines: how long
// the list takes to show only the favourites (every 20th game), the games
// played (every 10th), the games that will play, and all games again. The
// baseline is what Qt itself takes to lay the list out again (a reset of
// the same model with every row shown). Also the list scrolled by pages
// (Page Down, then the page drawn) beside the same page drawn again.

#include "bench_support.h"
#include "catalogue/play_records.h"
#include "mame/machine_facts.h"
#include "mame/mame.h"
#include "mame/rom_audit.h"
#include "mame/rom_check.h"
#include "platform/dos_file_system.h"
#include "platform/services.h"
#include "settings/settings.h"
#include "shell/game_library.h"
#include "shell/main_window.h"
#include "shell/session.h"
#include "ui/app_services.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QTreeView>
#include <benchmark/benchmark.h>
#include <ctime>
#include <memory>

using namespace zarvel;
using namespace zarvel::bench;

namespace {

class QuietMessages final : public MessageService {
public:
    void Show(const QString&, const QString&, MessageIcon) override {}
    void ShowReport(const QString&, const QString&, const QString&) override {}
    int Ask(const QString&, const QString&, MessageIcon, const QStringList&) override { return 1; }
};
class NoChooser final : public FileChooser {
public:
    std::optional<QString> ChooseOpenFile(const FileChooserOptions&) override { return {}; }
};
class StillClock final : public Clock {
public:
    double SecondsSinceMidnight() override { return 0; }
    double NextRandom() override { return 0.5; }
};

// A shown main window over a settings file of n games, with a keen
// player's favourites and history.
struct Window {
    explicit Window(qsizetype n) : Window(KeenPlayersFile(n)) {}
    // The window over the settings file at path.
    explicit Window(const QString& path) {
        settings = std::make_unique<Settings>(path);
        fs = std::make_unique<DosFileSystem>(QMap<QChar, QString>{{u'C', Dir().path()}},
                                             Dir().path());
        window = std::make_unique<MainWindow>(
            AppServices{*settings, *fs, messages, chooser, clock, QFileInfo(path).absolutePath()});
        window->StartUp();
        window->show();
        QApplication::processEvents();
    }
    static QString KeenPlayersFile(qsizetype n) {
        const QString path = Dir().filePath(QStringLiteral("W%1.INI").arg(n));
        WriteFile(path, SettingsText(n) + KeenPlayerSections(n));
        return path;
    }
    std::unique_ptr<Settings> settings;
    std::unique_ptr<DosFileSystem> fs;
    QuietMessages messages;
    NoChooser chooser;
    StillClock clock;
    std::unique_ptr<MainWindow> window;
};

Window& WindowFor(qsizetype n) {
    static std::map<qsizetype, std::unique_ptr<Window>> windows;
    auto& w = windows[n];
    if (!w)
        w = std::make_unique<Window>(n);
    return *w;
}

void BM_Baseline_RelayoutAllRows(benchmark::State& state) {
    Window& w = WindowFor(state.range(0));
    auto* list = w.window->findChild<QTreeView*>(QStringLiteral("lstGames"));
    for (auto _ : state) {
        list->reset();
        list->doItemsLayout();
    }
}

void Switch(benchmark::State& state, GameFilter::Filter filter) {
    Window& w = WindowFor(state.range(0));
    auto* list = w.window->findChild<QTreeView*>(QStringLiteral("lstGames"));
    for (auto _ : state) {
        w.window->session().state().SetFilter(filter);
        list->doItemsLayout(); // what the next paint would do
        state.PauseTiming();
        w.window->session().state().SetFilter(GameFilter::Filter::All);
        list->doItemsLayout();
        state.ResumeTiming();
    }
}

void BM_FilterFavourites(benchmark::State& state) {
    Switch(state, GameFilter::Filter::Favourites);
}
void BM_FilterPlayed(benchmark::State& state) {
    Switch(state, GameFilter::Filter::Played);
}
void BM_FilterBackToAll(benchmark::State& state) {
    Window& w = WindowFor(state.range(0));
    auto* list = w.window->findChild<QTreeView*>(QStringLiteral("lstGames"));
    for (auto _ : state) {
        state.PauseTiming();
        w.window->session().state().SetFilter(GameFilter::Filter::Favourites);
        list->doItemsLayout();
        state.ResumeTiming();
        w.window->session().state().SetFilter(GameFilter::Filter::All);
        list->doItemsLayout();
    }
}

// A shown main window whose MAME told its facts (kept beside the settings
// file, as after the first start): years, makers, statuses, players, every
// third machine a clone of the one before.
struct LibraryWindow {
    // audited: also a ROM audit of every game kept (as after a check), and
    // the ROMs and Favourite columns shown, in a folder of its own.
    explicit LibraryWindow(qsizetype n, bool audited = false) {
        const QString folder =
            audited ? Dir().filePath(QStringLiteral("audited%1").arg(n)) : Dir().path();
        QDir().mkpath(folder);
        const QString program = folder + QStringLiteral("/mame");
        WriteFile(program, "#!/bin/sh\n");
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString path = folder + QStringLiteral("/L%1.INI").arg(n);
        QByteArray text = SettingsText(n) + KeenPlayerSections(n);
        text.replace("MAMEPath=C:\\MAME\\MAME.EXE", "MAMEPath=" + program.toUtf8());
        if (audited)
            text += "[List]\r\nColumns=description,year,manufacturer,status,roms,favourite\r\n";
        WriteFile(path, text);
        if (audited)
            KeepAudit(FirstMachines(n), folder, program);
        MachineFacts facts;
        const QList<Machine> machines = FirstMachines(n);
        for (qsizetype i = 0; i < n; ++i) {
            MachineFact fact;
            fact.year = QString::number(1975 + (i * 7) % 45);
            fact.manufacturer = QStringLiteral("Maker %1").arg(i % 700);
            fact.status = i % 5 == 0   ? DriverStatus::Preliminary
                          : i % 3 == 0 ? DriverStatus::Imperfect
                                       : DriverStatus::Good;
            fact.players = quint8(1 + i % 4);
            fact.controls = ControlJoystick;
            if (i % 3 == 1)
                fact.cloneOf = machines[i - 1].name.toLower();
            facts.Add(machines[i].name.toLower(), fact);
        }
        SaveMachineFacts(MachineFactsPath(QFileInfo(path).absolutePath()),
                         MameIdentity::Of(program), facts);
        shown = std::make_unique<Window>(path);
        window = shown->window.get();
        while (!window->session().mame().Facts())
            QApplication::processEvents();
        const QString first = FirstMachines(1).value(0).name.toUpper();
        while (audited &&
               window->session().romCheck().VerdictFor(first).state == RomState::Unchecked)
            QApplication::processEvents();
        QApplication::processEvents();
        list = window->findChild<QTreeView*>(QStringLiteral("lstGames"));
    }
    // MAME's verdict on every game kept beside the settings file, as a
    // check leaves it: good, bad, best available, no ROMs, with MAME's
    // words where they say more than the state.
    static void KeepAudit(const QList<Machine>& machines, const QString& folder,
                          const QString& program) {
        const RomState states[] = {RomState::Good, RomState::Bad,    RomState::BestAvailable,
                                   RomState::Good, RomState::NoRoms, RomState::Good};
        QHash<QString, RomVerdict> verdicts;
        for (qsizetype i = 0; i < machines.size(); ++i) {
            RomVerdict verdict;
            verdict.state = states[i % 6];
            verdict.stamp = 0x9e3779b97f4a7c15ull ^ quint64(i);
            const QString name = machines[i].name.toLower();
            if (verdict.state == RomState::Bad || verdict.state == RomState::NoRoms)
                verdict.details = QStringLiteral("%1 : %1.1 (4096 bytes) - NOT FOUND\nromset %1 is "
                                                 "bad")
                                      .arg(name);
            verdicts.insert(name, verdict);
        }
        (void)SaveRomAudit(RomAuditCachePath(folder), MameIdentity::Of(program), verdicts);
    }
    std::unique_ptr<Window> shown;
    MainWindow* window = nullptr;
    QTreeView* list = nullptr;
};

LibraryWindow& LibraryFor(qsizetype n) {
    static std::map<qsizetype, std::unique_ptr<LibraryWindow>> windows;
    auto& w = windows[n];
    if (!w)
        w = std::make_unique<LibraryWindow>(n);
    return *w;
}

// A click on a column's header: the list sorted by it (its order made
// afresh), laid out as the next paint would; then back, untimed.
void Sort(benchmark::State& state, GameColumn column) {
    LibraryWindow& w = LibraryFor(state.range(0));
    for (auto _ : state) {
        w.list->sortByColumn(int(column), Qt::DescendingOrder);
        w.list->doItemsLayout();
        state.PauseTiming();
        w.list->sortByColumn(column == GameColumn::Year ? int(GameColumn::Manufacturer)
                                                        : int(GameColumn::Year),
                             Qt::AscendingOrder);
        w.list->doItemsLayout();
        state.ResumeTiming();
    }
    w.list->sortByColumn(0, Qt::AscendingOrder);
}

void BM_Library_SortByYear(benchmark::State& state) {
    Sort(state, GameColumn::Year);
}
void BM_Library_SortByManufacturer(benchmark::State& state) {
    Sort(state, GameColumn::Manufacturer);
}
void BM_Library_SortByDescription(benchmark::State& state) {
    Sort(state, GameColumn::Description);
}

// A change of the filter bar: working games only, and back.
void BM_Library_FilterWorking(benchmark::State& state) {
    LibraryWindow& w = LibraryFor(state.range(0));
    auto* working = w.window->findChild<QCheckBox*>(QStringLiteral("chkWorking"));
    for (auto _ : state) {
        working->setChecked(true);
        w.list->doItemsLayout();
        state.PauseTiming();
        working->setChecked(false);
        w.list->doItemsLayout();
        state.ResumeTiming();
    }
}

// Clones under their parents, grouped, by description.
void BM_Library_GroupClones(benchmark::State& state) {
    LibraryWindow& w = LibraryFor(state.range(0));
    for (auto _ : state) {
        LibraryView view = w.window->session().state().view();
        view.clones = LibraryView::Clones::Grouped;
        w.window->session().state().Set(view, w.window->session().state().filter());
        w.list->doItemsLayout();
        state.PauseTiming();
        view.clones = LibraryView::Clones::Listed;
        w.window->session().state().Set(view, w.window->session().state().filter());
        w.list->doItemsLayout();
        state.ResumeTiming();
    }
}

// The list at 45,294 games with the ROMs and Favourite columns shown and a
// verdict for every game, scrolled by pages from the top: each page is a
// Page Down sent to the list, then the page drawn (the viewport repainted,
// and whatever the key left for the event loop done). Beside it, the same
// page drawn again without a scroll. Reports the mean and the worst page.
LibraryWindow& AuditedFor(qsizetype n) {
    static std::map<qsizetype, std::unique_ptr<LibraryWindow>> windows;
    auto& w = windows[n];
    if (!w)
        w = std::make_unique<LibraryWindow>(n, true);
    return *w;
}

// The time the window's thread has run, in ms.
double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// One page: the key (when scroll), then the page drawn and what the key
// left for the event loop done. Not inlined, so that a profile can count
// it alone (valgrind --toggle-collect='*DrawPage*').
[[gnu::noinline]] void DrawPage(QTreeView* list, bool scroll) {
    if (scroll)
        QTest::keyClick(list, Qt::Key_PageDown);
    list->viewport()->repaint();
    QApplication::processEvents();
}

void Page(benchmark::State& state, bool scroll) {
    LibraryWindow& w = AuditedFor(state.range(0));
    QWidget* viewport = w.list->viewport();
    w.list->setFocus();
    // Once down and back untimed: the marks drawn, the fonts' glyphs cached;
    // then what the start left for the event loop done.
    for (const Qt::Key key : {Qt::Key_PageDown, Qt::Key_Home}) {
        QTest::keyClick(w.list, key);
        viewport->repaint();
        QApplication::processEvents();
    }
    QTest::qWait(1000);
    double worst = 0, worstCpu = 0, totalCpu = 0;
    qint64 pages = 0;
    for (auto _ : state) {
        QElapsedTimer took;
        took.start();
        const double cpu = ThreadCpuMs();
        DrawPage(w.list, scroll);
        const double ms = double(took.nsecsElapsed()) / 1e6;
        const double cpuMs = ThreadCpuMs() - cpu;
        worst = std::max(worst, ms);
        worstCpu = std::max(worstCpu, cpuMs);
        totalCpu += cpuMs;
        ++pages;
        state.SetIterationTime(ms / 1000);
    }
    // The wall time moves with the machine's load; the thread's own time
    // much less.
    state.counters["worst_ms"] = worst;
    state.counters["cpu_worst_ms"] = worstCpu;
    state.counters["cpu_mean_ms"] = pages > 0 ? totalCpu / double(pages) : 0;
    state.counters["rows_a_page"] = double(viewport->height()) / w.list->sizeHintForRow(0);
}

void BM_Baseline_DrawPageAgain(benchmark::State& state) {
    Page(state, false);
}
void BM_ScrollPageDown(benchmark::State& state) {
    Page(state, true);
}

} // namespace

#define SCROLL_SIZES ->Arg(45294)->Iterations(400)->UseManualTime()->Unit(benchmark::kMillisecond)
BENCHMARK(BM_Baseline_DrawPageAgain) SCROLL_SIZES;
BENCHMARK(BM_ScrollPageDown) SCROLL_SIZES;

#define LIBRARY_SIZES ->Arg(10000)->Arg(45294)->Unit(benchmark::kMillisecond)
BENCHMARK(BM_Library_SortByDescription) LIBRARY_SIZES;
BENCHMARK(BM_Library_SortByYear) LIBRARY_SIZES;
BENCHMARK(BM_Library_SortByManufacturer) LIBRARY_SIZES;
BENCHMARK(BM_Library_FilterWorking) LIBRARY_SIZES;
BENCHMARK(BM_Library_GroupClones) LIBRARY_SIZES;

#define WINDOW_SIZES ->Arg(1000)->Arg(10000)->Arg(45294)->Unit(benchmark::kMillisecond)
BENCHMARK(BM_Baseline_RelayoutAllRows) WINDOW_SIZES;
BENCHMARK(BM_FilterFavourites) WINDOW_SIZES;
BENCHMARK(BM_FilterPlayed) WINDOW_SIZES;
BENCHMARK(BM_FilterBackToAll) WINDOW_SIZES;

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
