#pragma once
// FilePicture: a picture read from a file on disk instead of the program's resources (a
// Windows bitmap or any format Qt reads), for a logo or another picture the user supplies. A
// file that is missing or no picture gives an empty picture, without a message.
#include <QPixmap>
#include <QString>

namespace vexa::controls {

class FilePicture : public QPixmap {
 public:
  explicit FilePicture(const QString& fileName);
};

}  // namespace vexa::controls
