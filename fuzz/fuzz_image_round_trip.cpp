// Any image decodes; what it decodes to encodes without error, a second round through decoding
// and encoding changes nothing more, and the values it then shows are stored as given. The one
// exception is a "-" stored among the call sign's characters: the call sign then reads back
// with a second "-", and the encoder, which splits at the first one, takes a different SSID.

#include "config/convert_error.h"
#include "config/decode_image.h"
#include "config/encode_image.h"
#include "config/field_names.h"
#include "config/stored_as_given.h"
#include "config/text_codec.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vormel;
    TConfigImage image;
    for (std::size_t a = 0; a < size && a < TConfigImage::Size; ++a)
        image.Set(a, data[a]);
    for (std::size_t a = 7; a <= 12; ++a)
        if ((image.At(a) >> 1) == '-')
            return 0;
    const TConfigFields fields = DecodeImage(image);
    TConfigImage encoded;
    try {
        encoded = EncodeImage(fields);
    } catch (const EConvertError&) {
        std::abort(); // every number the decoder writes is a whole number
    }
    const TConfigFields shown = DecodeImage(encoded);
    const TConfigImage again = EncodeImage(shown);
    if (again != encoded)
        std::abort();
    // What is shown then is taken back as given.
    for (const TFieldInfo& field : FieldTable())
        if (field.Kind == EFieldKind::Text &&
            CheckStoredAsGiven(field, Latin8ToUtf8(shown.*field.Text)).has_value())
            std::abort();
    return 0;
}
