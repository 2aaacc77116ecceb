/*
 * Answers questions about the game as JSON, through the readers registered in the vocabulary.
 * `StateAt` takes the first key off a pointer to choose a reader, runs only that one, and follows
 * the rest of the pointer into its result. Pointers under `/object` go instead to a property of a
 * target, whose own path may contain slashes.
 */
#include "playtest/state.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "playtest/target.h"

namespace playtest {
namespace {

constexpr double kStepsPerUnit = 10000;

/// Takes "/a" off the front of "/a/b" and returns "a".
std::string TakeKey(std::string& pointer) {
    // Needs a pointer that is not empty. Without a second slash, the whole of it is the key and
    // nothing is left.
    const std::size_t end = std::min(pointer.find('/', 1), pointer.size());
    std::string key = pointer.substr(1, end - 1);
    pointer.erase(0, end);
    return key;
}

Json Descend(const Json& value, const std::string& pointer) {
    try {
        // An empty pointer gives the whole value; a malformed one, or one that leads nowhere,
        // throws and so becomes null.
        return value.at(Json::json_pointer(pointer));
    } catch (const Json::exception&) {
        return nullptr;
    }
}

/// The target ends at the first later key that names a property.
Json ObjectStateAt(std::string pointer) {
    // From "/Room/Desk/wiped", the target grows from "Room" to "Room/Desk", and "wiped" is the
    // property. The first key is part of the target even if it names a property.
    const auto& properties = TheVocabulary().properties;
    std::string target = TakeKey(pointer);
    while (!pointer.empty()) {
        const std::string key = TakeKey(pointer);
        if (properties.contains(key)) {
            const Ref<Object> object = FindTarget(target, Among::All);
            return object ? Descend(properties.at(key)(*object), pointer) : Json();
        }
        target += '/' + key;
    }
    throw Failure("the pointer does not end in a property of an object");
}

}  // namespace

Json WholeState(Session& session) {
    Json state;
    for (const auto& [key, read] : TheVocabulary().state) state[key] = read(session);
    return state;
}

Json StateAt(Session& session, const std::string& pointer) {
    if (pointer.empty()) return WholeState(session);
    std::string rest = pointer;
    const std::string key = TakeKey(rest);
    if (key == "object" && !rest.empty()) return ObjectStateAt(rest);
    // A probe wins over a state entry of the same key, and `WholeState` leaves probes out.
    const auto& state = TheVocabulary().probes.contains(key) ? TheVocabulary().probes : TheVocabulary().state;
    return state.contains(key) ? Descend(state.at(key)(session), rest) : Json();
}

Json Rounded(double number) {
    return std::round(number * kStepsPerUnit) / kStepsPerUnit + 0.0;  // the sum turns -0 into 0
}

Json Rounded(Vec3 vector) {
    return {Rounded(vector.x), Rounded(vector.y), Rounded(vector.z)};
}

std::string OneLine(const Json& value) {
    // Bytes that are not valid UTF-8 are replaced, where the default would throw.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace playtest
