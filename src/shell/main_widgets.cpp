#include "main_widgets.h"

#include "ui/twips.h"

#include <QAction>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace zarvel {

namespace {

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

QLayout* BuildButtons(QWidget* central, const CommandActions& actions) {
    // The buttons keep their designed order and size, centred below.
    auto* buttons = new QGridLayout;
    buttons->setHorizontalSpacing(TwipsToPixels(central, 105));
    buttons->setVerticalSpacing(TwipsToPixels(central, 105));
    buttons->addWidget(MakeButton(central, "cmdAdd", QStringLiteral("&Add"), actions.add), 0, 0);
    buttons->addWidget(MakeButton(central, "cmdEdit", QStringLiteral("Ed&it"), actions.edit), 0, 1);
    buttons->addWidget(MakeButton(central, "cmdRemove", QStringLiteral("&Delete"), actions.remove),
                       0, 2);
    buttons->addWidget(
        MakeButton(central, "cmdAuto", QStringLiteral("Auto &Scan"), actions.autoScan), 0, 3);
    QPushButton* run = MakeButton(central, "cmdRun", QStringLiteral("&Run"), actions.run);
    run->setDefault(true);
    buttons->addWidget(run, 1, 1);
    buttons->addWidget(MakeButton(central, "cmdExit", QStringLiteral("E&xit"), actions.exit), 1, 2);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addLayout(buttons);
    row->addStretch(1);
    return row;
}

} // namespace

void BuildMainWidgets(QMainWindow* window, QWidget* games, QWidget* preview,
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
    // The list and the preview share the room the window has.
    auto* panes = new QHBoxLayout;
    panes->setContentsMargins(margin, 0, margin, 0);
    panes->setSpacing(margin * 3 / 4);
    layout->addLayout(panes, 1);
    // The list's columns take the more room.
    panes->addWidget(games, 3);
    panes->addWidget(preview, 2);
    layout->addLayout(BuildButtons(central, actions));
}

void ShowAtDesignedSize(QMainWindow* window) {
    // The window's captions fit its font; each dialog fits its own.
    window->layout()->activate();
    FitFontToControls(window);
    // Polished and laid out first, so that the size placed is the size
    // shown.
    window->ensurePolished();
    window->layout()->activate();
    const int height = TwipsToPixels(window, 4335) + window->menuBar()->sizeHint().height() +
                       window->statusBar()->sizeHint().height();
    window->resize(
        QSize(TwipsToPixels(window, 6135), height).expandedTo(window->minimumSizeHint()));
    CenterForm(window);
}

} // namespace zarvel
