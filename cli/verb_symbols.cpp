// vormelctl symbols [WORD...]: the APRS symbols by name, filtered by words.

#include "cli_messages.h"
#include "json_text.h"
#include "verbs.h"

#include "config/aprs_symbols.h"
#include "config/text_codec.h"
#include "config/user_text.h"

#include <cstdio>

namespace vormel::cli {

// Looks up the symbols that match the operand words and prints them on stdout, either as one JSON
// object or as a text line each. The exit status is 1 when nothing matched, so a script can tell
// an empty result from a hit.
int RunSymbols(const TVerbArgs& args) {
    const std::vector<TAprsSymbol> symbols = SymbolsMatching(args.Operands());
    if (args.Flag("json")) {
        std::vector<std::string> items;
        for (const TAprsSymbol& symbol : symbols)
            items.push_back(JsonObject({{"table", JsonString(std::string(1, symbol.Table))},
                                        {"code", JsonString(std::string(1, symbol.Code))},
                                        {"name", JsonString(std::string(symbol.Name))}}));
        std::printf("{\n  \"symbols\": %s\n}\n", JsonArray(items).c_str());
    } else {
        for (const TAprsSymbol& symbol : symbols)
            std::printf("%c %c  %s\n", symbol.Table, symbol.Code,
                        TerminalSafe(ShownSymbolName(symbol)).c_str());
    }
    // The output is already printed here, so --json with no match still gives its object before
    // the message.
    if (symbols.empty()) {
        PrintMessage(Tr("Vormelctl", "no symbol's name holds all of the words given"));
        return 1;
    }
    return 0;
}

} // namespace vormel::cli
