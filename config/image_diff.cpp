#include "image_diff.h"

#include "decode_image.h"
#include "field_names.h"

#include <array>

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
    // A differing byte is hidden when no member that differs is stored there, or when it
    // changes no member on either side: taken over alone into the one image, and put back
    // alone into the other. Both sides, so that "abc" against "abcdefgh" lists the bytes of
    // "efgh" in neither order: put back, they shorten "abcdefgh".
    std::array<bool, TConfigImage::Size> differing{};
    for (const TMemberChange& change : diff.Members)
        for (std::size_t address : Addresses(*FindField(change.Member)))
            differing[address] = true;
    for (std::size_t address = 0; address < TConfigImage::Size; ++address) {
        if (before.At(address) == after.At(address))
            continue;
        TConfigImage taken = before, putBack = after;
        taken.Set(address, after.At(address));
        putBack.Set(address, before.At(address));
        if (!differing[address] || (DecodeImage(taken) == old && DecodeImage(putBack) == now))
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
