/*
 * Makes a uniquely named directory under the system's temporary folder and deletes the whole tree
 * when its object goes.
 */
#include "tests/support/temp_dir.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace vormel::test {

TTempDir::TTempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vormel-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so `pattern` then holds the real name.
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a temporary directory from " + pattern);
    Path_ = pattern;
}

TTempDir::~TTempDir() {
    // Takes the error, since a destructor must not throw.
    std::error_code ignored;
    std::filesystem::remove_all(Path_, ignored);
}

} // namespace vormel::test
