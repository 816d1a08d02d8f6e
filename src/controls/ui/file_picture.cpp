/*
 * Reads the pixmap through QPixmap::load; a failed load leaves a null pixmap and nothing else
 * happens.
 */
#include "controls/ui/file_picture.h"

namespace vexa::controls {

FilePicture::FilePicture(const QString& fileName) { load(fileName); }

}  // namespace vexa::controls
