#pragma once

namespace art {

class Output;

/// The symbols that the icon font lacks, white, as ui/icon_NAME.png.
void BakeIcons(const Output& out);

}  // namespace art
