#include "image_diff.h"

#include "decode_image.h"
#include "field_names.h"

namespace vormel {

namespace {
std::string MemberText(const TConfigFields& fields, const TFieldInfo& field) {
    if (field.Kind == EFieldKind::Flag)
        return std::string(FlagText(fields.*field.Flag));
    return fields.*field.Text;
}
} // namespace

TImageDiff DiffImages(const TConfigImage& before, const TConfigImage& after) {
    TImageDiff diff;
    const TConfigFields old = DecodeImage(before);
    const TConfigFields now = DecodeImage(after);
    for (const TFieldInfo& field : FieldTable()) {
        const std::string a = MemberText(old, field), b = MemberText(now, field);
        if (a != b)
            diff.Members.push_back({std::string(field.Name), a, b});
    }
    // A differing byte is hidden when taking it over alone changes no member.
    for (std::size_t address = 0; address < TConfigImage::Size; ++address) {
        if (before.At(address) == after.At(address))
            continue;
        TConfigImage probe = before;
        probe.Set(address, after.At(address));
        if (DecodeImage(probe) == old)
            diff.HiddenBytes.push_back({address, before.At(address), after.At(address)});
    }
    return diff;
}

std::vector<TByteChange> DifferingBytes(const TConfigImage& expected, const TConfigImage& actual,
                                        std::size_t lastAddress) {
    std::vector<TByteChange> changes;
    for (std::size_t address = 0; address <= lastAddress && address < TConfigImage::Size; ++address)
        if (expected.At(address) != actual.At(address))
            changes.push_back({address, expected.At(address), actual.At(address)});
    return changes;
}

} // namespace vormel
