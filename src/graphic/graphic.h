#pragma once

// The program's pictures live in a resource of a static library, which must be registered once
// before the first picture is loaded.
void initGraphics();
