/*
 * Carries the main window's place, maximised state, splitter sizes and selected game from one run
 * to the next through kWindowSection of the settings. Restoring checks the numbers, fits the
 * rectangle to the present screens with PlaceOnScreens and applies it, but only returns the
 * selection and the splitter sizes, which the caller applies, the latter with PutBackSplit. Saving
 * reads the place from the window itself and the rest from the state, so TakeSplits has to fill
 * the state first.
 */
#include "window_state.h"

#include "settings/names.h"
#include "settings/numbers.h"
#include "settings/record.h"
#include "settings/settings.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QSplitter>
#include <QWindow>
#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace zarvel {

namespace {

// These names are the stored format: under a changed name, the entries already in a settings file
// would no longer be found.
const QString kLeftKey = QStringLiteral("Left");
const QString kTopKey = QStringLiteral("Top");
const QString kWidthKey = QStringLiteral("Width");
const QString kHeightKey = QStringLiteral("Height");
const QString kMaximizedKey = QStringLiteral("Maximized");
const QString kSelectedKey = QStringLiteral("Selected");
const QString kSplitKey = QStringLiteral("Split");
const QString kPreviewSplitKey = QStringLiteral("PreviewSplit");
const QString kScaleKey = QStringLiteral("Scale");

// A splitter's two sizes, "list,preview" widths or "picture,history"
// heights: at least a pixel each; anything else is none.
QList<int> ReadSplit(const QString& text) {
    const QStringList parts = text.split(u',');
    if (parts.size() != 2)
        return {};
    QList<int> widths;
    for (const QString& part : parts) {
        const std::optional<double> n = ReadNumber(part.trimmed());
        // The range is checked on the double, before the cast, so the value is sure to fit an int.
        // One bad part drops both: "300,500" gives 300 and 500, while "0,500" gives an empty list.
        if (!n || *n < 1 || *n > 100000)
            return {};
        widths << int(*n);
    }
    return widths;
}

// The kept place in the terms of this screen: the same device pixels,
// counted from the screen's corner.
QRect InScreenTerms(const QRect& kept, qreal keptScale, const ScreenArea& screen) {
    // A width of 800 kept at scale 2 is 1600 device pixels, so on a screen of scale 1 k is 2 and
    // the width becomes 1600. An unknown scale gives 1, which leaves the numbers as they are.
    const qreal k = keptScale > 0 && screen.scale > 0 ? keptScale / screen.scale : 1.0;
    const QPoint corner = screen.geometry.topLeft();
    // Only the distance from the corner is scaled. Scaling the corner too would push the window
    // off a screen that does not start at 0,0.
    return QRect(corner + (kept.topLeft() - corner) * k, kept.size() * k);
}

// The screens there are now, the primary first.
QList<ScreenArea> Screens() {
    QList<QScreen*> screens = QGuiApplication::screens();
    // The primary screen is moved to the front because RestoreWindowState names it by index 0.
    if (QScreen* primary = QGuiApplication::primaryScreen()) {
        screens.removeAll(primary);
        screens.prepend(primary);
    }
    QList<ScreenArea> areas;
    for (const QScreen* screen : screens)
        areas.append({screen->geometry(), screen->availableGeometry(), screen->devicePixelRatio()});
    return areas;
}

} // namespace

QRect PlaceOnScreens(const QRect& kept, qreal keptScale, const QList<ScreenArea>& screens,
                     qsizetype primary, const QMargins& frame) {
    // This also guards the clamp below, whose upper bound would be -1 for an empty list.
    if (screens.isEmpty())
        return kept;
    const ScreenArea* on = &screens[std::clamp<qsizetype>(primary, 0, screens.size() - 1)];
    // The centre is converted anew for each screen, since screens can differ in scale.
    for (const ScreenArea& screen : screens)
        if (screen.geometry.contains(InScreenTerms(kept, keptScale, screen).center())) {
            on = &screen;
            break;
        }
    // The frame no larger than the available area, and inside it.
    const QRect room = on->available.marginsRemoved(frame);
    const QRect wanted = InScreenTerms(kept, keptScale, *on);
    // The last step keeps the size at 1 by 1 or more where the frame takes up the whole available
    // area.
    const QSize size = wanted.size().boundedTo(room.size()).expandedTo(QSize(1, 1));
    // QRect::right() is the last pixel inside, hence the + 1. In a room from 0 to 1919 a window
    // 800 wide can start at 1120 at most: 1500 becomes 1120, and -50 becomes 0.
    const int left =
        std::max(room.left(), std::min(wanted.left(), room.right() + 1 - size.width()));
    const int top = std::max(room.top(), std::min(wanted.top(), room.bottom() + 1 - size.height()));
    return QRect(QPoint(left, top), size);
}

WindowState RestoreWindowState(QMainWindow& window, const Settings& settings) {
    // A number out of range counts as missing, just like an unreadable one.
    const auto number = [&](const QString& key) -> std::optional<int> {
        const std::optional<double> n = ReadNumber(settings.ReadIniValue(kWindowSection, key));
        if (!n || *n < -100000 || *n > 100000)
            return std::nullopt;
        return int(*n);
    };
    WindowState state;
    state.selected = settings.ReadIniValue(kWindowSection, kSelectedKey);
    state.split = ReadSplit(settings.ReadIniValue(kWindowSection, kSplitKey));
    state.previewSplit = ReadSplit(settings.ReadIniValue(kWindowSection, kPreviewSplitKey));
    const auto left = number(kLeftKey), top = number(kTopKey);
    const auto width = number(kWidthKey), height = number(kHeightKey);
    // All four numbers are needed; otherwise the window stays where it is and placed stays false.
    // Left and top may be negative, as on a screen left of the primary one.
    if (left && top && width && height && *width > 0 && *height > 0) {
        const QSize least = window.minimumSizeHint();
        const QRect wanted(*left, *top, std::max(*width, least.width()),
                           std::max(*height, least.height()));
        const std::optional<double> scale =
            ReadNumber(settings.ReadIniValue(kWindowSection, kScaleKey));
        // Deleting null does nothing, so it is fine if there is no such child.
        delete window.findChild<QObject*>(QStringLiteral("zarvelFramePlacement"),
                                          Qt::FindDirectChildrenOnly);
        // The frame is known once the platform's window is made (not on X11
        // before the window manager frames it: there it places the frame).
        window.winId();
        const QWindow* handle = window.windowHandle();
        // A scale outside 0.1 to 16 is passed as 0, the value for not known.
        window.setGeometry(
            PlaceOnScreens(wanted, scale && *scale >= 0.1 && *scale <= 16 ? *scale : 0, Screens(),
                           0, handle ? handle->frameMargins() : QMargins()));
        state.placed = true;
    }
    // This comes after setGeometry, so that the window has its normal place to return to. It also
    // applies when no place was kept.
    if (number(kMaximizedKey).value_or(0) != 0)
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
    return state;
}

void SaveWindowState(const QMainWindow& window, const WindowState& state, Settings& settings) {
    // While maximised, geometry() is the enlarged area; saving that would lose the size to return
    // to.
    const QRect normal = window.isMaximized() ? window.normalGeometry() : window.geometry();
    settings.WriteIniValue(kWindowSection, kLeftKey, NumberText(normal.x()));
    settings.WriteIniValue(kWindowSection, kTopKey, NumberText(normal.y()));
    settings.WriteIniValue(kWindowSection, kWidthKey, NumberText(normal.width()));
    settings.WriteIniValue(kWindowSection, kHeightKey, NumberText(normal.height()));
    settings.WriteIniValue(kWindowSection, kMaximizedKey, window.isMaximized() ? u"1"_s : u"0"_s);
    // The scale the place is in, so that another scale converts it.
    if (const QScreen* screen = window.screen())
        settings.WriteIniValue(kWindowSection, kScaleKey,
                               QString::number(screen->devicePixelRatio(), 'g', 6));
    settings.WriteIniValue(kWindowSection, kSelectedKey, state.selected);
    // Without exactly two sizes nothing is written, and an earlier entry stays in the file.
    const auto writeSplit = [&](const QString& key, const QList<int>& sizes) {
        if (sizes.size() == 2)
            settings.WriteIniValue(kWindowSection, key,
                                   NumberText(sizes[0]) + u',' + NumberText(sizes[1]));
    };
    writeSplit(kSplitKey, state.split);
    writeSplit(kPreviewSplitKey, state.previewSplit);
}

void TakeSplits(const QMainWindow& window, WindowState& state) {
    // Both splitters must already exist in the window under these object names.
    state.split = window.findChild<QSplitter*>(QStringLiteral("splMain"))->sizes();
    state.previewSplit = window.findChild<QSplitter*>(QStringLiteral("splPreview"))->sizes();
}

void PutBackSplit(QMainWindow& window, const char* name, const QList<int>& sizes) {
    if (!sizes.isEmpty())
        window.findChild<QSplitter*>(QString::fromLatin1(name))->setSizes(sizes);
}

} // namespace zarvel
