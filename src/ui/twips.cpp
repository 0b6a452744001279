#include "twips.h"

#include "center_form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cmath>

namespace zarvel {

namespace {
double Dpi(const QWidget* widget) {
    const QScreen* screen = widget ? widget->screen() : nullptr;
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    return dpi > 0 ? dpi : 96.0;
}
} // namespace

int TwipsToPixels(const QWidget* widget, int twips) {
    return int(std::lround(twips * Dpi(widget) / 1440.0));
}

QRect TwipsRect(const QWidget* widget, int left, int top, int width, int height) {
    return QRect(TwipsToPixels(widget, left), TwipsToPixels(widget, top),
                 TwipsToPixels(widget, width), TwipsToPixels(widget, height));
}

void PlaceInTwips(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(TwipsRect(widget, left, top, width, height));
}

void FixInnerSizeInTwips(QWidget* window, int width, int height) {
    window->setFixedSize(TwipsToPixels(window, width), TwipsToPixels(window, height));
}

namespace {

// Whether every caption fits its control with this font.
bool CaptionsFit(QWidget* window, const QFont& font) {
    const QFontMetrics metrics(font);
    const auto fits = [&](const QString& caption, int room) {
        QString text = caption;
        text.remove(u'&');
        return text.isEmpty() || metrics.horizontalAdvance(text) <= room;
    };
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        // A label in a layout grows with its text.
        if (label->property(kGrowsWithText).toBool())
            continue;
        if (label->pixmap().isNull() && !label->wordWrap() &&
            (!fits(label->text(), label->width()) || metrics.height() > label->height() + 2))
            return false;
    }
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        // Room for the bevel of a button, or the box of a check box.
        const int room =
            qobject_cast<const QCheckBox*>(button) ? button->width() - 22 : button->width() - 8;
        if (button->width() > 40 && !fits(button->text(), room))
            return false;
    }
    for (const QGroupBox* group : window->findChildren<QGroupBox*>()) {
        if (!fits(group->title(), group->width() - 12))
            return false;
    }
    return true;
}

} // namespace

void FitFontToControls(QWidget* window) {
    // Each window fits its own captions: a window whose captions need a
    // smaller font gets one for itself and its controls, and no other
    // window changes with it.
    QFont font = QApplication::font();
    const double normal = font.pointSizeF() > 0 ? font.pointSizeF() : 9.0;
    for (double size = std::min(normal, 9.0); size >= 6.0; size -= 0.5) {
        font.setPointSizeF(size);
        if (CaptionsFit(window, font))
            break;
    }
    if (font != window->font())
        window->setFont(font);
}

namespace {

void PlaceByFormula(QWidget* window, QSize outer) {
    const QScreen* screen = window->screen();
    if (!screen)
        return;
    const double perPixel = 1440.0 / Dpi(window);
    const QSize screenSize = screen->size();
    const QPoint twips = CenterFormPosition(int(std::lround(screenSize.width() * perPixel)),
                                            int(std::lround(screenSize.height() * perPixel)),
                                            int(std::lround(outer.width() * perPixel)),
                                            int(std::lround(outer.height() * perPixel)));
    const QPoint origin = screen->geometry().topLeft();
    // move() places a window's frame, not its inner area.
    window->move(origin + QPoint(int(std::lround(twips.x() / perPixel)),
                                 int(std::lround(twips.y() / perPixel))));
}

// Before a window is shown its frame is unknown (frameGeometry() is its inner
// area), so the first placement counts the window without its title bar
// and borders. Once the window manager has framed the shown window, it is
// placed again by its outer size. Where there is no frame (no window
// manager), nothing changes and the watch ends after a second.
class FramePlacement : public QObject {
public:
    explicit FramePlacement(QWidget* window) : QObject(window), m_window(window) {
        window->installEventFilter(this);
        m_timer.setInterval(20);
        connect(&m_timer, &QTimer::timeout, this, &FramePlacement::Check);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_window && event->type() == QEvent::Show && !m_timer.isActive())
            m_timer.start();
        return false;
    }

private:
    void Check() {
        const QSize outer = m_window->frameGeometry().size();
        const bool framed = outer != m_window->size();
        if (framed)
            PlaceByFormula(m_window, outer);
        if (framed || ++m_ticks > 50) {
            m_timer.stop();
            deleteLater();
        }
    }

    QWidget* m_window;
    QTimer m_timer;
    int m_ticks = 0;
};

} // namespace

void CenterForm(QWidget* window) {
    PlaceByFormula(window, window->frameGeometry().size());
    const QString watchName = QStringLiteral("zarvelFramePlacement");
    if (!window->isVisible() && !window->findChild<QObject*>(watchName, Qt::FindDirectChildrenOnly))
        (new FramePlacement(window))->setObjectName(watchName);
}

} // namespace zarvel
