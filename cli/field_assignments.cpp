#include "field_assignments.h"

#include "cli_messages.h"

#include "config/convert_error.h"
#include "config/field_names.h"
#include "config/stored_as_given.h"
#include "config/text_codec.h"

namespace vormel::cli {

namespace {
struct TAssignment {
    std::string Name, Value;
};

TAssignment Split(const std::string& assignment) {
    const std::size_t equals = assignment.find('=');
    if (equals == std::string::npos)
        return {assignment, {}};
    return {assignment.substr(0, equals), assignment.substr(equals + 1)};
}
} // namespace

bool ApplyAssignments(const std::vector<std::string>& assignments, TConfigFields& fields,
                      std::string& error) {
    for (const std::string& assignment : assignments) {
        if (assignment.find('=') == std::string::npos) {
            error = "'" + TerminalSafe(assignment) + "' is not of the form Name=value";
            return false;
        }
        const auto [name, value] = Split(assignment);
        const TFieldInfo* field = FindField(name);
        if (field == nullptr) {
            error =
                "unknown member '" + TerminalSafe(name) + "'; the settings are " + SettingNames();
            return false;
        }
        // A flag's value that is neither yes nor no is a bad value, as a bad number is: the
        // value check refuses it (exit 1), not the command line's form.
        if (field->Kind == EFieldKind::Text)
            fields.*field->Text = Utf8ToLatin8(value);
        else
            ParseFlagText(value, fields.*field->Flag);
    }
    return true;
}

int CheckAssignedValues(const std::vector<std::string>& assignments, bool lenient, std::FILE* err) {
    int code = 0;
    for (const std::string& assignment : assignments) {
        const auto [name, value] = Split(assignment);
        const TFieldInfo* field = FindField(name);
        if (field == nullptr)
            continue; // ApplyAssignments says so
        if (bool flag = false; field->Kind == EFieldKind::Flag && !ParseFlagText(value, flag)) {
            PrintMessage(name + "=" + value + ": " + name + " takes " +
                             std::string(FlagText(true)) + " or " + std::string(FlagText(false)),
                         err);
            code = 1;
            continue;
        }
        try {
            const auto otherwise = CheckStoredAsGiven(*field, value);
            if (otherwise && !lenient) {
                PrintMessage(otherwise->Refusal(), err);
                code = 1;
            } else if (otherwise) {
                PrintMessage("warning: " + otherwise->StoredNote(), err);
            }
        } catch (const EConvertError& error) {
            PrintMessage(name + "=" + value + ": " + error.what(), err);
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
