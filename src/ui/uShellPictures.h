#pragma once
// The pictures of the main window: the sports image list of the top band,
// the provisional-programme picture and the logo. Drawn by the program, so
// that the installation needs no picture files.

#include "platform/widgets/ImgList.h"

#include <QPixmap>

// The badges of the registered kinds, 48 x 48, at their index
// (TKindBadge::index; SPORTS_ERREUR_IMAGE_INDEX for a kind none registered).
const TImageList &ImageListSportsFond();
QPixmap imageProgrammePrevisionnel();
// The cell icons of the lists, 16 x 16: 9 a girl, 10 a boy, 38 both; the
// other indexes are blank.
const TImageList &ImageList_Icon_16x16();
// The large cell icons, 32 x 32: 10 a ticked box, 11 an empty box; the
// other indexes are blank.
const TImageList &ImageList_Icon_32x32();
QPixmap imageLogo();
