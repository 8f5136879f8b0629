// What the shell's completion learns from vormelctl itself: the verbs, their options and what
// their arguments are, and the settings, so that a verb, option or setting added to the tables
// is offered without touching the completion.

#include "command_line.h"

#include "config/field_names.h"

namespace vormel::cli {

namespace {

// EArgumentKind::None and a value outside the enum both leave the switch and come out as "none".
// As there is no default label, a compiler can warn about an enumerator added without a word here.
std::string_view KindWord(EArgumentKind kind) {
    switch (kind) {
    case EArgumentKind::Dump:
        return "dump";
    case EArgumentKind::File:
        return "file";
    case EArgumentKind::Port:
        return "port";
    case EArgumentKind::Setting:
        return "setting";
    case EArgumentKind::None:
        break;
    }
    return "none";
}

// The length of the name decides the dashes: "o" becomes "-o", "json" becomes "--json".
std::string Dashed(std::string_view name) {
    return (name.size() == 1 ? "-" : "--") + std::string(name);
}

} // namespace

std::string CompletionTable(std::span<const TVerbInfo> verbs) {
    // help, which the command line answers itself, takes a verb or "settings".
    std::string table = "verbs";
    for (const TVerbInfo& verb : verbs)
        table += " " + std::string(verb.Name);
    table += " help\noptions help\ntakes help\noperands help verb none\n";
    for (const TVerbInfo& verb : verbs) {
        const std::string name(verb.Name);
        std::string options = "options " + name, takes = "takes " + name;
        for (const TOptionInfo& option : AllOptions(verb)) {
            for (std::string_view optionName : NamesOf(option)) {
                options += " " + Dashed(optionName);
                if (!option.ValueName.empty())
                    takes +=
                        " " + Dashed(optionName) + "=" + std::string(KindWord(option.ValueKind));
            }
        }
        table += options + "\n" + takes + "\n";
        table += "operands " + name + " " +
                 std::string(KindWord(verb.MaxOperands == 0 ? EArgumentKind::None
                                                            : verb.FirstOperandKind)) +
                 " " +
                 std::string(KindWord(verb.MaxOperands <= 1 ? EArgumentKind::None
                                                            : verb.LaterOperandKind)) +
                 "\n";
    }
    std::string settings = "settings", flags = "flags";
    for (const TFieldInfo& field : FieldTable()) {
        settings += " " + std::string(field.Name);
        if (field.Kind == EFieldKind::Flag)
            flags += " " + std::string(field.Name);
    }
    table += settings + "\n" + flags + "\n";
    table +=
        "flag-values " + std::string(FlagText(true)) + " " + std::string(FlagText(false)) + "\n";
    return table;
}

} // namespace vormel::cli
