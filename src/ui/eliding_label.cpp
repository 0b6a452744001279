#include "eliding_label.h"

#include <QEvent>
#include <QFontMetrics>

namespace zarvel {

ElidingLabel::ElidingLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void ElidingLabel::SetFullText(const QString& text, const QString& details) {
    m_text = text;
    m_details = details;
    setAccessibleName(text);
    setAccessibleDescription(details);
    Elide();
}

void ElidingLabel::SetElideMode(Qt::TextElideMode mode) {
    m_mode = mode;
    Elide();
}

void ElidingLabel::SetFixedToolTip(const QString& tip) {
    m_fixedTip = tip;
    Elide();
}

QSize ElidingLabel::minimumSizeHint() const {
    // Any width will do: the text is cut to fit.
    return {0, QLabel::minimumSizeHint().height()};
}

void ElidingLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    Elide();
}

void ElidingLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    // A window that fits its font to its controls changes it after the
    // text was set.
    if (event->type() == QEvent::FontChange)
        Elide();
}

void ElidingLabel::Elide() {
    const QString shown = fontMetrics().elidedText(m_text, m_mode, contentsRect().width());
    setText(shown);
    if (!m_fixedTip.isEmpty()) {
        setToolTip(m_fixedTip);
        return;
    }
    // The tooltip holds what the label cannot show: the rest of the text,
    // and the details.
    QString tip;
    if (shown != m_text || !m_details.isEmpty())
        tip = m_text;
    if (!m_details.isEmpty())
        tip += QStringLiteral("\n\n") + m_details;
    setToolTip(tip);
}

} // namespace zarvel
