#include "completion_scripts.h"
#include "shell_words.h"

namespace fuse::cli {
namespace {

// Adds a word to the alternatives of a case pattern, such as "--wire | --fuse-for".
void AddAlternative(std::string& patterns, std::string_view word) {
    if (!patterns.empty()) patterns += " | ";
    patterns += PosixQuoted(word);
}

}  // namespace

std::string BashCompletion(std::span<const OptionRow> options,
                           std::span<const Material> materials) {
    std::string materialLongs, textLongs, materialLetters, valueLetters, longs;
    for (const OptionRow& o : options) {
        const std::string name = "--" + std::string(o.longName);
        longs += "        " + PosixQuoted(name) + "\n";
        if (o.value == OptionValue::kNone) continue;
        const bool material = o.value == OptionValue::kMaterial;
        AddAlternative(material ? materialLongs : textLongs, name);
        if (o.shortName == '\0') continue;
        valueLetters += o.shortName;
        if (material) AddAlternative(materialLetters, std::string(1, o.shortName));
    }
    std::string names, typed;
    for (const Material& m : materials) {
        for (const std::string_view word : {m.name, m.caption}) {
            names += " " + PosixQuoted(word);
            typed += " " + PosixQuoted(BackslashQuoted(word));
        }
    }

    std::string s =
        "# bash completion for fuse-wire: its options, and the material names after the\n"
        "# material option. Generated from fuse-wire's option table when it is built.\n"
        "\n"
        "# Sets kind to what the word after the option word $1 is: \"material\", \"text\" or\n"
        "# \"\" (none).\n"
        "_fuse_wire_value_after() {\n"
        "    kind=\n"
        "    case $1 in\n";
    if (!materialLongs.empty()) s += "    " + materialLongs + ") kind=material ;;\n";
    if (!textLongs.empty()) s += "    " + textLongs + ") kind=text ;;\n";
    s += "    --*) ;;\n";
    if (!valueLetters.empty()) {
        s += "    -?*)\n"
             "        # In a cluster of short options the first that takes a value takes the\n"
             "        # rest of the word, or else the next word.\n"
             "        local flags=${1#-}\n"
             "        flags=${flags%%[" +
             valueLetters +
             "]*}\n"
             "        ((${#flags} + 2 == ${#1})) || return 0\n"
             "        case ${1: -1} in\n";
        if (!materialLetters.empty()) s += "        " + materialLetters + ") kind=material ;;\n";
        s += "        *) kind=text ;;\n"
             "        esac\n"
             "        ;;\n";
    }
    s += "    esac\n"
         "}\n"
         "\n"
         "# Adds to COMPREPLY the values of kind $1 that start with $3, each after $2.\n"
         "_fuse_wire_values() {\n"
         "    [[ $1 == material ]] || return 0\n"
         "    local names=(" +
         names +
         " )\n"
         "    local typed=(" +
         typed +
         " )\n"
         "    local i\n"
         "    for i in \"${!names[@]}\"; do\n"
         "        [[ ${names[i]} == \"$3\"* ]] && COMPREPLY+=(\"$2${typed[i]}\")\n"
         "    done\n"
         "}\n"
         "\n"
         "_fuse_wire() {\n"
         "    COMPREPLY=()\n"
         "    local cur=${COMP_WORDS[COMP_CWORD]} kind i\n"
         "    # COMP_WORDBREAKS holds '=' by default, which splits '--material=co' into three\n"
         "    # words; without it the word is whole.\n"
         "    if [[ $cur == = ]] && ((COMP_CWORD > 1)) &&\n"
         "        [[ ${COMP_WORDS[COMP_CWORD - 1]} == --* ]]; then\n"
         "        _fuse_wire_value_after \"${COMP_WORDS[COMP_CWORD - 1]}\"\n"
         "        _fuse_wire_values \"$kind\" \"\" \"\"\n"
         "        return 0\n"
         "    fi\n"
         "    if [[ ${COMP_WORDS[COMP_CWORD - 1]} == = ]] && ((COMP_CWORD > 2)) &&\n"
         "        [[ ${COMP_WORDS[COMP_CWORD - 2]} == --* ]]; then\n"
         "        _fuse_wire_value_after \"${COMP_WORDS[COMP_CWORD - 2]}\"\n"
         "        _fuse_wire_values \"$kind\" \"\" \"$cur\"\n"
         "        return 0\n"
         "    fi\n"
         "    if [[ $cur == --*=* ]]; then\n"
         "        _fuse_wire_value_after \"${cur%%=*}\"\n"
         "        _fuse_wire_values \"$kind\" \"${cur%%=*}=\" \"${cur#*=}\"\n"
         "        return 0\n"
         "    fi\n"
         "    # The word after an option that takes a value is that value, never an option.\n"
         "    _fuse_wire_value_after \"${COMP_WORDS[COMP_CWORD - 1]}\"\n"
         "    if [[ -n $kind ]]; then\n"
         "        _fuse_wire_values \"$kind\" \"\" \"$cur\"\n"
         "        return 0\n"
         "    fi\n"
         "    # After '--' every word is an input.\n"
         "    for ((i = 1; i < COMP_CWORD; i++)); do\n"
         "        if [[ ${COMP_WORDS[i]} == -- ]]; then\n"
         "            _fuse_wire_value_after \"${COMP_WORDS[i - 1]}\"\n"
         "            [[ -z $kind ]] && return 0\n"
         "        fi\n"
         "    done\n"
         "    case $cur in\n"
         "    --*) ;;\n";
    if (!valueLetters.empty()) {
        s += "    -?*)\n"
             "        # A value joined to its short option: -mcopper, -dmcopper.\n"
             "        local flags=${cur#-}\n"
             "        flags=${flags%%[" +
             valueLetters +
             "]*}\n"
             "        if ((${#flags} + 2 < ${#cur})); then\n"
             "            _fuse_wire_value_after \"${cur:0:${#flags}+2}\"\n"
             "            _fuse_wire_values \"$kind\" \"${cur:0:${#flags}+2}\" "
             "\"${cur:${#flags}+2}\"\n"
             "        fi\n"
             "        return 0\n"
             "        ;;\n";
    }
    s += "    -) ;;\n"
         "    *) return 0 ;;\n"
         "    esac\n"
         "    local option options=(\n" +
         longs +
         "    )\n"
         "    for option in \"${options[@]}\"; do\n"
         "        [[ $option == \"$cur\"* ]] && COMPREPLY+=(\"$option\")\n"
         "    done\n"
         "    return 0\n"
         "}\n"
         "complete -F _fuse_wire fuse-wire\n";
    return s;
}

}  // namespace fuse::cli
