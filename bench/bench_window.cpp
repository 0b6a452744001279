// The main window's View filters on a catalogue of MAME's machines: how long
// the list takes to show only the favourites (every 20th game), the games
// played (every 10th), the games that will play, and all games again. The
// baseline is what Qt itself takes to lay the list out again (a reset of
// the same model with every row shown).

#include "bench_support.h"
#include "catalogue/play_records.h"
#include "mame/machine_facts.h"
#include "mame/mame.h"
#include "platform/dos_file_system.h"
#include "platform/services.h"
#include "settings/settings.h"
#include "shell/game_library.h"
#include "shell/main_window.h"
#include "shell/session.h"
#include "ui/app_services.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QTreeView>
#include <benchmark/benchmark.h>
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
    explicit LibraryWindow(qsizetype n) {
        const QString program = Dir().filePath(QStringLiteral("mame"));
        WriteFile(program, "#!/bin/sh\n");
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString path = Dir().filePath(QStringLiteral("L%1.INI").arg(n));
        QByteArray text = SettingsText(n) + KeenPlayerSections(n);
        text.replace("MAMEPath=C:\\MAME\\MAME.EXE", "MAMEPath=" + program.toUtf8());
        WriteFile(path, text);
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
        QApplication::processEvents();
        list = window->findChild<QTreeView*>(QStringLiteral("lstGames"));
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

} // namespace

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
