#pragma once

#include <QPixmap>
#include <QWidget>

namespace qtplatform {

// Shows its picture stretched to fill the control exactly, in both
// directions independently. It takes no focus.
class ImageControl : public QWidget {
public:
    ImageControl(const QPixmap &picture, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap picture_;
};

} // namespace qtplatform
