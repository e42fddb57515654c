#pragma once

// The program's pictures live in a resource of a static library, which must be registered once
// before the first picture is loaded.
void initGraphics();

class QIcon;
class QPixmap;
// One of the program's pictures by its file name ("preview.bmp"); registers the resource first.
// Every picture the screens show comes through these two.
QIcon graphicIcon(const char* file);
QPixmap graphicPixmap(const char* file);

// The lamp that stands beside a participant filter while it is switched on.
QPixmap filterLampPicture();
