#pragma once

#include <QPushButton>

namespace qtplatform {

// A command button in the graphical style: its face is filled with its own
// colour and its caption drawn centred in its font. Enter or Space presses it
// while it has the focus; it is never a default button.
class GraphicalButton : public QPushButton {
public:
    GraphicalButton(const QString &caption, const QColor &face, QWidget *parent);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QColor face_;
};

} // namespace qtplatform
