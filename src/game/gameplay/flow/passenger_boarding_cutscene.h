#pragma once

#include "game/gameplay/flow/cutscene.h"

namespace game {

class AircraftDoor;
class TarnwickSeatController;

/// The scene's characters "Char 1" to "Char 8" queue on the apron, walk in one by one and sit down, while the camera
/// glides through five shots framed from the layout. A scene whose manager has one of these is the aircraft.
class PassengerBoardingCutscene final : public Cutscene {
public:
    // Seconds of real time.
    float minimumDuration = 45;
    float duration = 58;  ///< of the camera's path; whoever is still standing then is put in their seat
    float boardingStartTime = 3;
    float passengerStartInterval = 2.4f;

    /// At least eight, whose routes, seats and animations the characters take over; after that, the characters.
    std::vector<Ref<TarnwickSeatController>> passengers;
    float cameraEase = 0.5f;  ///< 0..1: how much the camera lingers on each shot
    Ref<Object> playerSpawnInsidePlane;
    Ref<AircraftDoor> backDoor;      ///< else the one named "back door"
    Ref<Object> airportEnvironment;  ///< else "AirportEnv"; gone once boarding is over

    /// False when it has played before, or lacks a character or its camera.
    bool TryPlay(Callback<> onComplete);
    /// Leaves everything as the end would, whether it is playing or not, without calling back.
    void CancelAndCompletePassengers();
    void PlacePlayerInsidePlane(Ref<Object> player) const;

private:
    void OnCreate() override { End(); }
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

    void FindReferences();
    bool ReplaceLegacyPassengersWithCharSet();
    void StagePassengersAndCameraOnBoardingArea();
    void FrameShots(const TarnwickSeatController& reference, Vec3 centre, Quat facing) const;
    void StartWhoeverIsDue();
    void ApplyCameraPose(float t) const;
    bool IsEverybodySeated() const;
    Callback<> Finish();

    int nextPassenger = 0;
};

}  // namespace game
