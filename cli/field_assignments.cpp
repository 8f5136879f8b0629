#include "field_assignments.h"

#include "cli_messages.h"
#include "setting_words.h"

#include "config/convert_error.h"
#include "config/stored_as_given.h"
#include "config/text_codec.h"
#include "config/user_text.h"

#include <algorithm>

namespace vormel::cli {

std::string TAssignment::Text() const {
    return std::string(Field->Name) + "=" + Value;
}

bool ParseAssignments(const std::vector<std::string>& arguments, std::vector<TAssignment>& parsed,
                      std::string& error) {
    parsed.clear();
    for (const std::string& argument : arguments) {
        const std::size_t equals = argument.find('=');
        if (equals == std::string::npos) {
            error = Fill(Tr("Vormelctl", "'%1' is not of the form Name=value"),
                         {TerminalSafe(argument)});
            return false;
        }
        const std::string name = argument.substr(0, equals);
        const TFieldInfo* field = FindSettingAnyCase(name);
        if (field == nullptr) {
            const std::string nearest = NearestSettingName(name);
            error = nearest.empty()
                        ? Fill(Tr("Vormelctl", "unknown setting '%1'; the settings are %2"),
                               {TerminalSafe(name), SettingNames()})
                        : Fill(Tr("Vormelctl", "unknown setting '%1'; did you mean %2?"),
                               {TerminalSafe(name), nearest});
            return false;
        }
        const bool named = std::any_of(parsed.begin(), parsed.end(),
                                       [&](const TAssignment& a) { return a.Field == field; });
        if (named) {
            error = Fill(Tr("Vormelctl", "%1 given twice"), {field->Name});
            return false;
        }
        parsed.push_back({field, argument.substr(equals + 1)});
    }
    return true;
}

std::vector<TAssignment> WithOverrides(std::vector<TAssignment> base,
                                       const std::vector<TAssignment>& overrides) {
    for (const TAssignment& later : overrides) {
        const auto same = std::find_if(
            base.begin(), base.end(), [&](const TAssignment& a) { return a.Field == later.Field; });
        if (same != base.end())
            same->Value = later.Value;
        else
            base.push_back(later);
    }
    return base;
}

void ApplyAssignments(const std::vector<TAssignment>& assignments, TConfigFields& fields) {
    for (const TAssignment& assignment : assignments) {
        const TFieldInfo& field = *assignment.Field;
        // A flag's value that is no flag word is a bad value, as a bad number is: the value
        // check refuses it (exit 1), not the command line's form.
        if (field.Kind == EFieldKind::Text)
            fields.*field.Text = Utf8ToLatin8(assignment.Value);
        else
            ParseFlagWord(assignment.Value, fields.*field.Flag);
    }
}

int CheckAssignedValues(const std::vector<TAssignment>& assignments, bool lenient, std::FILE* err) {
    int code = 0;
    for (const TAssignment& assignment : assignments) {
        const TFieldInfo& field = *assignment.Field;
        const std::string name(field.Name);
        const std::string& value = assignment.Value;
        if (bool flag = false; field.Kind == EFieldKind::Flag && !ParseFlagWord(value, flag)) {
            PrintMessage(
                Fill(Tr("Vormelctl", "%1=%2: %1 takes %3"), {name, value, FlagWordsText()}), err);
            code = 1;
            continue;
        }
        try {
            const auto otherwise = CheckStoredAsGiven(field, value);
            if (otherwise && !lenient) {
                PrintMessage(otherwise->Refusal(), err);
                code = 1;
            } else if (otherwise) {
                PrintMessage(Fill(Tr("Vormelctl", "warning: %1"), {otherwise->StoredNote()}), err);
            }
        } catch (const EConvertError& error) {
            // The value as the user gave it, not as the 8-bit text holds it ("'??'" for
            // characters it has no byte for).
            const std::string shown =
                error.Text() == Utf8ToLatin8(value) ? ConvertErrorMessage(value) : error.Message();
            PrintMessage(name + "=" + value + ": " + shown, err);
            code = 1;
        }
    }
    return code;
}

std::string SettingNames() {
    std::string names;
    for (const TFieldInfo& field : FieldTable())
        names += (names.empty() ? "" : " ") + std::string(field.Name);
    return names;
}

} // namespace vormel::cli
