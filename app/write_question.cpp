/*
 * Turns the warnings about an image into a question request, or into nothing when there are none.
 * It only fills in the request; showing it and acting on the answer are left to the caller.
 */
#include "app/write_question.h"

#include "app/field_boxes.h"
#include "config/text_codec.h"

#include <QCoreApplication>

namespace vormel {

std::optional<TQuestionRequest> WriteQuestion(const QString& title,
                                              const std::vector<TCheckWarning>& warnings) {
    if (warnings.empty())
        return std::nullopt;
    QStringList lines;
    // The three texts go into one arg() call, so a "%1" inside a setting's value is shown as it is
    // and not replaced.
    for (const TCheckWarning& warning : warnings)
        lines.append(QCoreApplication::translate("WriteQuestion", "%1 “%2”: %3")
                         .arg(SettingLabel(warning.Member),
                              QString::fromStdString(TerminalSafe(Latin8ToUtf8(warning.Value))),
                              QString::fromStdString(warning.Why)));
    TQuestionRequest question;
    question.Title = title;
    question.Text =
        warnings.size() == 1
            ? QCoreApplication::translate("WriteQuestion", "The settings to be written raise a "
                                                           "warning. Write them to the tracker "
                                                           "anyway?")
            : QCoreApplication::translate("WriteQuestion",
                                          "The settings to be written raise %1 warnings. Write "
                                          "them to the tracker anyway?")
                  .arg(warnings.size());
    question.Detail = lines.join(u'\n');
    // The order must match EWriteAnswer: index 0 is WriteAnyway, index 1 is CancelWrite, which
    // Default and Escape below use as the button's index.
    question.Buttons = {QCoreApplication::translate("WriteQuestion", "Write anyway"),
                        QCoreApplication::translate("WriteQuestion", "Cancel")};
    question.Default = CancelWrite;
    question.Escape = CancelWrite;
    return question;
}

} // namespace vormel
