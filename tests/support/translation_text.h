#pragma once
// The German a test expects, taken from the programs' own translation rather than copied by
// hand: a test that a message is shown in German with its values looks the English text up by
// its context, as the programs do, and fills the values in. A translator's rewording thus
// changes what the test expects with it, while a text the translation does not hold (or holds
// unchanged, as English) fails the test, so that it still tells German from English.

#include <QString>

#include <initializer_list>
#include <string>
#include <string_view>

namespace vormel::test {

// The German of `source` in `context` (the translations the programs build in), with %1 to
// %9 filled by `values` as the programs fill them, in UTF-8. Throws std::logic_error when the
// German translation holds no such text, or holds it as the English.
std::string German(const char* context, const char* source,
                   std::initializer_list<std::string_view> values = {});

// The German of `source` in `context`, unfilled, as Qt's tr() gives it; `disambiguation` picks
// one of two texts with the same English, as tr()'s second argument does.
QString GermanPattern(const char* context, const char* source,
                      const char* disambiguation = nullptr);

// The same for the window's texts (tr()), filled as it fills them: QString::arg, all values
// in one pass.
template <class... TValues>
QString GermanText(const char* context, const char* source, const TValues&... values) {
    if constexpr (sizeof...(values) == 0)
        return GermanPattern(context, source);
    else
        return GermanPattern(context, source).arg(values...);
}

} // namespace vormel::test
