// Shapes as well-known text, with heights. For this folder's source files only.
#pragma once

#include "host/terrain/shape.h"

#include <string>

namespace Dorvane {

/// A vertex without a height gets zero. Throws a DtException for a text that is no geometry.
DtShape DtReadWkt(std::string const& text);
std::string DtWriteWkt(DtShape const& shape);

} // namespace Dorvane
