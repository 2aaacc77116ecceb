#pragma once

namespace art {

class Output;

/// The interface's coloured pictures: the logo, the sky, the postcards and the slingshot's ammunition.
void BakePictures(const Output& out);

}  // namespace art
