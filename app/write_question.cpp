#include "app/write_question.h"

#include "config/text_codec.h"

namespace vormel {

std::optional<TQuestionRequest> WriteQuestion(const QString& title,
                                              const std::vector<TCheckWarning>& warnings) {
    if (warnings.empty())
        return std::nullopt;
    QStringList lines;
    for (const TCheckWarning& warning : warnings)
        lines.append(QStringLiteral("%1 \u201c%2\u201d: %3")
                         .arg(QString::fromStdString(warning.Member),
                              QString::fromStdString(TerminalSafe(Latin8ToUtf8(warning.Value))),
                              QString::fromStdString(warning.Why)));
    TQuestionRequest question;
    question.Title = title;
    question.Text = warnings.size() == 1
                        ? QStringLiteral("The settings to be written raise a warning. Write them "
                                         "to the tracker anyway?")
                        : QStringLiteral("The settings to be written raise %1 warnings. Write "
                                         "them to the tracker anyway?")
                              .arg(warnings.size());
    question.Detail = lines.join(u'\n');
    question.Buttons = {QStringLiteral("Write anyway"), QStringLiteral("Cancel")};
    question.Default = CancelWrite;
    question.Escape = CancelWrite;
    return question;
}

} // namespace vormel
