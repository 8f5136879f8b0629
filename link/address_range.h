#pragma once

#include <cstddef>
#include <string>

namespace vormel {

// "0 to 127": the addresses `first` to `last`, as the link's texts name a run of them, in the
// user's language.
std::string AddressRange(std::size_t first, std::size_t last);

} // namespace vormel
