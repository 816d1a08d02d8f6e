/*
 * Loads the bitmap from the named file when the object is constructed.
 */
#include "controls/ui/bitmapfromdisk.h"

namespace vexa::controls {

BITMAPFROMDISK::BITMAPFROMDISK(const QString& fileName) { load(fileName); }

}  // namespace vexa::controls
