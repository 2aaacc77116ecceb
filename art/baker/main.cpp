// What every baker program shares: the command line, and the report of a failure.
#include <exception>

#include "art/kit/output.h"
#include "engine/core/log.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        engine::LogError("usage: {} ASSETS_FOLDER DATA_FOLDER", argv[0]);
        return 2;
    }
    try {
        art::Output out(argv[1], argv[2]);
        art::Bake(out);
        return 0;
    } catch (const std::exception& error) {
        engine::LogError("{}: {}", argv[0], error.what());
        return 1;
    }
}
