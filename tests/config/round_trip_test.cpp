// Properties over many images: decoding never fails, and an image that the encoder makes from
// well-formed fields survives decoding and encoding again, byte for byte.

#include "config/decode_image.h"
#include "config/encode_image.h"
#include "config/field_names.h"
#include "config/number_rules.h"
#include "config/stored_as_given.h"
#include "config/text_codec.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace vormel {
namespace {

class TFieldGenerator {
  public:
    explicit TFieldGenerator(unsigned seed) : Random_(seed) {}

    TConfigFields Next() {
        TConfigFields f;
        f.CallSign = Text(0, 6, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghijklmnopqrstuvwxyz");
        if (Number(0, 2) > 0)
            f.CallSign += "-" + ToDecimal(Number(0, 15));
        f.Path = Text(0, 7, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-");
        f.SymbolTable = Text(0, 1, Printable());
        f.SymbolCode = Text(0, 1, Printable());
        f.BeaconText = Text(0, 45, Printable());
        f.GpsConfig = Text(0, 60, Printable());
        f.BeaconInterval = ToDecimal(Number(0, 255));
        f.BeaconTextInterval = ToDecimal(Number(0, 255));
        f.SlowBeaconRate = ToDecimal(Number(0, 255));
        f.FastBeaconRate = ToDecimal(Number(0, 255));
        f.LowSpeed = ToDecimal(Number(0, 472));
        f.HighSpeed = ToDecimal(Number(0, 472));
        f.TxDelay = ToDecimal(Number(0, 204));
        f.PathingRate = ToDecimal(Number(0, 5));
        f.CseSpd = Number(0, 1) == 1;
        f.Altitude = Number(0, 1) == 1;
        return f;
    }

  private:
    static const std::string& Printable() {
        static const std::string chars = [] {
            std::string s;
            for (char c = 32; c < 127; ++c)
                s += c;
            return s;
        }();
        return chars;
    }
    int Number(int low, int high) { return std::uniform_int_distribution(low, high)(Random_); }
    std::string Text(int minLength, int maxLength, const std::string& alphabet) {
        std::string s(Number(minLength, maxLength), ' ');
        for (char& c : s)
            c = alphabet[Number(0, int(alphabet.size()) - 1)];
        return s;
    }
    std::mt19937 Random_;
};

// Transmitter-delay steps that no whole number of milliseconds gives: the window shows them
// rounded, so writing back what was read stores a neighbouring step.
std::set<int> TxDelayStepsWholeMsCannotHold() {
    std::set<int> steps;
    for (int s = 0; s < 256; ++s)
        if (MsToTxDelaySteps(TxDelayStepsToMs(s)) != s)
            steps.insert(s);
    return steps;
}

TEST(RoundTrip, TheTxDelayStepsWholeMillisecondsCannotHold) {
    const std::set<int> unreachable = TxDelayStepsWholeMsCannotHold();
    // 3 steps are 2.4 ms: shown as 2 ms, which is 2.5 steps and rounds to 2.
    EXPECT_TRUE(unreachable.contains(3));
    EXPECT_FALSE(unreachable.contains(2));
    EXPECT_FALSE(unreachable.contains(125));
    EXPECT_FALSE(unreachable.empty());
    // Every other step comes back, and so does every whole ms the encoder is given.
    for (int ms = 0; ms <= 204; ++ms)
        EXPECT_EQ(TxDelayStepsToMs(MsToTxDelaySteps(ms)), ms);
}

TEST(RoundTrip, EncodedImagesSurviveDecodingAndEncoding) {
    const std::set<int> unreachable = TxDelayStepsWholeMsCannotHold();
    TFieldGenerator generator(20261222);
    for (int i = 0; i < 20000; ++i) {
        const TConfigFields fields = generator.Next();
        const TConfigImage image = EncodeImage(fields);
        const TConfigImage again = EncodeImage(DecodeImage(image));
        for (std::size_t a = 0; a < TConfigImage::Size; ++a) {
            if (a == 29 && unreachable.contains(image.At(a)))
                continue; // the one exception, shown above
            ASSERT_EQ(again.At(a), image.At(a))
                << "address " << a << " of the image of CallSign '" << fields.CallSign << "' Path '"
                << fields.Path << "' TxDelay " << fields.TxDelay;
        }
    }
}

TEST(RoundTrip, WhatTheToolShowsIsTakenBackAsGiven) {
    // Any memory, once written back from the values shown, shows values that encode and set
    // store as given: what `show` prints can be given back unchanged.
    std::mt19937 random(4800);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int i = 0; i < 5000; ++i) {
        TConfigImage image;
        for (std::size_t a = 0; a < TConfigImage::Size; ++a)
            image.Set(a, static_cast<std::uint8_t>(byte(random)));
        for (std::size_t a = 7; a <= 12; ++a)
            if ((image.At(a) >> 1) == '-')
                image.Set(a, 0x40); // the one exception, a "-" among the call sign's characters
        const TConfigFields shown = DecodeImage(EncodeImage(DecodeImage(image)));
        for (const TFieldInfo& field : FieldTable()) {
            if (field.Kind == EFieldKind::Flag)
                continue;
            const std::string value = Latin8ToUtf8(shown.*field.Text);
            const auto otherwise = CheckStoredAsGiven(field, value);
            ASSERT_FALSE(otherwise.has_value()) << otherwise->Refusal();
        }
    }
}

TEST(RoundTrip, DecodingAnyImageNeverFails) {
    std::mt19937 random(128);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int i = 0; i < 20000; ++i) {
        TConfigImage image;
        for (std::size_t a = 0; a < TConfigImage::Size; ++a)
            image.Set(a, static_cast<std::uint8_t>(byte(random)));
        const TConfigFields f = DecodeImage(image);
        ASSERT_EQ(f.Path.size(), 7u);
        ASSERT_FALSE(f.PathingRate.empty());
    }
}

} // namespace
} // namespace vormel
