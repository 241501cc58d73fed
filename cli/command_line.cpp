#include "command_line.h"

#include <optional>

#include "general_number_text.h"

namespace fuse::cli {
namespace {

std::string MaterialList() {
    std::string list;
    for (const Material& m : kMaterials) {
        if (!list.empty()) list += ", ";
        list += m.name;
        list += " (";
        list += m.caption;
        list += ')';
    }
    return list;
}

// The one character that `word` encodes in UTF-8, if it is exactly one.
std::optional<char32_t> SingleCharacter(std::string_view word) {
    if (word.empty()) return std::nullopt;
    const auto lead = static_cast<unsigned char>(word[0]);
    std::size_t length = 0;
    char32_t c = 0;
    if (lead < 0x80) {
        length = 1, c = lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, c = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, c = lead & 0x0Fu;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, c = lead & 0x07u;
    } else {
        return std::nullopt;
    }
    if (word.size() != length) return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const auto b = static_cast<unsigned char>(word[i]);
        if ((b & 0xC0) != 0x80) return std::nullopt;
        c = (c << 6) | (b & 0x3Fu);
    }
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kSmallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    if (c == U'\n' || c == U'\r') return std::nullopt;
    return c;
}

UsageError Usage(std::string message) { return {std::move(message) + "\nTry 'fuse-wire --help'."}; }

struct OptionSpec {
    char shortName;
    std::string_view longName;
    bool takesValue;
};

constexpr OptionSpec kOptionSpecs[] = {
    {'m', "material", true}, {'s', "separator", true}, {'d', "diameter", false},
    {'t', "table", false},   {'c', "csv", false},      {'h', "help", false},
    {'V', "version", false},
};

const OptionSpec* FindLong(std::string_view name) {
    for (const OptionSpec& spec : kOptionSpecs) {
        if (spec.longName == name) return &spec;
    }
    return nullptr;
}

const OptionSpec* FindShort(char name) {
    for (const OptionSpec& spec : kOptionSpecs) {
        if (spec.shortName == name) return &spec;
    }
    return nullptr;
}

UsageError UnknownOption(std::string_view word) {
    return Usage("fuse-wire: unknown option '" + std::string(word) +
                 "'; to give an input that starts with '-', put '--' before it");
}

// Applies one option; a command other than Options ends the parsing (help, version, an error).
std::optional<Command> Apply(const OptionSpec& spec, std::string_view value, Options& options) {
    switch (spec.shortName) {
        case 'h':
            return ShowHelp{};
        case 'V':
            return ShowVersion{};
        case 'd':
            options.direction = Direction::kCurrentForDiameter;
            break;
        case 't':
            if (options.layout == Layout::kLines) options.layout = Layout::kTable;
            break;
        case 'c':
            options.layout = Layout::kCsv;
            break;
        case 'm': {
            const std::optional<Material> m = FindMaterial(value);
            if (!m) {
                return Usage("fuse-wire: unknown material '" + std::string(value) +
                             "'; valid: " + MaterialList());
            }
            options.material = *m;
            options.materialGiven = true;
            break;
        }
        case 's': {
            const std::optional<char32_t> c = SingleCharacter(value);
            if (!c) {
                return Usage("fuse-wire: separator '" + std::string(value) +
                             "' is not one character; valid: any single character, "
                             "such as '.' or ','");
            }
            options.separator = Utf8Char(*c);
            break;
        }
    }
    return std::nullopt;
}

}  // namespace

Command ParseCommandLine(std::span<const char* const> args) {
    Options options;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view word = args[i];
        if (optionsEnded || word.empty() || word[0] != '-') {
            options.inputs.push_back(word);
            continue;
        }
        if (word == "--") {
            optionsEnded = true;
            continue;
        }
        std::optional<Command> ended;
        if (word.starts_with("--")) {
            // --name, --name VALUE or --name=VALUE
            const std::size_t equals = word.find('=');
            const std::string_view name = word.substr(0, equals);
            const OptionSpec* spec = FindLong(name.substr(2));
            if (spec == nullptr) return UnknownOption(name);
            std::string_view value;
            if (equals != std::string_view::npos) {
                if (!spec->takesValue) {
                    return Usage("fuse-wire: option '" + std::string(name) + "' takes no value");
                }
                value = word.substr(equals + 1);
            } else if (spec->takesValue) {
                if (i + 1 == args.size()) {
                    return Usage("fuse-wire: option '" + std::string(name) + "' needs a value");
                }
                value = args[++i];
            }
            ended = Apply(*spec, value, options);
        } else {
            // -x, several flags together (-dt), or a flag with its value (-m NAME, -mNAME)
            if (word.size() == 1) return UnknownOption(word);
            for (std::size_t j = 1; j < word.size() && !ended; ++j) {
                const OptionSpec* spec = FindShort(word[j]);
                if (spec == nullptr) return UnknownOption(word);
                std::string_view value;
                if (spec->takesValue) {
                    if (j + 1 < word.size()) {
                        value = word.substr(j + 1);
                    } else if (i + 1 < args.size()) {
                        value = args[++i];
                    } else {
                        return Usage("fuse-wire: option '-" + std::string(1, spec->shortName) +
                                     "' needs a value");
                    }
                    j = word.size();
                }
                ended = Apply(*spec, value, options);
            }
        }
        if (ended) return *ended;
    }
    if (options.layout != Layout::kLines && options.materialGiven) {
        return Usage(
            "fuse-wire: option '--material' does not go with a table ('--table' or '--csv'), "
            "which shows every material");
    }
    return options;
}

std::string HelpText() {
    std::string text =
        "Usage: fuse-wire [OPTION]... [--] [INPUT]...\n"
        "\n"
        "Sizes fuse wire by Preece's law, I = k * d^(3/2): the current I in amperes at which\n"
        "a wire of diameter d in millimetres melts, with a constant k for its material.\n"
        "By default each INPUT is a current and fuse-wire prints the diameter, d = (I / k)^(2/3),\n"
        "rounded to hundredths of a millimetre; with --diameter each INPUT is a diameter and it\n"
        "prints the melting current, rounded to hundredths of an ampere.\n"
        "\n"
        "The law ignores the wire's length, its insulation or enclosure, the ambient temperature\n"
        "and how long the current flows; it gives the current at which the wire melts, not a\n"
        "rated current. A wire used as a fuse must be chosen with a margin below its melting\n"
        "current.\n"
        "\n"
        "Each INPUT argument, or else each line of standard input, gives one line of output:\n"
        "the result, \"---\" for text that is not a positive number, or \"error: \" and the\n"
        "message of an arithmetic fault (a value too large to compute). Each line of standard\n"
        "input is answered as soon as it has been read.\n"
        "\n"
        "Options:\n"
        "  -m, --material=NAME  the wire material (default copper)\n"
        "  -d, --diameter       inputs are diameters in mm; prints melting currents in A\n"
        "  -t, --table          a table with a column per material, a row per input; without\n"
        "                       inputs, the common fuse ratings 1 to 100 A (or, with\n"
        "                       --diameter, common wire diameters)\n"
        "  -c, --csv            the table as comma-separated values (RFC 4180), for\n"
        "                       spreadsheets; implies --table\n"
        "  -s, --separator=C    the decimal separator of the results (default '.')\n"
        "  -h, --help           shows this text\n"
        "  -V, --version        shows the version\n"
        "  --                   ends the options\n"
        "\n"
        "A value goes after its option as the next word or joined to it: '-m iron', '-miron',\n"
        "'--material iron', '--material=iron'. Flags may be joined: '-dt' is '-d -t'.\n"
        "Every word that starts with '-' before '--' is an option, so an input that starts\n"
        "with '-' (such as '-5', or '-' itself) goes after '--': fuse-wire -- -5\n"
        "\n"
        "Materials (NAME or the window's caption, and the constant k):\n";
    for (const Material& m : kMaterials) {
        std::string name = "  " + std::string(m.name) + " (" + std::string(m.caption) + ")";
        text += name;
        // Pads by characters, not bytes: the captions are Cyrillic.
        std::size_t shown = 0;
        for (char c : name) shown += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        text.append(shown < 28 ? 28 - shown : 1, ' ');
        text += "k = ";
        AppendGeneral(text, m.k, Utf8Char(U'.'));
        text += '\n';
    }
    text +=
        "\n"
        "Number syntax: optional leading spaces or tabs, an optional sign, digits with an\n"
        "optional '.' fraction, an optional exponent (e or E, optional sign, digits); at most\n"
        "255 bytes, nothing after the number. The decimal point is always '.'.\n"
        "  accepted: 10  +1.5  .5  5.  2.5E-1  1e3\n"
        "  rejected: 1,5  '10 '  1e  x1  (shown as ---)\n"
        "\n"
        "Examples:\n"
        "  fuse-wire 10                      0.25 (mm of copper for 10 A)\n"
        "  fuse-wire --material iron 10      0.55\n"
        "  fuse-wire -m iron -- -5 10        --- and 0.55\n"
        "  fuse-wire --diameter 0.25         10 (A for 0.25 mm of copper)\n"
        "  fuse-wire --table --csv > fuses.csv\n"
        "\n"
        "In the aligned table, a control character in an input is shown as an escape, such as\n"
        "\\n for a line break or \\x01, and a backslash as \\\\; CSV holds inputs as they are.\n"
        "\n"
        "Exit status: 0 when every input was computed or rejected, 1 when an arithmetic error\n"
        "was reported, 2 for a usage error, 3 when reading the input or writing the output\n"
        "failed (the message names the cause; the answers written before it stay).\n";
    return text;
}

}  // namespace fuse::cli
