// Settings as text, in-process: what show prints reads back, through ParseSettingsText and the
// encoder, as the same dump, whatever byte a text holds.

#include "cli/cli_output.h"
#include "cli/field_assignments.h"
#include "cli/settings_text.h"

#include "config/decode_image.h"
#include "config/encode_image.h"
#include "config/field_names.h"
#include "tests/support/sample_settings.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace vormel::cli {
namespace {

// The settings of `image` as show prints them.
std::string ShownText(const TConfigImage& image) {
    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* memory = ::open_memstream(&buffer, &size);
    PrintFields(memory, DecodeImage(image));
    std::fclose(memory);
    std::string text(buffer, size);
    std::free(buffer);
    return text;
}

// The dump `encode --from` makes of `text`, as it makes it: every value checked first.
std::optional<TConfigImage> EncodedFrom(const std::string& text) {
    std::vector<TAssignment> assignments;
    std::string error;
    EXPECT_TRUE(ParseSettingsText(text, assignments, error)) << error << "\n" << text;
    static std::FILE* const messages = std::tmpfile();
    if (CheckAssignedValues(assignments, false, messages) != 0)
        return std::nullopt;
    TConfigFields fields = StartFields();
    ApplyAssignments(assignments, fields);
    return EncodeImage(fields);
}

// Each byte of 0 to 255 in each text and character setting, between other characters where
// the setting holds several: every byte the setting holds (a text area's 32 to 255, each of a
// character's) comes back as the same byte, "\x81" and "\x7f" included; a text area's 0 ends
// its text and 1 to 31 are skipped by the reading, so those give the text as show showed it.
TEST(SettingsText, EveryByteOfATextComesBackFromShowAsTheSameByte) {
    const TConfigImage sample = EncodeImage(test::SampleSettings());
    for (const TFieldInfo& field : FieldTable()) {
        if (field.Storage != EStorage::TextArea && field.Storage != EStorage::Character)
            continue;
        for (int b = 0; b < 256; ++b) {
            SCOPED_TRACE(std::string(field.Name) + " byte " + std::to_string(b));
            TConfigImage image = sample;
            for (std::size_t a = field.First; a < field.First + field.Length; ++a)
                image.Set(a, 0);
            const bool area = field.Storage == EStorage::TextArea;
            // "\x81" before a text area's byte, as four characters: it must stay those.
            const std::string around = area ? "\\x81" : "";
            const std::string text = around + char(b) + around;
            for (std::size_t i = 0; i < std::min(text.size(), field.Length); ++i)
                image.Set(field.First + i, static_cast<std::uint8_t>(text[i]));
            const std::string shown = ShownText(image);
            const std::optional<TConfigImage> encoded = EncodedFrom(shown);
            ASSERT_TRUE(encoded.has_value()) << shown;
            if (!area || b >= 32)
                EXPECT_TRUE(*encoded == image) << shown;
            else
                EXPECT_EQ(ShownText(*encoded), shown);
        }
    }
}

} // namespace
} // namespace vormel::cli
