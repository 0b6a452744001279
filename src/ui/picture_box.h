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
    void ClearPicture(); // shows NoPictureText()
    const QImage& picture() const { return m_image; }

    // What the box says in place of a picture, in the user's language.
    static QString NoPictureText();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Rescale();
    QImage m_image;
};

} // namespace zarvel
