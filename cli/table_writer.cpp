#include "table_writer.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "fuse_ratings.h"
#include "materials.h"
#include "results.h"

namespace fuse::cli {
namespace {

using Row = std::vector<std::string>;

std::size_t Characters(std::string_view s) {
    return static_cast<std::size_t>(std::count_if(
        s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string Aligned(const std::vector<Row>& rows) {
    std::vector<std::size_t> widths(rows.front().size(), 0);
    for (const Row& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i)
            widths[i] = std::max(widths[i], Characters(row[i]));
    }
    std::string text;
    for (const Row& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0) text += "  ";
            text.append(widths[i] - Characters(row[i]), ' ');
            text += row[i];
        }
        text += '\n';
    }
    return text;
}

// The input as the aligned table shows it, on one line and with a known width: control
// characters as escapes (\t, \n, \r or \xHH), and a backslash doubled so that an escape is
// never ambiguous.
std::string Escaped(std::string_view input) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string shown;
    for (char c : input) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '\\') {
            shown += "\\\\";
        } else if (c == '\t') {
            shown += "\\t";
        } else if (c == '\n') {
            shown += "\\n";
        } else if (c == '\r') {
            shown += "\\r";
        } else if (b < 0x20 || b == 0x7F) {
            shown += "\\x";
            shown += kHex[b >> 4];
            shown += kHex[b & 0xF];
        } else {
            shown += c;
        }
    }
    return shown;
}

void AppendCsvField(std::string& text, std::string_view field) {
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
        text += field;
        return;
    }
    text += '"';
    for (char c : field) {
        if (c == '"') text += '"';
        text += c;
    }
    text += '"';
}

std::string Csv(const std::vector<Row>& rows) {
    std::string text;
    for (const Row& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0) text += ',';
            AppendCsvField(text, row[i]);
        }
        text += "\r\n";
    }
    return text;
}

}  // namespace

Table MakeTable(const Options& options) {
    const bool forCurrents = options.direction == Direction::kDiameterForCurrent;
    std::vector<std::string_view> inputs = options.inputs;
    if (inputs.empty()) {
        if (forCurrents) {
            inputs.assign(std::begin(kFuseRatings), std::end(kFuseRatings));
        } else {
            inputs.assign(std::begin(kWireDiameters), std::end(kWireDiameters));
        }
    }

    Table table;
    std::vector<Row> rows;
    Row header{forCurrents ? "current (A)" : "diameter (mm)"};
    for (const Material& m : kMaterials) header.emplace_back(m.name);
    rows.push_back(std::move(header));
    for (std::string_view input : inputs) {
        Row row{options.layout == Layout::kCsv ? std::string(input) : Escaped(input)};
        for (const Material& m : kMaterials) {
            std::string cell;
            if (AppendResult(cell, input, options.direction, m.k, options.separator)) {
                table.errors = true;
            }
            row.push_back(std::move(cell));
        }
        rows.push_back(std::move(row));
    }
    table.text = options.layout == Layout::kCsv ? Csv(rows) : Aligned(rows);
    return table;
}

}  // namespace fuse::cli
