#pragma once
// The pictures of the main window: the sports image list of the top band,
// the provisional-programme picture and the logo. Drawn by the program, so
// that the installation needs no picture files.

#include "platform/widgets/ImgList.h"

#include <QPixmap>

// One picture per SPORTS_..._IMAGE_INDEX, 48 x 48.
const TImageList &ImageListSportsFond();
QPixmap imageProgrammePrevisionnel();
QPixmap imageLogo();
