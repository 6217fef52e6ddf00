// ui::Image to and from Qt's QImage, for the Qt front end and the decoder.
#pragma once

#include <QImage>

#include "base/image.h"

namespace ui::picture {

// Any QImage to a ui::Image, its transparency kept where it has any; a null
// image gives an empty one.
Image ToImage(const QImage& image);
QImage ToQImage(const Image& image);
// A QImage that reads the pixels of `image` itself, without a copy of its
// own (an opaque one; a transparent one is copied): valid while `image`
// lives unchanged.
QImage ViewOf(const Image& image);

}  // namespace ui::picture
