#pragma once

#include <QImage>
#include <QLabel>

namespace zarvel {

// A picture that keeps its proportions inside the box as the box grows or
// shrinks, centred; with no picture the box says so in words.
class PictureBox : public QLabel {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);
    void SetPicture(const QImage& image);
    void ClearPicture(); // shows kNoPicture
    const QImage& picture() const { return m_image; }

    static inline const QString kNoPicture = QStringLiteral("No preview");

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Rescale();
    QImage m_image;
};

} // namespace zarvel
