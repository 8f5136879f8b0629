#include "address_range.h"

#include "config/user_text.h"

namespace vormel {

std::string AddressRange(std::size_t first, std::size_t last) {
    //: A run of addresses, such as "0 to 127".
    return Fill(Tr("Link", "%1 to %2"), {std::to_string(first), std::to_string(last)});
}

} // namespace vormel
