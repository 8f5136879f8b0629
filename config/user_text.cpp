/*
 * Looks up the user's text for an English one and puts values into its numbered places. Tr reads
 * one process-wide function pointer that SetTranslation swaps atomically, so a lookup keeps the
 * function it loaded even when another is installed meanwhile.
 */
#include "user_text.h"

#include <atomic>

namespace vormel {

namespace {
std::atomic<TTranslate> Translation{nullptr};
} // namespace

std::string Tr(const char* context, const char* source) {
    if (const TTranslate translate = Translation.load()) {
        std::string translated = translate(context, source);
        if (!translated.empty())
            return translated;
    }
    return source;
}

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string filled;
    filled.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // The size of `values` stands for no match: with two values "%3" gives index 2, which
        // fails the test below, and the % is copied as it is.
        const std::size_t index =
            next >= '1' && next <= '9' ? std::size_t(next - '1') : values.size();
        if (pattern[i] == '%' && index < values.size()) {
            filled += values.begin()[index];
            ++i;
        } else {
            filled += pattern[i];
        }
    }
    return filled;
}

void SetTranslation(TTranslate translate) {
    Translation.store(translate);
}

} // namespace vormel
