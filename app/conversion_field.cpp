#include "app/conversion_field.h"

#include "config/convert_error.h"
#include "config/encode_image.h"
#include "config/field_names.h"

#include <optional>
#include <vector>

namespace vormel {

namespace {

// The text of the conversion that fails, if any.
std::optional<std::string> FailingText(const TConfigFields& fields) {
    try {
        EncodeImage(fields);
    } catch (const EConvertError& error) {
        return error.Text();
    }
    return std::nullopt;
}

// A text no conversion accepts, told apart by its last character; the "-" makes the call
// sign's SSID part convert it too.
std::string Marker(std::size_t index) {
    return std::string("-") + char(1 + index);
}

// The members EncodeImage converts, in the order it converts them.
std::vector<TTextMember> ConversionOrder() {
    std::vector<TTextMember> members;
    for (const TFieldInfo& field : FieldTable())
        if (field.Kind == EFieldKind::Text)
            members.push_back(field.Text);
    TConfigFields probe = StartFields();
    for (std::size_t i = 0; i < members.size(); ++i)
        probe.*members[i] = Marker(i);
    std::vector<TTextMember> order;
    while (const std::optional<std::string> failing = FailingText(probe)) {
        std::size_t i = 0;
        while (i < members.size() && (failing->empty() || failing->back() != Marker(i).back()))
            ++i;
        if (i == members.size())
            break;
        order.push_back(members[i]);
        probe.*members[i] = "0";
    }
    return order;
}

} // namespace

TTextMember FieldThatFailsToConvert(const TConfigFields& fields) {
    static const std::vector<TTextMember> order = ConversionOrder();
    for (const TTextMember candidate : order) {
        // The candidate's own text, every other converted member a valid number.
        TConfigFields alone = fields;
        for (const TTextMember other : order)
            if (other != candidate)
                alone.*other = "0";
        if (FailingText(alone))
            return candidate;
    }
    return nullptr;
}

} // namespace vormel
