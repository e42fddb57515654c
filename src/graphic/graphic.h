#pragma once

// The program's pictures live in a resource of a static library, which must be registered once
// before the first picture is loaded.
void initGraphics();

class QIcon;
// One of the program's pictures by its file name ("preview.bmp"); registers the resource first.
QIcon graphicIcon(const char* file);

class QPixmap;
// The lamp that stands beside a participant filter while it is switched on.
QPixmap filterLampPicture();
