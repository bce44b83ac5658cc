#pragma once

#include <QLabel>

namespace qtplatform {

// An opaque label in its background colour, its caption centred across its
// width from the top; it never takes the focus.
class OpaqueLabel : public QLabel {
public:
    OpaqueLabel(const QString &caption, const QColor &background, QWidget *parent);
};

} // namespace qtplatform
