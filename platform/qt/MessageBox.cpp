#include "platform/qt/MessageBox.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>

namespace qtplatform {

using dialogue::MessageAnswer;
using dialogue::MessageStyle;

namespace {

// A plain Yes/No QMessageBox makes No its escape button; a box that must be
// answered refuses both the close and Esc instead.
class AnswerRequiredBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void closeEvent(QCloseEvent *event) override { event->ignore(); }
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->matches(QKeySequence::Cancel)) {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
};

struct StyleParts {
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton first;
    // Esc or close, where the box allows them, or the box ended from outside
    // with no button pressed.
    MessageAnswer onDismiss;
};

StyleParts PartsOf(MessageStyle style)
{
    switch (style) {
    case MessageStyle::OkError:
        return {QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok, MessageAnswer::Ok};
    case MessageStyle::YesNoCancelQuestion:
        return {QMessageBox::Question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                QMessageBox::Yes, MessageAnswer::Cancel};
    case MessageStyle::YesNoQuestion:
        // Never Yes without the student's word: Yes ends the program on a
        // leaving question and takes the observation as seen on the others.
        return {QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes,
                MessageAnswer::No};
    case MessageStyle::OkInformation:
        break;
    }
    return {QMessageBox::Information, QMessageBox::Ok, QMessageBox::Ok, MessageAnswer::Ok};
}

MessageAnswer AnswerOf(QMessageBox::StandardButton button, MessageAnswer otherwise)
{
    switch (button) {
    case QMessageBox::Ok:
        return MessageAnswer::Ok;
    case QMessageBox::Cancel:
        return MessageAnswer::Cancel;
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    default:
        return otherwise;
    }
}

} // namespace

MessageAnswer ShowMessageBox(QWidget *over, const QString &text, MessageStyle style,
                             const QString &caption)
{
    const StyleParts parts = PartsOf(style);
    const bool mustAnswer = style == MessageStyle::YesNoQuestion;
    std::unique_ptr<QMessageBox> box = mustAnswer ? std::make_unique<AnswerRequiredBox>(over)
                                                  : std::make_unique<QMessageBox>(over);
    box->setWindowModality(Qt::ApplicationModal);
    box->setWindowTitle(caption);
    box->setTextFormat(Qt::PlainText);
    box->setText(text);
    box->setIcon(parts.icon);
    box->setStandardButtons(parts.buttons);
    box->setDefaultButton(parts.first);
    if (mustAnswer) {
        // Openbox draws the close button anyway, but other window managers
        // honour the hint.
        box->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    }
    box->exec();
    return AnswerOf(box->standardButton(box->clickedButton()), parts.onDismiss);
}

} // namespace qtplatform
