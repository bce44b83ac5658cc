// The two pictures of the six test tubes: numbered on the main window,
// labelled with their substances on the final check window.
#pragma once

#include <QImage>

namespace pictures {

QImage paintNumberedTubes(); // 568 x 281
QImage paintLabelledTubes(); // 602 x 337

} // namespace pictures
