// The bare Qt baseline of the desktop benchmark: what any Qt Widgets
// program does to show a window with a picture, answer two message boxes and
// switch to a second, newly built window with a picture. Nothing of the
// program's own is in it (no layouts in twips, no centring, no frame
// questions to the window manager); only the Qt set-up that changes what is
// painted is the same: the xcb platform (chosen by the caller's
// QT_QPA_PLATFORM) and the scale factor rounded down.
//
// Window 1 holds the tube picture and a button with the focus. Enter on the
// button shows an information box over it, and OK a second one; OK on the
// second hides window 1 and builds and shows window 2, the card picture. So
// the switch is pressed on a box's OK, as in the program.
//
// With --direct, Enter on the button hides window 1 and builds window 2 at
// once, with no box between.
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include <cstring>
#include <memory>

namespace {

std::unique_ptr<QWidget> PictureWindow(const char *title, const char *picture)
{
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(QString::fromUtf8(title));
    auto *layout = new QVBoxLayout(window.get());
    auto *label = new QLabel(window.get());
    label->setPixmap(QPixmap(QString::fromUtf8(picture)));
    layout->addWidget(label);
    return window;
}

} // namespace

int main(int argc, char **argv)
{
    const bool direct = argc > 1 && std::strcmp(argv[1], "--direct") == 0;
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Floor);
    QApplication application(argc, argv);

    std::unique_ptr<QWidget> first = PictureWindow("Окно 1", ":/pictures/tubes_numbered.jpg");
    std::unique_ptr<QWidget> second;
    auto *button = new QPushButton(QStringLiteral("Начать"), first.get());
    // Enter clicks a button outside a dialogue only when it is auto-default.
    button->setAutoDefault(true);
    first->layout()->addWidget(button);
    button->setFocus();

    QObject::connect(button, &QPushButton::clicked, first.get(), [&] {
        if (!direct) {
            QMessageBox::information(first.get(), QStringLiteral("Окно 1"),
                                     QStringLiteral("Первое сообщение"));
            QMessageBox::information(first.get(), QStringLiteral("Окно 1"),
                                     QStringLiteral("Второе сообщение"));
        }
        first->hide();
        second = PictureWindow("Окно 2", ":/pictures/card_k2co3.jpg");
        second->show();
    });

    first->show();
    return QApplication::exec();
}
