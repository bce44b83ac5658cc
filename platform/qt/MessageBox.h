#pragma once

#include "dialogue/Message.h"

class QWidget;

namespace qtplatform {

// Shows one application-modal message box over the given window (or over the
// screen when none is given) and waits for its answer. The box shows text and
// caption as plain text, exactly; its buttons, icon and first-button default
// come from the style. Esc and the title-bar close answer OK on OK-only
// boxes and Cancel on Yes/No/Cancel; a Yes/No box can only be answered by
// Yes or No, and answers No if it is ended from outside without either.
dialogue::MessageAnswer ShowMessageBox(QWidget *over, const QString &text,
                                       dialogue::MessageStyle style, const QString &caption);

} // namespace qtplatform
