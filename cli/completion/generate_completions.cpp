// Writes fuse-wire's completion scripts for bash, zsh and fish into the folder given, from the
// option table that fuse-wire's parser reads.
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "completion_scripts.h"

namespace {

bool Write(const std::string& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    file << text;
    file.close();
    if (!file) {
        std::cerr << "generate_completions: cannot write " << path << '\n';
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Usage: generate_completions FOLDER\n";
        return 2;
    }
    const std::string folder = argv[1];
    const std::vector<fuse::cli::OptionRow> options = fuse::cli::OptionTable();
    const bool written =
        Write(folder + "/fuse-wire.bash", fuse::cli::BashCompletion(options, fuse::kMaterials)) &&
        Write(folder + "/_fuse-wire", fuse::cli::ZshCompletion(options, fuse::kMaterials)) &&
        Write(folder + "/fuse-wire.fish", fuse::cli::FishCompletion(options, fuse::kMaterials));
    return written ? 0 : 1;
}
