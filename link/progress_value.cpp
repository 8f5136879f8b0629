#include "tracker_link.h"

namespace vormel {

int ProgressValue(int address, int lastAddress) {
    if (lastAddress <= 0)
        return 100; // a transfer of address 0 alone is complete after its one request
    const int scaled = address * 100;
    const int whole = scaled / lastAddress;
    const int twiceRest = 2 * (scaled % lastAddress);
    if (twiceRest > lastAddress || (twiceRest == lastAddress && whole % 2 != 0))
        return whole + 1;
    return whole;
}

} // namespace vormel
