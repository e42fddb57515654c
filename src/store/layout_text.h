#pragma once

#include <QString>

#include "store/field.h"

namespace store {

// A layout written as text, one field per line: name, type letter, width (and decimals), e.g.
//   gruppe  C 4
//   geboren D
// Widths that the type fixes may be left out. Throws StoreError on a malformed line.
Layout parseLayout(const QString& text);

}  // namespace store
