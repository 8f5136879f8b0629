/*
 * Runs one function over a list of files and joins the outputs and exit codes. Plain output goes
 * straight to standard output, file by file. JSON output is caught in memory first, since a file
 * that printed nothing must leave no member behind, and the whole object is printed at the end.
 */
#include "several_files.h"

#include "cli_messages.h"
#include "json_text.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace vormel::cli {

namespace {

// What `each` printed for one file, caught in memory.
int Captured(const std::function<int(const std::string&, std::FILE*)>& each,
             const std::string& path, std::string& text) {
    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* memory = ::open_memstream(&buffer, &size);
    if (memory == nullptr)
        throw std::bad_alloc();
    const int code = each(path, memory);
    // The stream settles `buffer` and `size` when it is closed, so the copy comes after that; the
    // buffer is then the caller's to free.
    std::fclose(memory);
    text.assign(buffer, size);
    std::free(buffer);
    return code;
}

} // namespace

int ForEachFile(const std::vector<std::string>& paths, bool json,
                const std::function<int(const std::string& path, std::FILE* out)>& each) {
    // A single file is not wrapped, in JSON either.
    if (paths.size() == 1)
        return each(paths.front(), stdout);
    int worst = 0;
    std::vector<std::string> members;
    for (const std::string& path : paths) {
        if (json) {
            std::string text;
            // The text goes into the object unquoted, so `each` has to print one JSON value. Its
            // trailing line breaks are cut so that a comma can follow directly.
            worst = std::max(worst, Captured(each, path, text));
            while (!text.empty() && text.back() == '\n')
                text.pop_back();
            if (!text.empty())
                members.push_back("  " + JsonString(path) + ": " + text);
            continue;
        }
        std::printf("%s# %s\n", &path == &paths.front() ? "" : "\n", ShownName(path).c_str());
        std::fflush(stdout); // before what `each` says about the file on standard error
        worst = std::max(worst, each(path, stdout));
    }
    if (json) {
        // A size of 1 means that only the brace is there yet, so the first member gets no comma.
        std::string object = "{";
        for (const std::string& member : members)
            object += (object.size() == 1 ? "\n" : ",\n") + member;
        std::printf("%s\n}\n", object.c_str());
    }
    return worst;
}

} // namespace vormel::cli
