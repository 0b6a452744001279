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
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Elide();

    QString m_text, m_details;
};

} // namespace zarvel
