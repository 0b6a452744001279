#include "main_widgets.h"

#include "ui/twips.h"

#include <QAction>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLayout>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace zarvel {

namespace {

// The weight of the list's side when the preview gets its least width.
constexpr int kWhole = 1 << 20;

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption,
                        QAction* action) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFixedSize(TwipsToPixels(parent, 975), TwipsToPixels(parent, 375));
    // Enter presses the button that has the focus, as on the original.
    button->setAutoDefault(true);
    button->setEnabled(action->isEnabled());
    QObject::connect(action, &QAction::changed, button,
                     [button, action] { button->setEnabled(action->isEnabled()); });
    QObject::connect(button, &QPushButton::clicked, action, &QAction::trigger);
    return button;
}

QLayout* BuildButtons(QWidget* parent, const CommandActions& actions) {
    // The buttons keep their order and size, in one row from the left.
    auto* row = new QHBoxLayout;
    row->setSpacing(TwipsToPixels(parent, 105));
    // The captions belong with the main window's other texts.
    //: The main window's button that adds a game
    const QString add = QCoreApplication::translate("MainWindow", "&Add");
    //: The main window's button that edits the selected game
    const QString edit = QCoreApplication::translate("MainWindow", "Ed&it");
    //: The main window's button that deletes the selected game
    const QString remove = QCoreApplication::translate("MainWindow", "&Delete");
    //: The main window's button that looks for games in MAME's folders
    const QString scan = QCoreApplication::translate("MainWindow", "Auto &Scan");
    //: The main window's button that starts the selected game in MAME
    const QString start = QCoreApplication::translate("MainWindow", "&Run");
    //: The main window's button that ends the program
    const QString exit = QCoreApplication::translate("MainWindow", "E&xit");
    row->addWidget(MakeButton(parent, "cmdAdd", add, actions.add));
    row->addWidget(MakeButton(parent, "cmdEdit", edit, actions.edit));
    row->addWidget(MakeButton(parent, "cmdRemove", remove, actions.remove));
    row->addWidget(MakeButton(parent, "cmdAuto", scan, actions.autoScan));
    QPushButton* run = MakeButton(parent, "cmdRun", start, actions.run);
    run->setDefault(true);
    row->addWidget(run);
    row->addWidget(MakeButton(parent, "cmdExit", exit, actions.exit));
    row->addStretch(1);
    return row;
}

// The picture over the history; the user moves the boundary, and the
// picture takes the larger share of the room the window gains.
QSplitter* BuildPreviewColumn(QWidget* parent, QWidget* preview, QWidget* texts) {
    auto* column = new QSplitter(Qt::Vertical, parent);
    column->setObjectName(QStringLiteral("splPreview"));
    column->setChildrenCollapsible(false);
    column->addWidget(preview);
    column->addWidget(texts);
    column->setStretchFactor(0, 3);
    column->setStretchFactor(1, 2);
    return column;
}

} // namespace

void BuildMainWidgets(QMainWindow* window, QWidget* games, QWidget* preview, QWidget* texts,
                      const CommandActions& actions) {
    auto* central = new QWidget(window);
    central->setObjectName(QStringLiteral("centralWidget"));
    window->setCentralWidget(central);
    const int margin = TwipsToPixels(window, 120);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, margin / 2);
    layout->setSpacing(margin);
    // An etched rule directly under the menu bar.
    auto* rule = new QFrame(central);
    rule->setObjectName(QStringLiteral("Line4"));
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    layout->addWidget(rule);
    // The list with its buttons beside the preview; the user moves the
    // boundary, and the room the window gains goes to the list.
    auto* split = new QSplitter(Qt::Horizontal, central);
    split->setObjectName(QStringLiteral("splMain"));
    split->setChildrenCollapsible(false);
    auto* side = new QWidget(split);
    side->setObjectName(QStringLiteral("fraGamesSide"));
    auto* column = new QVBoxLayout(side);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(margin / 2);
    column->addWidget(games, 1);
    column->addLayout(BuildButtons(side, actions));
    split->addWidget(side);
    split->addWidget(BuildPreviewColumn(split, preview, texts));
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 0);
    auto* panes = new QHBoxLayout;
    panes->setContentsMargins(margin, 0, margin, 0);
    panes->addWidget(split);
    layout->addLayout(panes, 1);
}

void ShowAtFirstSize(QMainWindow* window, QWidget* list, const std::function<int()>& listWidth) {
    // The window's captions fit its font; each dialog fits its own.
    window->layout()->activate();
    FitFontToControls(window);
    // Polished and laid out first, so that the size placed is the size
    // shown.
    window->ensurePolished();
    // The room the window needs with the list as wide as its first
    // columns want.
    const int least = list->minimumWidth();
    list->setMinimumWidth(std::max(least, listWidth()));
    window->layout()->invalidate();
    window->layout()->activate();
    QSize wanted = window->minimumSizeHint();
    list->setMinimumWidth(least);
    window->layout()->invalidate();
    window->layout()->activate();
    // The filter bar and the status bar's message whole.
    int bars = 0;
    for (const QToolBar* bar : window->findChildren<QToolBar*>(Qt::FindDirectChildrenOnly))
        if (!bar->isHidden())
            bars = std::max(bars, bar->sizeHint().width());
    wanted.setWidth(std::max(wanted.width(), bars));
    // A message of some forty characters beside the count.
    const QStatusBar* status = window->statusBar();
    wanted.setWidth(std::max(wanted.width(), status->sizeHint().width() +
                                                 status->fontMetrics().averageCharWidth() * 40));
    // Within two thirds of the screen's available area, the list as tall
    // as that allows
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(QPoint(), wanted);
    // (a little more, up to three quarters, where the filter bar needs it).
    const QSize room(std::max(available.width() * 2 / 3, std::min(bars, available.width() * 3 / 4)),
                     available.height() * 2 / 3);
    const QSize size(std::min(wanted.width(), room.width()), room.height());
    window->resize(size.expandedTo(window->minimumSizeHint()));
    // The preview as narrow as it may be, the rest the list's: the splitter
    // shares by these weights, and no widget gets less than its least.
    if (auto* split = window->findChild<QSplitter*>(QStringLiteral("splMain")))
        split->setSizes({kWhole, 1});
    CenterForm(window);
}

} // namespace zarvel
