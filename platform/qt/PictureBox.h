#pragma once

#include <QPixmap>
#include <QWidget>

namespace qtplatform {

// A picture box: a sunken border two pixels wide, and inside it the picture
// at its own pixel size from the top-left corner, clipped to the inner area;
// the box's background shows where the picture does not reach. It takes the
// focus, but no key does anything in it.
class PictureBox : public QWidget {
public:
    static constexpr int kBorder = 2;

    PictureBox(const QPixmap &picture, const QColor &background, QWidget *parent);

    QRect InnerRect() const { return rect().adjusted(kBorder, kBorder, -kBorder, -kBorder); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap picture_;
    QColor background_;
};

} // namespace qtplatform
