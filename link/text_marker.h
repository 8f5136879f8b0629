#pragma once
// Marks the English text of a constant for the translation: lupdate gathers it under `scope`
// as it does Qt's marker of this name, and the text is translated by Tr (config/user_text.h)
// where it is shown, so that the constant itself stays the English text, for comparing.
// Defined exactly as Qt defines it, so that a file may see both.

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
