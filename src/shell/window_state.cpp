#include "window_state.h"

#include "settings/names.h"
#include "settings/numbers.h"
#include "settings/record.h"
#include "settings/settings.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <optional>

using namespace Qt::StringLiterals;

namespace zarvel {

namespace {

const QString kLeftKey = QStringLiteral("Left");
const QString kTopKey = QStringLiteral("Top");
const QString kWidthKey = QStringLiteral("Width");
const QString kHeightKey = QStringLiteral("Height");
const QString kMaximizedKey = QStringLiteral("Maximized");
const QString kSelectedKey = QStringLiteral("Selected");
const QString kSplitKey = QStringLiteral("Split");

// "list,preview": two widths of at least a pixel each; anything else is
// none.
QList<int> ReadSplit(const QString& text) {
    const QStringList parts = text.split(u',');
    if (parts.size() != 2)
        return {};
    QList<int> widths;
    for (const QString& part : parts) {
        const std::optional<double> n = ReadNumber(part.trimmed());
        if (!n || *n < 1 || *n > 100000)
            return {};
        widths << int(*n);
    }
    return widths;
}

bool IsOnScreen(const QRect& wanted) {
    // Screens change: a quarter of the width in from either side must be
    // on one of them.
    const QRect middle = wanted.adjusted(wanted.width() / 4, 0, -wanted.width() / 4, 0);
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->availableGeometry().intersects(middle))
            return true;
    return false;
}

} // namespace

WindowState RestoreWindowState(QMainWindow& window, const Settings& settings) {
    const auto number = [&](const QString& key) -> std::optional<int> {
        const std::optional<double> n = ReadNumber(settings.ReadIniValue(kWindowSection, key));
        if (!n || *n < -100000 || *n > 100000)
            return std::nullopt;
        return int(*n);
    };
    WindowState state;
    state.selected = settings.ReadIniValue(kWindowSection, kSelectedKey);
    state.split = ReadSplit(settings.ReadIniValue(kWindowSection, kSplitKey));
    const auto left = number(kLeftKey), top = number(kTopKey);
    const auto width = number(kWidthKey), height = number(kHeightKey);
    if (left && top && width && height && *width > 0 && *height > 0) {
        const QSize least = window.minimumSizeHint();
        const QRect wanted(*left, *top, std::max(*width, least.width()),
                           std::max(*height, least.height()));
        if (IsOnScreen(wanted)) {
            delete window.findChild<QObject*>(QStringLiteral("zarvelFramePlacement"),
                                              Qt::FindDirectChildrenOnly);
            window.setGeometry(wanted);
            state.placed = true;
        }
    }
    if (number(kMaximizedKey).value_or(0) != 0)
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
    return state;
}

void SaveWindowState(const QMainWindow& window, const WindowState& state, Settings& settings) {
    const QRect normal = window.isMaximized() ? window.normalGeometry() : window.geometry();
    settings.WriteIniValue(kWindowSection, kLeftKey, NumberText(normal.x()));
    settings.WriteIniValue(kWindowSection, kTopKey, NumberText(normal.y()));
    settings.WriteIniValue(kWindowSection, kWidthKey, NumberText(normal.width()));
    settings.WriteIniValue(kWindowSection, kHeightKey, NumberText(normal.height()));
    settings.WriteIniValue(kWindowSection, kMaximizedKey, window.isMaximized() ? u"1"_s : u"0"_s);
    settings.WriteIniValue(kWindowSection, kSelectedKey, state.selected);
    if (state.split.size() == 2)
        settings.WriteIniValue(kWindowSection, kSplitKey,
                               NumberText(state.split[0]) + u',' + NumberText(state.split[1]));
}

} // namespace zarvel
