#include "completion_scripts.h"
#include "shell_words.h"

namespace fuse::cli {
namespace {

// _arguments reads '[', ']', ':' and '\' in a description or message as its own.
std::string ArgumentsText(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (c == '[' || c == ']' || c == ':' || c == '\\') escaped += '\\';
        escaped += c;
    }
    return escaped;
}

}  // namespace

std::string ZshCompletion(std::span<const OptionRow> options, std::span<const Material> materials) {
    std::string s =
        "#compdef fuse-wire\n"
        "# zsh completion for fuse-wire: its options, and the material names after the\n"
        "# material option. Generated from fuse-wire's option table when it is built.\n"
        "\n"
        "local -a materials\n"
        "materials=(";
    for (const Material& m : materials) {
        s += " " + PosixQuoted(m.name) + " " + PosixQuoted(m.caption);
    }
    s += " )\n"
         "_arguments -s -S : \\\n";
    for (const OptionRow& o : options) {
        // -m+ and --material= take the value joined or as the next word, as fuse-wire does.
        const std::string suffix = o.value == OptionValue::kNone ? "" : "+";
        const std::string longName = "--" + std::string(o.longName);
        std::string names = longName + (o.value == OptionValue::kNone ? "" : "=");
        std::string group = longName;
        if (o.shortName != '\0') {
            const std::string shortName = std::string("-") + o.shortName;
            names = "{" + shortName + suffix + "," + names + "}";
            group = shortName + " " + longName;
        }
        std::string spec = "[" + ArgumentsText(HelpLine(o.help)) + "]";
        if (o.value != OptionValue::kNone) {
            // A single space: nothing to complete, and the value's name shown.
            spec += ":" + ArgumentsText(o.valueName) + ":" +
                    (o.value == OptionValue::kMaterial ? "compadd -a materials" : " ");
        }
        s += "    " + PosixQuoted("(" + group + ")") + names + PosixQuoted(spec) + " \\\n";
    }
    s += "    '*:INPUT: '\n";
    return s;
}

}  // namespace fuse::cli
