#pragma once

namespace platform {

// Labels show their text as it stands: a name such as "Müller <b>&Co" from the tables is never
// read as markup. Installed once for the whole program, this gives every label the plain text
// format before it is first drawn, unless it asked for rich text itself
// (setTextFormat(Qt::RichText)). Tool tips are labels too.
void showLabelsAsPlainText();

}  // namespace platform
