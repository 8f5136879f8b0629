// README and vormelctl's man page name every setting in one sentence. The sentence is written by
// hand for its prose; this keeps its list the settings table's, in the table's order, so a
// setting added, renamed or dropped cannot leave the documents behind.

#include "config/field_names.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace vormel {
namespace {

std::string FileText(const std::string& path) {
    std::ifstream in(path);
    EXPECT_TRUE(in) << "cannot read " << path;
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::string> TableNames() {
    std::vector<std::string> names;
    for (const auto& field : FieldTable())
        names.emplace_back(field.Name);
    return names;
}

// The names of the list that begins at `opening`: the words of the form CallSign, up to the
// sentence's end, as long as each is a setting's shape (a capital, letters) and the list goes on
// with ", " or " and ".
std::vector<std::string> ListAfter(const std::string& text, const std::string& opening) {
    const auto start = text.find(opening);
    EXPECT_NE(start, std::string::npos) << "no \"" << opening << "\"";
    if (start == std::string::npos)
        return {};
    std::string rest = text.substr(start + opening.size());
    // Lines of the man page and of Markdown break anywhere: the list is read as one line.
    for (auto& c : rest)
        if (c == '\n')
            c = ' ';
    static const std::regex item(R"(^[\s(]*([A-Z][A-Za-z]+)(,| and |\)|\s))");
    std::vector<std::string> names;
    std::smatch match;
    while (std::regex_search(rest, match, item)) {
        names.push_back(match[1]);
        const std::string separator = match[2];
        rest = match.suffix().str();
        if (separator != "," && separator != " and ")
            break;
    }
    return names;
}

struct TDocumentList {
    const char* File;
    const char* Opening;
};

class SettingsListInDocs : public testing::TestWithParam<TDocumentList> {};

TEST_P(SettingsListInDocs, NamesEverySettingInTheTablesOrder) {
    const auto& doc = GetParam();
    const auto path = std::string(VORMEL_SOURCE_DIR) + "/" + doc.File;
    EXPECT_EQ(ListAfter(FileText(path), doc.Opening), TableNames()) << doc.File;
}

INSTANTIATE_TEST_SUITE_P(
    Docs, SettingsListInDocs,
    testing::Values(TDocumentList{"README.md", "Settings are named as in the window"},
                    TDocumentList{"packaging/vormelctl.1", "Settings are named as in the window:"}),
    [](const auto& info) { return info.index == 0 ? "Readme" : "ManPage"; });

} // namespace
} // namespace vormel
