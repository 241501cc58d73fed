#include "completion_scripts.h"
#include "shell_words.h"

namespace fuse::cli {

std::string FishCompletion(std::span<const OptionRow> options,
                           std::span<const Material> materials) {
    // complete -a expands its argument into words as fish source: each word quoted within it.
    std::string names;
    for (const Material& m : materials) {
        for (const std::string_view word : {m.name, m.caption}) {
            if (!names.empty()) names += ' ';
            names += FishQuoted(word);
        }
    }
    std::string materialLongs, textLongs, materialLetters, valueLetters;
    for (const OptionRow& o : options) {
        if (o.value == OptionValue::kNone) continue;
        const bool material = o.value == OptionValue::kMaterial;
        (material ? materialLongs : textLongs) += " " + FishQuoted("--" + std::string(o.longName));
        if (o.shortName == '\0') continue;
        valueLetters += o.shortName;
        if (material) materialLetters += o.shortName;
    }

    std::string s =
        "# fish completion for fuse-wire: its options, and the material names after the\n"
        "# material option. Generated from fuse-wire's option table when it is built.\n"
        "\n"
        "# Whether the word being typed is the value of the option word before it, a material\n"
        "# with the argument \"material\". In a cluster of short options the first that takes a\n"
        "# value takes the rest of the word, or else the next word.\n"
        "function __fuse_wire_value_next\n"
        "    set -l before (commandline -opc)\n"
        "    set -q before[2]; or return 1\n"
        "    set -l kind\n"
        "    switch $before[-1]\n";
    if (!materialLongs.empty())
        s += "        case" + materialLongs + "\n            set kind material\n";
    if (!textLongs.empty()) s += "        case" + textLongs + "\n            set kind text\n";
    s += "        case '--*'\n"
         "            return 1\n";
    if (!valueLetters.empty()) {
        s += "        case '-?*'\n"
             "            string match -qr -- '^-[^" +
             valueLetters + "]*[" + valueLetters +
             "]$' $before[-1]; or return 1\n"
             "            set kind text\n";
        if (!materialLetters.empty()) {
            s += "            string match -qr -- '[" + materialLetters +
                 "]$' $before[-1]; and set kind material\n";
        }
    }
    s += "        case '*'\n"
         "            return 1\n"
         "    end\n"
         "    not set -q argv[1]; or test $kind = $argv[1]\n"
         "end\n"
         "\n"
         "# The inputs are numbers, not files.\n"
         "complete -c fuse-wire -f\n"
         "complete -c fuse-wire -n '__fuse_wire_value_next material' -a " +
         FishQuoted(names) + "\n";
    for (const OptionRow& o : options) {
        s += "complete -c fuse-wire -n 'not __fuse_wire_value_next'";
        if (o.shortName != '\0') s += std::string(" -s ") + o.shortName;
        s += " -l " + FishQuoted(o.longName);
        // -x: a value follows, and it is no file; -a: the values joined to the option.
        if (o.value != OptionValue::kNone) s += " -x";
        if (o.value == OptionValue::kMaterial) s += " -a " + FishQuoted(names);
        s += " -d " + FishQuoted(HelpLine(o.help)) + "\n";
    }
    return s;
}

}  // namespace fuse::cli
