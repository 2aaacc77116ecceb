// Two kinds of failure. A fault is a mistake in the rules or the wiring: it ends the one callback that met it, is
// logged and counted, and the game goes on. A fatal error means that the game cannot run at all.
#pragma once

#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

class Fault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Passes every fault guard; the program prints its one line and exits with status 1.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The file and line of a call, when used as a default argument.
struct Place {
    explicit constexpr Place(const char* file = __builtin_FILE(), int line = __builtin_LINE())
        : file(file), line(line) {}

    const char* file;
    int line;
};

[[noreturn]] void RaiseFault(std::string_view what, Place place = Place());
[[noreturn]] void RaiseBadIndex(long long index, std::size_t size, Place place);

/// A fault unless `condition` holds. `what` says what is wrong when it does not.
inline void Expect(bool condition, std::string_view what, Place place = Place()) {
    if (!condition) RaiseFault(what, place);
}

/// `list[index]`, or a fault when the index is out of range.
template <class List, class Index>
decltype(auto) At(List& list, Index index, Place place = Place()) {
    const auto position = static_cast<std::size_t>(index);
    if (position >= std::size(list)) RaiseBadIndex(static_cast<long long>(index), std::size(list), place);
    return list[position];
}

/// The name of a class as its source spells it, without namespaces.
std::string TypeName(const std::type_info& type);

}  // namespace engine
