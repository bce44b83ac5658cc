// The captions shared by all boxes of the program, and the texts that more
// than one window uses. Each window keeps its own texts beside its script.
// Leading and trailing blanks are part of the texts.
#pragma once

#include <QString>

namespace dialogue::texts {

// Instruction, question and result boxes of the walkthrough.
inline const QString kWalkthroughCaption = QStringLiteral(" Аналитон");
// Error boxes.
inline const QString kErrorCaption = QStringLiteral(" Ошибка");
// The two leaving questions.
inline const QString kLeavingCaption = QStringLiteral("Выход из программы");
// The box shown just before the program ends.
inline const QString kProductCaption = QStringLiteral("Информация о продукте");
inline const QString kProductText =
    QStringLiteral("Программа «Тубалон» создана её авторами");

// A wrong observation in any reaction step.
inline const QString kWrongReaction = QStringLiteral("Неправильная реакция");

// The leaving questions of the main window and of the final window.
inline const QString kLeaveFromMain = QStringLiteral("Вы хотите выйти из программы?");
inline const QString kLeaveFromFinal = QStringLiteral("Вы хотите завершить программу?");

} // namespace dialogue::texts
