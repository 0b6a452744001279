// The main window's View filters on a catalogue of MAME's machines: how long
// the list takes to show only the favourites (every 20th game), the games
// played (every 10th), the games that will play, and all games again. The
// baseline is what Qt itself takes to lay the list out again (a reset of
// the same model with every row shown).

#include "bench_support.h"
#include "catalogue/play_records.h"
#include "platform/dos_file_system.h"
#include "platform/services.h"
#include "settings/settings.h"
#include "shell/main_window.h"
#include "ui/app_services.h"

#include <QApplication>
#include <QListView>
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
    explicit Window(qsizetype n) {
        const QByteArray text = SettingsText(n) + KeenPlayerSections(n);
        const QString path = Dir().filePath(QStringLiteral("W%1.INI").arg(n));
        WriteFile(path, text);
        settings = std::make_unique<Settings>(path);
        fs = std::make_unique<DosFileSystem>(QMap<QChar, QString>{{u'C', Dir().path()}},
                                             Dir().path());
        window =
            std::make_unique<MainWindow>(AppServices{*settings, *fs, messages, chooser, clock});
        window->StartUp();
        window->show();
        QApplication::processEvents();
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
    auto* list = w.window->findChild<QListView*>(QStringLiteral("lstGames"));
    for (auto _ : state) {
        list->reset();
        list->doItemsLayout();
    }
}

void Switch(benchmark::State& state, MainWindow::Filter filter) {
    Window& w = WindowFor(state.range(0));
    auto* list = w.window->findChild<QListView*>(QStringLiteral("lstGames"));
    for (auto _ : state) {
        w.window->SetFilter(filter);
        list->doItemsLayout(); // what the next paint would do
        state.PauseTiming();
        w.window->SetFilter(MainWindow::Filter::All);
        list->doItemsLayout();
        state.ResumeTiming();
    }
}

void BM_FilterFavourites(benchmark::State& state) {
    Switch(state, MainWindow::Filter::Favourites);
}
void BM_FilterPlayed(benchmark::State& state) {
    Switch(state, MainWindow::Filter::Played);
}
void BM_FilterBackToAll(benchmark::State& state) {
    Window& w = WindowFor(state.range(0));
    auto* list = w.window->findChild<QListView*>(QStringLiteral("lstGames"));
    for (auto _ : state) {
        state.PauseTiming();
        w.window->SetFilter(MainWindow::Filter::Favourites);
        list->doItemsLayout();
        state.ResumeTiming();
        w.window->SetFilter(MainWindow::Filter::All);
        list->doItemsLayout();
    }
}

} // namespace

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
