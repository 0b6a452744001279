#include "picture_box.h"

#include <QPixmap>
#include <QResizeEvent>

namespace zarvel {

PictureBox::PictureBox(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignCenter);
    // The box takes the room its layout gives it, whatever the picture's size.
    setMinimumSize(1, 1);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

void PictureBox::SetPicture(const QImage& image) {
    m_image = image;
    if (m_image.isNull())
        ClearPicture();
    else
        Rescale();
}

void PictureBox::ClearPicture() {
    m_image = QImage();
    setText(NoPictureText());
}

QString PictureBox::NoPictureText() {
    //: Shown in place of a game's preview picture when it has none.
    return tr("No preview");
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    if (!m_image.isNull())
        Rescale();
}

void PictureBox::Rescale() {
    const qreal ratio = devicePixelRatioF();
    QImage scaled = m_image.scaled(size() * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
    setPixmap(QPixmap::fromImage(scaled));
}

} // namespace zarvel
