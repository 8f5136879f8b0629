#include "field_assignments.h"

#include "config/field_names.h"
#include "config/text_codec.h"

namespace vormel::cli {

bool ApplyAssignments(const std::vector<std::string>& assignments, TConfigFields& fields,
                      std::string& error) {
    for (const std::string& assignment : assignments) {
        const std::size_t equals = assignment.find('=');
        if (equals == std::string::npos) {
            error = "'" + assignment + "' is not of the form Name=value";
            return false;
        }
        const std::string name = assignment.substr(0, equals);
        const std::string value = assignment.substr(equals + 1);
        const TFieldInfo* field = FindField(name);
        if (field == nullptr) {
            error = "unknown member '" + name + "'";
            return false;
        }
        if (field->Kind == EFieldKind::Text) {
            fields.*field->Text = Utf8ToLatin8(value);
        } else if (value == "yes" || value == "no") {
            fields.*field->Flag = value == "yes";
        } else {
            error = name + " takes yes or no, not '" + value + "'";
            return false;
        }
    }
    return true;
}

} // namespace vormel::cli
