/*
 * Throws faults whose text ends in the file and line they were raised for, and makes class names
 * readable.
 */
#include "engine/core/fault.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <cstdlib>
#include <memory>

namespace engine {
namespace {

std::string_view After(std::string_view text, char separator) {
    // With no separator `rfind` gives `npos`, and adding 1 wraps it to 0, which keeps the whole
    // text.
    return text.substr(text.rfind(separator) + 1);
}

}  // namespace

void RaiseFault(std::string_view what, Place place) {
    throw Fault(fmt::format("{} ({}:{})", what, After(place.file, '/'), place.line));
}

void RaiseBadIndex(long long index, std::size_t size, Place place) {
    RaiseFault(fmt::format("index {} into a list of {}", index, size), place);
}

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with `malloc`, hence `free`. On failure it returns null and the raw
    // name is used.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return std::string(After(name ? name.get() : type.name(), ':'));
}

}  // namespace engine
