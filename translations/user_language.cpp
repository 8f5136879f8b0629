#include "user_language.h"

#include <cstdlib>
#include <string_view>

namespace vormel {

namespace {

// The locale the C library takes for messages; an empty name is the C locale.
std::string_view MessagesLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0')
            return value;
    }
    return {};
}

bool IsCLocale(std::string_view name) {
    return name.empty() || name == "C" || name == "POSIX" || name.starts_with("C.");
}

} // namespace

QLocale UserLanguage() {
    return IsCLocale(MessagesLocaleName()) ? QLocale::c() : QLocale();
}

} // namespace vormel
