// vormelctl diff [--json] A.qcf B.qcf: the members that differ between two dumps, the
// differing addresses of bytes no member shows, and a difference in length.

#include "diff_report.h"
#include "dump_image.h"
#include "verbs.h"

#include <cstdio>

namespace vormel::cli {

int RunDiff(const TVerbArgs& args) {
    TConfigImage images[2];
    std::size_t sizes[2] = {};
    for (int i = 0; i < 2; ++i)
        if (!LoadDumpImage(args.Operands()[i], images[i], sizes[i]))
            return args.Verb().TroubleExit;
    return ReportDiff(stdout, DiffImages(images[0], images[1]), sizes[0], sizes[1],
                      args.Flag("json"));
}

} // namespace vormel::cli
