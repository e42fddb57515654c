#pragma once

#include <QIcon>
#include <QString>

namespace groupstage {

// The small picture in the E column of the entry grid: it tells whether a game still needs its
// result, is at a table without one, or has one that can be changed.
enum class ExactPicture { Open = 0, Called = 1, Done = 2 };

// The grid cell keeps the kind of its picture under this role, so it can be read back without
// looking at pixels.
constexpr int kExactPictureRole = Qt::UserRole + 1;

ExactPicture exactPicture(int saetze, bool called);
// Drawn once on first use and kept for the life of the program.
const QIcon& exactPictureIcon(ExactPicture kind);
QString exactPictureTip(ExactPicture kind);

}  // namespace groupstage
