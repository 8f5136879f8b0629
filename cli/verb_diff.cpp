// vormelctl diff A.qcf B.qcf: the members that differ between two dumps, and the differing
// addresses of bytes no member shows.

#include "dump_image.h"
#include "verbs.h"

#include "config/image_diff.h"
#include "config/text_codec.h"

#include <cstdio>

namespace vormel::cli {

int RunDiff(const TArgs& args) {
    if (args.size() != 2) {
        std::fprintf(stderr, "vormelctl: usage: vormelctl diff A.qcf B.qcf\n");
        return 2;
    }
    TConfigImage images[2];
    for (int i = 0; i < 2; ++i) {
        try {
            images[i] = LoadDumpImage(args[i]);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "vormelctl: %s: %s\n", args[i].c_str(), error.what());
            return 1;
        }
    }
    const TImageDiff diff = DiffImages(images[0], images[1]);
    for (const TMemberChange& change : diff.Members)
        std::printf("%s: %s -> %s\n", change.Member.c_str(), Latin8ToUtf8(change.Old).c_str(),
                    Latin8ToUtf8(change.New).c_str());
    for (const TByteChange& change : diff.HiddenBytes)
        std::printf("address %zu: 0x%02X -> 0x%02X\n", change.Address, change.Old, change.New);
    return 0;
}

} // namespace vormel::cli
