#pragma once
// Texts for the user, in the user's language. The libraries below the front ends (config/,
// link/, store/) know no Qt: they mark each English text with its context,
//     Fill(Tr("Link", "Can't open device %1"), shownName)
// and the front end installs the translation at start (translations/translations.h). lupdate
// gathers the marked texts, taking Tr for translate. Until a translation is installed, and for
// a text it does not hold, every text is the English one, byte for byte.

#include <initializer_list>
#include <string>
#include <string_view>

// Marks the English text of a constant for the translation, where the constant itself must stay
// the English text (for comparing): lupdate gathers it under `scope` as it does Qt's marker of
// this name, and Tr translates it where it is shown. Defined exactly as Qt defines it, so that a
// file may see both.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace vormel {

// The text `source` (UTF-8) of `context` in the user's language, as UTF-8.
std::string Tr(const char* context, const char* source);

// `pattern` with %1 to %9 replaced by the first to ninth of `values`, in one pass: a value that
// holds "%2" is taken as it stands. A % followed by anything else stays as it is.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values);

// What Tr asks for a translation: the text of `source` in `context`, or an empty text when
// there is none.
using TTranslate = std::string (*)(const char* context, const char* source);

// Installs `translate` for every later Tr; nullptr takes it away again.
void SetTranslation(TTranslate translate);

} // namespace vormel
