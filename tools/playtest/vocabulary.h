// Everything that a script can say, as tables. Each topic fills them from a file of its own.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "playtest/session.h"
#include "playtest/words.h"

namespace playtest {

using Json = nlohmann::json;

/// A line that has been understood. It throws a `Failure` if the game does not play along.
using Action = std::function<void(Session&)>;

struct Command {
    std::string arguments;  ///< for the help
    std::string help;
    std::function<Action(Words&)> parse;
};

/// Finds the object that a step of a target starting with "@" stands for: `word` is the rest of that step, and `from`
/// what the steps before it led to, which is empty for the first. Empty when it is not this finder's word.
using TargetFinder = std::function<Ref<Object>(std::string_view word, Ref<Object> from)>;

struct Vocabulary {
    std::map<std::string, Command> commands;
    std::vector<TargetFinder> targetFinders;
    /// The state's top-level keys. Each is worked out only when it is asked for.
    std::map<std::string, std::function<Json(Session&)>> state;
    /// Keys that answer only when asked by name, since they are not the same in every replay or are slow to work out.
    std::map<std::string, std::function<Json(Session&)>> probes;
    /// What `/object/TARGET/PROPERTY` can ask.
    std::map<std::string, std::function<Json(Object&)>> properties;
};

const Vocabulary& TheVocabulary();

void AddChecks(Vocabulary& vocabulary);
void AddCreatorState(Vocabulary& vocabulary);
void AddDevices(Vocabulary& vocabulary);
void AddDressing(Vocabulary& vocabulary);
void AddGameplay(Vocabulary& vocabulary);
void AddHealth(Vocabulary& vocabulary);
void AddMonkey(Vocabulary& vocabulary);
void AddAircraft(Vocabulary& vocabulary);
void AddMovement(Vocabulary& vocabulary);
void AddPropsState(Vocabulary& vocabulary);
void AddServicesState(Vocabulary& vocabulary);
void AddTouches(Vocabulary& vocabulary);
void AddWorldState(Vocabulary& vocabulary);

}  // namespace playtest
