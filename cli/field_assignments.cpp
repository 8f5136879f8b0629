#include "field_assignments.h"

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
            std::fprintf(err, "vormelctl: %s=%s: %s takes %s or %s\n", name.c_str(),
                         TerminalSafe(value).c_str(), name.c_str(),
                         std::string(FlagText(true)).c_str(), std::string(FlagText(false)).c_str());
            code = 1;
            continue;
        }
        try {
            const auto otherwise = CheckStoredAsGiven(*field, value);
            if (otherwise && !lenient) {
                std::fprintf(err, "vormelctl: %s\n", otherwise->Refusal().c_str());
                code = 1;
            } else if (otherwise) {
                std::fprintf(err, "vormelctl: warning: %s\n", otherwise->StoredNote().c_str());
            }
        } catch (const EConvertError& error) {
            // The value as the user gave it, not as the 8-bit text holds it ("'??'" for
            // characters it has no byte for).
            const std::string shown = error.Text() == Utf8ToLatin8(value)
                                          ? EConvertError(value).Message8()
                                          : error.what();
            std::fprintf(err, "vormelctl: %s=%s: %s\n", name.c_str(), TerminalSafe(value).c_str(),
                         TerminalSafe(shown).c_str());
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
