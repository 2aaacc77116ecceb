/*
 * Builds the one vocabulary on first use, by letting each topic in a list add its entries, and
 * shares it unchanged afterwards.
 */
#include "playtest/vocabulary.h"

namespace playtest {
namespace {

// A topic left out here adds nothing, even if it is declared.
constexpr void (*kTopics[])(Vocabulary&) = {
    AddAircraft, AddChecks,   AddCreatorState, AddDevices,       AddDressing, AddGameplay,   AddHealth,
    AddMonkey,   AddMovement, AddPropsState,   AddServicesState, AddTouches,  AddWorldState,
};

Vocabulary Gather() {
    Vocabulary vocabulary;
    for (const auto addTopic : kTopics) addTopic(vocabulary);
    return vocabulary;
}

}  // namespace

const Vocabulary& TheVocabulary() {
    static const Vocabulary vocabulary = Gather();
    return vocabulary;
}

}  // namespace playtest
