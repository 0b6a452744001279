#pragma once

#include <QLabel>

namespace zarvel {

// A one-line label that shows as much of its text as fits, ending in "…",
// and the whole text (with any details) in its tooltip and to a screen
// reader.
class ElidingLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidingLabel(QWidget* parent = nullptr);

    void SetFullText(const QString& text, const QString& details = {});
    const QString& FullText() const { return m_text; }
    // Where the text is cut: at its end (the default), or in its middle,
    // which keeps both ends of a path in sight.
    void SetElideMode(Qt::TextElideMode mode);
    // A tooltip shown whether or not the text is cut, in place of the one
    // the label makes.
    void SetFixedToolTip(const QString& tip);
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Elide();

    QString m_text, m_details, m_fixedTip;
    Qt::TextElideMode m_mode = Qt::ElideRight;
};

} // namespace zarvel
