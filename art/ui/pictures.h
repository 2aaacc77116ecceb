#pragma once

namespace art {

class Output;

/// The interface's coloured pictures: the sky, and the slingshot's ammunition.
void BakePictures(const Output& out);

}  // namespace art
