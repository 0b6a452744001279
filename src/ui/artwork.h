#pragma once

#include <QIcon>
#include <QImage>

namespace zarvel {

// The program's icon and its 256 x 256 start-up picture, drawn in code so
// that the project carries no binary artwork.
QIcon ProgramIcon();
QImage StartUpPicture();

} // namespace zarvel
