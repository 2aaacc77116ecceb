#pragma once

#include <string_view>

#include "game/gameplay/cabin/aircraft_door.h"
#include "scenes/scenes.h"

namespace scenes {

/// What one traveller does when left alone, so that no two neighbours do the same.
class Temperament final : public Component {
public:
    /// States of the passenger's animator.
    struct Ways {
        std::string_view greeting;   ///< on the apron, as the intro's camera comes by
        std::string_view atEase;     ///< in the seat
        std::string_view inDraught;  ///< in the seat, with the door open in flight
    };

    Temperament(const Ways& ways, Ref<AircraftDoor> door) : ways_(ways), door_(door) {}

private:
    void OnStart() override;
    void OnUpdate() override;

    void Greet();

    Ways ways_;
    Ref<AircraftDoor> door_;
};

}  // namespace scenes
