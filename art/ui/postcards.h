#pragma once

namespace art {

class Output;

/// Scenes from an officer's day: with a motto as ui/slide_NAME.png, and without as the two ui/mode_NAME.png.
void BakePostcards(const Output& out);

}  // namespace art
